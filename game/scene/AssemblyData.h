#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace Velkor {

/// The hull's balls and the scene objects standing on the drawing surface, as designers tune
/// them in "assembly/hull.json" and "assembly/scene_objects.json".
struct AssemblyData {
    static constexpr const char* kHullFile = "assembly/hull.json";
    static constexpr const char* kSceneObjectsFile = "assembly/scene_objects.json";

    struct Ball {
        float size = 0.5f;  // diameter, world units
        float mass = 1.0f;
        engine::Color color{1.0f};
        engine::Color attackedColor{1.0f, 0.1f, 0.1f, 1.0f};
        int layer = 9;
    };
    // A pilot, a foot, or the stand of a kind of detail (a propeller).
    enum class ObjectKind { Pilot, Foot, Detail };
    struct SceneObject {
        std::string name;
        ObjectKind kind = ObjectKind::Foot;
        std::string detailKind;              // of a detail's stand: the kind's name
        glm::vec2 position{0.0f};            // from the surface's centre
        std::vector<glm::vec2> checkPoints;  // from the object's centre
        std::vector<glm::vec2> zoneSizes;    // half-size of the box around each check point
    };

    Ball ball;
    int poolSize = 60;           // balls a level may draw
    float weldReach = 0.15f;     // extra reach of a weld, as a fraction of the ball size
    float strokeSpacing = 0.1f;  // least move of the finger that records a point of the stroke
    std::vector<SceneObject> sceneObjects;

    /// Reads both files of `assetsFolder`; a bad field throws the AssetError naming file and field.
    [[nodiscard]] static AssemblyData Load(const std::filesystem::path& assetsFolder);
    /// The same from the two documents' text; the file names are only used in messages.
    [[nodiscard]] static AssemblyData Parse(const std::string& hullText,
                                            const std::string& sceneObjectsText);
};

}  // namespace Velkor

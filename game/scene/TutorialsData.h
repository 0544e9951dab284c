#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "game/tutorials/TutorialTimings.h"

namespace Velkor {

/// The tutorials as designers tune them in "tutorials/tutorials.json": the demonstration curves
/// of the first stroke and their line, each hint's timings and the line each hint says.
struct TutorialsData {
    static constexpr const char* kFile = "tutorials/tutorials.json";

    /// One demonstration curve: bezier control points on the drawing surface, anchor, handle,
    /// handle, anchor, ... (3n + 1 of them).
    using Curve = std::vector<glm::vec2>;

    DrawingTutorialTimings drawing;
    std::vector<Curve> curves;
    float curvesZ = -0.3f;  // depth of the curves; the lines are drawn half a unit further
    float lineWidth = 0.16f;
    engine::Color lineColor{1.0f, 1.0f, 1.0f, 0.85f};
    std::string drawingHint = "Draw from foot to foot!";

    AddingDetailsTutorialTimings assembly;
    std::string assemblyHint = "Drag a detail onto your machine!";

    RestartGameTutorialTimings restart;
    std::string restartHint = "Out of balls? Try again!";

    std::string flightHint = "Drag to fly!";

    /// Reads `assetsFolder`/kFile; a missing file or a bad field throws the AssetError naming it.
    [[nodiscard]] static TutorialsData Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text.
    [[nodiscard]] static TutorialsData Parse(std::string_view text);
};

}  // namespace Velkor

#pragma once

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Velkor {

/// Widens or narrows the cameras' view to the screen's aspect ratio, so that every screen shows
/// the horizontal view the design resolution shows: a perspective camera gets a new vertical
/// field of view, an orthographic one a new size.
class CameraInstaller : public engine::Component {
public:
    bool scaleFOV = true;           // adapt the cameras to the screen
    bool allCameras = false;        // take every camera of the scene instead of `cameras`
    bool clampAspectRatio = false;  // keep the design ratio within screenRatioClamp
    std::vector<engine::Ref<engine::Camera>> cameras;
    glm::vec2 targetResolution{1080.0f, 1920.0f};  // width and height the views were made for
    glm::vec2 screenRatioClamp{0.4f, 0.75f};       // lower and upper design width / height

    /// Records the cameras' design values and fits them to the screen.
    void Start() override;
    /// Fits every recorded camera to the current screen size, from its recorded design value.
    void Resize();
    /// Records `camera`'s current value (once) and, with `resize`, fits the cameras at once.
    void AddCamera(engine::Camera* camera, bool resize);

    /// Each recorded camera with its design vertical field of view (or orthographic size).
    const std::vector<std::pair<engine::Ref<engine::Camera>, float>>& FovDictionary() const {
        return fovDictionary;
    }

private:
    bool IsRecorded(const engine::Camera* camera) const;
    void Record(engine::Camera& camera);

    std::vector<std::pair<engine::Ref<engine::Camera>, float>> fovDictionary;
};

}  // namespace Velkor

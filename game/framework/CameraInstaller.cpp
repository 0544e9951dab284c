/*
 * Adapts cameras to the screen's shape so that they show the same width as at the target
 * resolution. Each camera's original size or field of view is recorded once, and Resize computes
 * from that record, not from the camera's present value, so repeated calls do not add up.
 */
#include "game/framework/CameraInstaller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Api.h"
#include "engine/render/Screen.h"

namespace Velkor {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

void CameraInstaller::Start() {
    if (scaleFOV) {
        if (allCameras) {
            for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>()) {
                if (!IsRecorded(camera)) Record(*camera);
            }
        } else {
            for (const auto& camera : cameras) {
                if (camera && !IsRecorded(camera.get())) Record(*camera);
            }
        }
    }
    Resize();
}

void CameraInstaller::Resize() {
    if (!scaleFOV) {
        engine::Log::Info("Resize is disabled in Installer's settings");
        return;
    }
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    const float s = static_cast<float>(width) / static_cast<float>(height);
    float t = targetResolution.x / targetResolution.y;
    // Limits the reference ratio, not the screen's; std::clamp needs x to be no greater than y.
    if (clampAspectRatio) t = std::clamp(t, screenRatioClamp.x, screenRatioClamp.y);
    engine::Log::InfoF("Current screen size is {0}x{1}. Aspect ratio is {2}", width, height, s);

    for (const auto& [camera, v] : fovDictionary) {
        if (!camera) continue;  // destroyed since it was recorded
        if (camera->orthographic) {
            // Half the view's height in world units: keeping the width scales it by t / s.
            camera->orthographicSize = v * t / s;
        } else {
            // h is half the horizontal angle at the target ratio. For v = 60, t = 0.5625 and s =
            // 0.45, tan(h) is about 0.325, and 0.325 / 0.45 gives a vertical view of about 71.6
            // degrees.
            const float h = std::atan(t * std::tan(v * kDegToRad * 0.5f));
            camera->fieldOfView = 2.0f * std::atan(std::tan(h) / s) * kRadToDeg;
        }
    }
}

void CameraInstaller::AddCamera(engine::Camera* camera, bool resize) {
    if (!scaleFOV || !camera) return;
    // Recording again would take an already resized value as the original. A repeated camera
    // returns here even when resize is true.
    if (IsRecorded(camera)) {
        engine::Log::Info("Camera was already added");
        return;
    }
    Record(*camera);
    if (resize) Resize();
}

bool CameraInstaller::IsRecorded(const engine::Camera* camera) const {
    return std::any_of(fovDictionary.begin(), fovDictionary.end(),
                       [camera](const auto& entry) { return entry.first.get() == camera; });
}

// The stored number's unit depends on the projection, so a camera must keep its orthographic flag
// afterwards: Resize picks the formula by the current one.
void CameraInstaller::Record(engine::Camera& camera) {
    fovDictionary.emplace_back(&camera,
                               camera.orthographic ? camera.orthographicSize : camera.fieldOfView);
}

}  // namespace Velkor

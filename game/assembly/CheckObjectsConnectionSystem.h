#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/assembly/CheckConnectionUIComponent.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

class SpawningObjectComponent;

/// One marker on the drawing screen per check point of the player's scene objects, kept over its
/// point; a marker turns to its connected picture once the hull reaches the point, and the scene
/// object is highlighted (swell, green flash, outline) the first time one of its points connects.
class CheckObjectsConnectionSystem : public GameSystemWithScreen<DrawingUIScreen>,
                                     public IIniting,
                                     public IUpdating,
                                     public IDisposing {
public:
    void OnInit() override;
    void OnUpdate() override;
    void OnDispose() override;
    void OnDestroy() override;

    /// Updates every marker from the connection flags.
    void CheckConnection();
    const std::vector<std::vector<engine::Ref<CheckConnectionUIComponent>>>& CheckConnectionUIs()
        const {
        return checkConnectionUIs;
    }

    // Scene set-up.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> markerTemplate;

    static constexpr float kSwell = 1.4f;
    static constexpr float kOutlineWidth = 7.0f;

private:
    void CreateMarkers();
    void PlaceMarker(CheckConnectionUIComponent& marker, const engine::Transform& point) const;
    void ShowConnecting(CheckConnectionUIComponent& marker);

    std::vector<std::vector<engine::Ref<CheckConnectionUIComponent>>> checkConnectionUIs;
};

}  // namespace Velkor

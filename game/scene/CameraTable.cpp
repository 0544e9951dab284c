#include "game/battle/CameraMovingSystem.h"
#include "game/battle/ChangeCameraPositionSystem.h"
#include "game/battle/CheckCharacterContactSystem.h"
#include "game/battle/LoadEnemieSystem.h"
#include "game/battle/PrepareMovingSystem.h"
#include "game/battle/RTCameraFollowSystem.h"
#include "game/battle/SetCameraSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/scene/BattleTables.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::BattleTables {

using SceneStartup::AddSystem;
using SceneStartup::After;

void AddCameraSystems(const LevelStates& states, const GameSceneParts& parts) {
    const BattleViewParts& view = parts.battleView;
    const BattleViewData::Cameras& tuning = view.data.cameras;
    // The enemy preview: after the level's enemy is loaded, every frame of the drawing.
    auto* preview = AddSystem<RTCameraFollowSystem>(*states.drawing, "RTCameraFollowSystem",
                                                    After<LoadEnemieSystem>{});
    preview->mainCamera = view.previewCamera;
    preview->RTCamera = view.previewRig;
    preview->renderTexture = view.previewTexture;

    // The player's shot stands back by the screen's shape before the shots go live.
    auto* aspect = AddSystem<SetCameraSystem>(*states.game, "SetCameraSystem");
    aspect->_virtualCameras = {&view.playerShot->transform()};
    aspect->_multiplyParametr = {tuning.playerAspectFactor};
    // After the plane indices are set: it follows the player's pilot and watches both pilots.
    auto* moving = AddSystem<CameraMovingSystem>(*states.game, "CameraMovingSystem",
                                                 After<PrepareMovingSystem, SetCameraSystem>{});
    moving->bothCamera = view.bothShot;
    moving->playerCamera = view.playerShot;
    moving->cameraAnimator = view.shotAnimator;
    moving->explosinionDistanceLimit = tuning.explosinionDistanceLimit;
    moving->explosion = view.explosion;
    moving->shake = view.shake;
    moving->hitShakeAmplitude = tuning.hitShakeAmplitude;
    moving->hitShakeSeconds = tuning.hitShakeSeconds;
    if (tuning.fitCloseUp) moving->lens = parts.camera;
    moving->closeUpMargin = tuning.closeUpMargin;
    // A flung pilot decides the match as a hit would; the outcome ignores it once decided.
    moving->winGame = [] {
        if (auto* outcome = Bootstrap::TryGetSystem<CheckCharacterContactSystem>())
            outcome->WinGame(EHitCause::Flung);
    };
    moving->loseGame = [] {
        if (auto* outcome = Bootstrap::TryGetSystem<CheckCharacterContactSystem>())
            outcome->LoseGame(EHitCause::Flung);
    };
    auto* framing =
        AddSystem<ChangeCameraPositionSystem>(*states.game, "ChangeCameraPositionSystem");
    framing->virtualCamera = view.bothShot;
    framing->lens = parts.camera;
    framing->tuning = tuning.framing;
}

}  // namespace Velkor::BattleTables

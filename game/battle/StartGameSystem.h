#pragma once

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"

namespace Velkor {

class DetailKinds;
class PlaneComponent;

/// The start button of the drawing screen: hidden until the hull has joined every scene object
/// and then every detail of the menu is placed; pressing it welds every machine into one body and
/// starts the fight.
class StartGameSystem : public GameSystemWithScreen<DrawingUIScreen>,
                        public IIniting,
                        public IDisposing {
public:
    void OnInit() override;
    void OnDispose() override;

    /// What the button does: welds what was drawn, then changes to Game.
    void PrepareForGame();

    engine::Ref<engine::Animator> moneyCounterAnimator;  // set in the scene
    engine::Ref<engine::GameObject> ball;                // set in the scene: hidden at the start
    const DetailKinds* detailKinds = nullptr;  // set in the scene: the kinds a machine file names

    static constexpr float kCrunchDelay = 1.0f;  // seconds before the coin counter slides in
    /// When set (the app's --save-machine), the start button also writes the drawn machine
    /// there as a machine file, to make an enemy of it.
    static inline std::filesystem::path machineFile;

private:
    void Crunch();
    void Activate();
    void ShowButton();
    void PrepareForNextState();
    /// Welds each scene object of an enemy machine to the balls in its zones, as the player's
    /// are welded to the drawn hull.
    static void WeldSceneObjects(PlaneComponent& machine);

    bool activated = false;  // the button is wired
};

}  // namespace Velkor

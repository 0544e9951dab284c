#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/rig/VirtualCamera.h"
#include "game/battle/MachineBounds.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// Keeps both machines in the two-machine shot: the shot, which follows the player's pilot,
/// stands level with the midpoint between the two pilots and backs off with their distance.
/// The scene may instead have it frame the two machines whole: centred on the box both fill,
/// as near as the camera's lens lets that box fit with a margin, never nearer than
/// `_closestPos`, and easing there so that a breaking ball does not jolt the picture.
class ChangeCameraPositionSystem : public GameSystem, public IUpdating {
public:
    void OnUpdate() override;

    /// The offset for pilots `relative` units apart in x (enemy minus player): half of it
    /// sideways, and back by `_multiplyPosValue` per unit of that half, never nearer than
    /// `_closestPos`.
    glm::vec3 OffsetFor(float relative) const;
    /// The offset from the player's pilot at `pilot` that frames `machines` whole through a lens
    /// of vertical field of view `fieldOfView` (degrees) and width / height `aspect`.
    glm::vec3 FitOffset(const MachineBounds::Box& machines, glm::vec3 pilot, float fieldOfView,
                        float aspect) const;
    /// Whether the shot at `offset` from the pilot at `pilot` shows `machines` whole.
    static bool Holds(glm::vec3 offset, const MachineBounds::Box& machines, glm::vec3 pilot,
                      float fieldOfView, float aspect);

    /// The two machines' boxes as the shot frames them now.
    struct Framed {
        MachineBounds::Box player;
        MachineBounds::Box enemy;
    };
    /// The boxes the shot frames now, or null while it frames none: the fight's measure reads
    /// them rather than walking both machines again.
    const Framed* LastFramed() const { return shown_ ? &*shown_ : nullptr; }
    /// Frames for which the shot keeps the machines' boxes it walked, moved along with their
    /// pilots: walking every ball of both machines on every frame cost a sixth of a headless
    /// boss fight, while in a tenth of a second a machine changes its shape by little more than
    /// a turn. A pilot carried further than `kRefitDistance` has the boxes walked at once.
    static constexpr std::uint64_t kRefitFrames = 6;
    static constexpr float kRefitDistance = 1.0f;

    engine::Ref<engine::VirtualCamera> virtualCamera;  // set in the scene
    engine::Ref<engine::Camera> lens;  // the camera that takes the shot; needed to fit machines
    /// How far back the two-machine shot stands, as "scene/battle_view.json" tunes it.
    struct Tuning {
        float _closestPos = 40.0f;
        float _multiplyPosValue = 4.4f;
        bool _fitMachines = false;    // frame the machines whole rather than by the pilots
        float _fitMargin = 1.0f;      // world units kept clear around them
        float _followSeconds = 0.0f;  // how quickly the framing follows (0: at once)
    };
    Tuning tuning;  // scene-set

private:
    /// x of enemy slot `v`'s pilot minus x of the player's pilot (0 when either is missing).
    float PlayerRelativeEnemie(int v) const;
    struct Fit {
        glm::vec3 offset;  // from the player's pilot
        MachineBounds::Box machines;
        glm::vec3 pilot;
    };
    /// The offset that frames the player's and the main enemy's machines, or none while either
    /// is missing.
    std::optional<Fit> FitBothMachines();
    /// Moves the shot's offset towards `target`, by the time that passed.
    void Follow(glm::vec3 target);

    bool following_ = false;  // the offset has been set once this fight
    /// The boxes as last walked, with when and where the pilots were then.
    struct Walked {
        std::uint64_t frame = 0;
        Framed boxes;
        glm::vec3 playerPilot{0.0f}, enemyPilot{0.0f};
    };
    std::optional<Walked> walked_;
    std::optional<Framed> shown_;  // as last framed: walked, then moved with the pilots
};

}  // namespace Velkor

#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/machine/StructureOfBall.h"

namespace Velkor {

/// One ball of a hull: hit points, the damage colour, ramming damage against balls of other
/// machines, and the destruction sequence (welds torn, effect, hidden, switched off later).
class BallComponent : public engine::Component {
public:
    /// Applies `damage`; true when this call destroyed the ball.
    bool GetDamage(int damage);
    /// Sets the main colour of the ball's own material.
    void SetColor(const engine::Color& newColor);
    /// Makes the ball kinematic, unless it may no longer hang in the air.
    void SwitchOffGravity();
    void SwitchOnGravity();
    /// Gravity on, not kinematic, detached from its parent.
    void LeaveParent();

    int planeIndex() const { return _planeIndex; }
    /// Owner machine (0 = player); reloads the hit points for that side.
    void SetPlaneIndex(int index);
    engine::Rigidbody* Rb() const { return rb.get(); }
    void SetRb(engine::Rigidbody* body) { rb = body; }
    StructureOfBall* structureOfBall() const { return _structureOfBall.get(); }
    int StartHP() const { return startHP; }
    int CurrentHP() const { return HP; }
    bool CanBallAttack() const { return canBallAttack; }
    bool CollisionWithEnemie() const { return collisionWithEnemie; }

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // Scene-set.
    int ballLayer = 0;  // layers whose objects count as balls for ramming
    engine::Color attackedColor{1.0f, 0.1f, 0.1f, 1.0f};
    float destroyTime = 0.45f;
    float percent = 0.25f;  // chance of a short vibration on a ram
    bool canSwitchOffGravity = true;

    engine::Event<glm::vec3> OnExplosion;

private:
    void UpdateHP();
    void Destroy();
    engine::Routine DeactivateLater();
    bool InBallLayer(const engine::GameObject& other) const;

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<StructureOfBall> _structureOfBall;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    int _planeIndex = 0;
    int startHP = 2;
    int HP = 2;
    engine::Color startColor{1.0f};
    bool canBallAttack = false;
    float restartAttackTime = 0.3f;
    float spendedForWaitingAttackTime = 0.0f;
    int ballDamage = 1;
    bool collisionWithEnemie = false;
    std::vector<engine::Ref<engine::GameObject>> collisions;  // ball-layer contacts going on
};

}  // namespace Velkor

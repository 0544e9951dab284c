#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Velkor {

/// One pooled bullet: a trigger moved by position along its shot. It hurts the pilots and balls
/// of the other side and vanishes a moment after a hit.
class BulletComponent : public engine::Component {
public:
    /// Takes the hub's bullet damage as the default of every shot.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void OverridetDamage(int newDamage) { damage = newDamage; }
    int Damage() const { return damage; }
    /// Trail, recording and body shown again for a new shot.
    void SetStartTrail();
    /// Trail and body hidden and the recorded trail dropped; the bullet itself flies on.
    void SwitchOffTrail();
    /// One frame of flight: `dt` seconds along the shot.
    void Fly(float dt) { transform().Translate(dt * speed * speedDirection); }

    // Scene-set.
    int hitBoxLayer = 0;  // layer masks: pilots' hit boxes and balls
    int ballLayer = 0;
    float minSpeed = 18.0f;  // world units per second, drawn per shot
    float maxSpeed = 22.0f;
    float setActivateFalseTime = 0.4f;  // seconds from a hit to the bullet's hiding
    float startTrailRenderTime = 0.12f;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    // The current shot.
    float speed = 0.0f;
    int planeIndex = 0;
    glm::vec3 speedDirection{1.0f, 0.0f, 0.0f};

private:
    void HitPilot(engine::GameObject& other);
    void HitBall(engine::GameObject& other);
    /// No further hits; hidden after `setActivateFalseTime`.
    void EndShot();
    engine::Routine SetActivateFalse();

    int damage = 4;
};

}  // namespace Velkor

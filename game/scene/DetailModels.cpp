/*
 * Assembles detail templates out of primitive meshes. Build makes the scaled root with its body
 * and mount, then hands the root to the kind's own function, which adds the model, the tuned item
 * component and the collider. Back in Build, that component is looked up by its base type and
 * given its name, icon and anchor, so the kind's function has to run first. Positions and sizes
 * inside the models are in model units, which the root's scale turns into scene size.
 */
#include "game/scene/DetailModels.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/assembly/AttackComponent.h"
#include "game/assembly/AttackItemComponent.h"
#include "game/assembly/BackPropellerItemComponent.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {
using engine::GameObject;
using engine::Transform;
using glm::vec3;
using SolidObjects::Part;

// Model units: a detail of size 1 spans about one unit. The model stands in front of the ball it
// sits on (the camera looks along +z), so its anchor lies behind it, on the ball's centre.
constexpr float kAnchorDepth = 0.6f;

// Strong colours that stand out from the pale drawing surface and the orange balls.
struct Palette {
    engine::Color metal{0.30f, 0.33f, 0.40f, 1.0f};
    engine::Color dark{0.14f, 0.15f, 0.20f, 1.0f};
    engine::Color blue{0.16f, 0.42f, 0.90f, 1.0f};
    engine::Color yellow{1.0f, 0.80f, 0.10f, 1.0f};
    engine::Color steel{0.55f, 0.60f, 0.68f, 1.0f};
    engine::Color red{0.90f, 0.16f, 0.14f, 1.0f};
};

// Makes a node without a mesh, placed relative to `parent`; it serves as a pivot, an emission
// point or an anchor.
GameObject* Empty(const char* name, Transform& parent, vec3 position) {
    GameObject* node = GameObject::Create(name, &parent);
    node->transform().SetLocalPosition(position);
    return node;
}

// A short burst of particles, played by the detail when it fires or cuts.
engine::ParticleSystem* Burst(const char* name, Transform& parent, vec3 position, int count,
                              const engine::Color& color, float size) {
    // With no rate over time, all `count` particles come from the single burst at time 0, and
    // nothing plays until asked to. Sizes run from half of `size` to `size`: 0.12 gives 0.06 to
    // 0.12.
    GameObject* host = Empty(name, parent, position);
    auto* burst = host->AddComponent<engine::ParticleSystem>();
    burst->playOnAwake = false;
    burst->looping = false;
    burst->duration = 0.3f;
    burst->rateOverTime = 0.0f;
    burst->bursts = {{0.0f, count}};
    burst->startLifetime = {0.12f, 0.25f};
    burst->startSpeed = {1.5f, 3.0f};
    burst->startSize = {size * 0.5f, size};
    burst->startColor = color;
    burst->startColor2 = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    burst->endSizeMultiplier = 0.3f;
    return burst;
}

// The detail's own collider, a box around its model.
void Solid(GameObject& root, vec3 size, vec3 centre) {
    root.AddComponent<engine::BoxCollider>(size)->SetCenter(centre);
}

// Made once per model builder, so that all parts of one model use the same three meshes; Rotor
// takes its caller's set for that reason.
struct Meshes {
    std::shared_ptr<engine::Mesh> box = engine::Mesh::CreateBox();
    std::shared_ptr<engine::Mesh> cylinder = engine::Mesh::CreateCylinder();
    std::shared_ptr<engine::Mesh> sphere = engine::Mesh::CreateSphere();
};

// A cylinder of height `length` along x (the mesh's own axis is y, 2 units long).
vec3 AlongX(float width, float length) { return vec3(width, length * 0.5f, width); }

// Two blades of `length` across the hub along `span` (a unit axis), with red tips.
GameObject* Rotor(Transform& parent, vec3 position, vec3 span, float length, const Meshes& m);
}  // namespace

void DetailModels::Gun(GameObject& root, const DetailDefinition& detail) {
    const Meshes m;
    const Palette c;
    Transform& t = root.transform();
    // The parts follow each other along x. The barrel is 0.7 long around 0.72, so it ends at 1.07;
    // the muzzle covers 1.03 to 1.13, and shots start just past it at 1.16. The -90 degree turn
    // about z lays the cylinder's y axis along x, which is what AlongX counts on.
    Part("Body", t, m.box, c.blue, vec3(0.1f, 0.22f, 0.0f), vec3(0.62f, 0.36f, 0.36f));
    Part("Barrel", t, m.cylinder, c.metal, vec3(0.72f, 0.26f, 0.0f), AlongX(0.16f, 0.7f),
         vec3(0.0f, 0.0f, -90.0f));
    Part("Muzzle", t, m.cylinder, c.dark, vec3(1.08f, 0.26f, 0.0f), AlongX(0.24f, 0.1f),
         vec3(0.0f, 0.0f, -90.0f));
    auto* gun = root.AddComponent<GunItemComponent>();
    gun->shootingPoint = &Empty("ShootingPoint", t, vec3(1.16f, 0.26f, 0.0f))->transform();
    // Shifted to -0.1 in z, towards the camera, so that the flash shows in front of the barrel.
    gun->_fireVFX = Burst("MuzzleFlash", t, vec3(1.16f, 0.26f, -0.1f), 8, c.yellow, 0.12f);
    gun->minTimeForRechanger = detail.Tuning("minTimeForRechanger");
    gun->maxTimeForRechanger = detail.Tuning("maxTimeForRechanger");
    gun->bulletSizeMultiplyer = detail.Tuning("bulletSizeMultiplyer");
    Solid(root, vec3(1.3f, 0.6f, 0.5f), vec3(0.5f, 0.2f, 0.0f));
}

void DetailModels::Chainsaw(GameObject& root, const DetailDefinition& detail) {
    const Meshes m;
    const Palette c;
    Transform& t = root.transform();
    Part("Motor", t, m.box, c.yellow, vec3(0.12f, 0.12f, 0.0f), vec3(0.5f, 0.4f, 0.4f));
    Part("Arm", t, m.box, c.metal, vec3(0.5f, 0.12f, 0.0f), vec3(0.5f, 0.12f, 0.12f));
    // The pivot of everything that turns: the disc, the teeth and the cutting trigger hang under
    // it, while the motor and the arm stay on the root.
    GameObject* blade = Empty("Blade", t, vec3(0.8f, 0.12f, -0.05f));
    Part("Disc", blade->transform(), m.cylinder, c.steel, vec3(0.0f), vec3(0.7f, 0.03f, 0.7f),
         vec3(90.0f, 0.0f, 0.0f));
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        // Each tooth is a pivot at the disc's centre, turned by its share of the circle, with the
        // edge 0.37 out along the pivot's own x. Tooth 2 of 8 is turned by 90 degrees, which puts
        // its edge at (0, 0.37).
        GameObject* tooth = Empty("Tooth", blade->transform(), vec3(0.0f));
        tooth->transform().SetLocalEulerAngles(
            vec3(0.0f, 0.0f, 360.0f * static_cast<float>(i) / kTeeth));
        Part("Edge", tooth->transform(), m.box, c.red, vec3(0.37f, 0.0f, 0.0f),
             vec3(0.12f, 0.12f, 0.06f), vec3(0.0f, 0.0f, 45.0f));
    }
    auto* saw = root.AddComponent<AttackItemComponent>();
    saw->rotatingPart = &blade->transform();
    // Both bursts hang on the root, not on the blade, so the spin does not carry them round.
    saw->collisionVFX = Burst("Sparks", t, vec3(0.8f, 0.12f, -0.15f), 6, c.yellow, 0.08f);
    saw->_destroyVFX = Burst("Shower", t, vec3(0.8f, 0.12f, -0.15f), 16, c.red, 0.12f);
    saw->bladeSpinSpeed = detail.Tuning("bladeSpinSpeed");
    // Cutting is kept apart from the solid box on the root: this trigger detects overlaps without
    // pushing, and its radius of 0.42 reaches past the teeth's centres at 0.37. The component on
    // the blade needs the link to `saw`, which must therefore exist already.
    auto* cut = blade->AddComponent<engine::SphereCollider>(0.42f);
    cut->SetIsTrigger(true);
    blade->AddComponent<AttackComponent>()->attackItemComponent = saw;
    Solid(root, vec3(0.8f, 0.5f, 0.5f), vec3(0.2f, 0.1f, 0.0f));
}

namespace {
// `span` must be a positive unit axis, because `1 - span` serves as a mask for the other two. For
// (1, 0, 0) and length 1.7 the mask is (0, 1, 1) and the blade's scale is (1.7, 0.06, 0.22). A
// negative axis would give 2 in the mask.
GameObject* Rotor(Transform& parent, vec3 position, vec3 span, float length, const Meshes& m) {
    const Palette c;
    const vec3 across = vec3(1.0f) - span;  // the blade's thin sides
    GameObject* rotor = Empty("Rotor", parent, position);
    Part("Hub", rotor->transform(), m.sphere, c.dark, vec3(0.0f), vec3(0.22f));
    Part("Blades", rotor->transform(), m.box, c.metal, vec3(0.0f),
         span * length + across * vec3(0.06f, 0.06f, 0.22f));
    // Slightly thicker than the blade (0.08 against 0.06, 0.24 against 0.22), so the red covers
    // the metal. For length 1.7 the tips' centres are at -0.75 and 0.75, half a tip short of the
    // half length 0.85.
    const vec3 tip = span * 0.2f + across * vec3(0.08f, 0.08f, 0.24f);
    for (const float side : {-1.0f, 1.0f})
        Part("Tip", rotor->transform(), m.box, c.red, span * (side * (length - 0.2f) * 0.5f), tip);
    return rotor;
}

}  // namespace

void DetailModels::TopPropeller(GameObject& root, const DetailDefinition& detail) {
    const Meshes m;
    const Palette c;
    Transform& t = root.transform();
    // The mast's y scale of 0.28 makes it 0.56 tall, from 0.07 to 0.63, so the rotor at 0.66 sits
    // just above it. Only the rotor is handed over as the rotating part.
    Part("Mast", t, m.cylinder, c.metal, vec3(0.0f, 0.35f, 0.0f), vec3(0.12f, 0.28f, 0.12f));
    auto* propeller = root.AddComponent<TopPropellerItemComponent>();
    propeller->rotatingPart =
        &Rotor(t, vec3(0.0f, 0.66f, 0.0f), vec3(1.0f, 0.0f, 0.0f), 1.7f, m)->transform();
    propeller->increasingSpeedSpeed = detail.Tuning("increasingSpeedSpeed");
    Solid(root, vec3(0.5f, 0.8f, 0.5f), vec3(0.0f, 0.3f, 0.0f));
}

void DetailModels::BackPropeller(GameObject& root, const DetailDefinition& detail) {
    const Meshes m;
    const Palette c;
    Transform& t = root.transform();
    // Runs from -0.575 to -0.025 along x, with the rotor just behind it at -0.62. The blades span
    // y here, across the nacelle.
    Part("Nacelle", t, m.cylinder, c.blue, vec3(-0.3f, 0.0f, 0.0f), AlongX(0.3f, 0.55f),
         vec3(0.0f, 0.0f, 90.0f));
    auto* propeller = root.AddComponent<BackPropellerItemComponent>();
    propeller->rotatingPart =
        &Rotor(t, vec3(-0.62f, 0.0f, 0.0f), vec3(0.0f, 1.0f, 0.0f), 1.3f, m)->transform();
    propeller->increasingSpeedSpeed = detail.Tuning("increasingSpeedSpeed");
    Solid(root, vec3(0.8f, 0.5f, 0.5f), vec3(-0.3f, 0.0f, 0.0f));
}

engine::GameObject* DetailModels::Build(const DetailDefinition& detail, engine::ui::SpriteRef icon,
                                        float ballSize, engine::Transform* parent) {
    GameObject* root = GameObject::Create(detail.name, parent);
    // Scales the whole model, anchor offset included: size 1 with a ball of 0.5 gives a scale of
    // 0.5, which brings the anchor's 0.6 down to 0.3.
    root->transform().SetLocalScale(vec3(detail.size * ballSize));
    // Rides on its ball while the hull is drawn; falls once its ball is gone.
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    // Every kind sits on its ball with the same dark mount.
    Part("Mount", root->transform(), engine::Mesh::CreateSphere(), Palette().dark, vec3(0.0f),
         vec3(0.48f));
    if (detail.kind && detail.kind->build) detail.kind->build(*root, detail);
    // Found by base type, whichever kind was built. A kind without a `build` leaves only the body
    // and the mount, returned here with no label, icon or anchor; DetailsBuilder uses this
    // component at once, so its kinds have to add one.
    auto* item = root->GetComponent<AddingMenuItemComponent>();
    if (!item) return root;
    item->SetName(detail.label);
    item->SetImage(std::move(icon));
    item->SetAnchor(
        &Empty("Anchor", root->transform(), vec3(0.0f, 0.0f, kAnchorDepth))->transform());
    return root;
}

}  // namespace Velkor

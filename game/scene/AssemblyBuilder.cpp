/*
 * Turns the hull and scene object data into ready-made scene pieces: the ball, a stand for each
 * scene object, two pilot models, the check point marker and the stroke's trail. Build runs it all
 * and picks a stand maker by the object's kind; the three makers share SceneObjectRoot, which
 * gives a stand its kinematic body, behaviour and check points. The pieces are made with the
 * templates holder, except the trail, which is an object of its own. Results go into parts, whose
 * templates holder and drawing screen must be set beforehand because Build reads through both.
 */
#include "game/scene/AssemblyBuilder.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/SignedDistance.h"
#include "engine/ui/SpriteFactory.h"
#include "game/assembly/CharacterSpawningObjectComponent.h"
#include "game/assembly/CheckConnectionUIComponent.h"
#include "game/assembly/FeetsComponent.h"
#include "game/assembly/FootSpawningObjectComponent.h"
#include "game/assembly/FreezeDrawingUIComponent.h"
#include "game/machine/BallComponent.h"
#include "game/machine/CharacterComponent.h"
#include "game/machine/HitBoxComponent.h"
#include "game/machine/StructureOfBall.h"
#include "game/scene/DetailModels.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/SceneObjectModels.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {

using Kind = AssemblyData::ObjectKind;
using glm::vec3;

constexpr float kZoneDepth = 1.0f;    // half depth of a check zone: the balls lie at z = 0
constexpr int kMarkerPixels = 96;     // drawn size of a marker's picture
constexpr float kMarkerSize = 84.0f;  // canvas units

engine::GameObject* BallTemplate(const AssemblyData::Ball& data, engine::Transform& templates) {
    engine::GameObject* ball = engine::GameObject::Create("Ball", &templates);
    ball->SetLayer(data.layer);
    ball->transform().SetLocalScale(vec3(data.size));
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetMass(data.mass);
    // The radius is in the ball's local units: scaled by data.size it makes data.size the
    // diameter, so a size of 0.5 gives a radius of 0.25 in the world.
    ball->AddComponent<engine::SphereCollider>(0.5f);
    ball->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateSphere(),
                                             SolidObjects::Lit(data.color));
    ball->AddComponent<StructureOfBall>();
    auto* component = ball->AddComponent<BallComponent>();
    component->SetRb(body);  // known before the ball first wakes: the pool makes it kinematic
    // SetLayer takes the layer's index, but this field takes a mask with that layer's bit: layer 9
    // becomes 512.
    component->ballLayer = 1 << data.layer;
    component->attackedColor = data.attackedColor;
    return ball;
}

// The kinematic root of a scene object with its check points; T is its behaviour.
template <class T>
T* SceneObjectRoot(const AssemblyData::SceneObject& data, engine::GameObject& root) {
    root.SetName(data.name);
    // A detail's model may arrive with a body of its own, so one is added only when missing;
    // either way the body ends up kinematic.
    if (!root.GetComponent<engine::Rigidbody>()) root.AddComponent<engine::Rigidbody>();
    root.GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* object = root.AddComponent<T>();
    // Check points and zones are parallel lists: entry k of one belongs to entry k of the other.
    // The loop indexes zoneSizes by the check point count, so both must have the same length,
    // which AssemblyData enforces when it reads the file.
    for (size_t k = 0; k < data.checkPoints.size(); ++k) {
        engine::GameObject* point = engine::GameObject::Create("CheckPoint", &root.transform());
        point->transform().SetLocalPosition(vec3(data.checkPoints[k], 0.0f));
        object->pointToCheckConnections.emplace_back(&point->transform());
        // The zone is a half-size: a zoneSizes entry of {0.4, 0.3} becomes {0.4, 0.3, 1.0},
        // reaching one unit to either side of the drawing plane.
        object->zoneToCheckConnections.emplace_back(data.zoneSizes[k], kZoneDepth);
    }
    return object;
}

// Takes the balls' layer besides the pilot's own data, because the hit box must know which layer
// the balls are on. Build later recognises this stand by its CharacterComponent.
engine::GameObject* PilotStand(const AssemblyData::SceneObject& data, int ballLayer,
                               engine::Transform& templates) {
    engine::GameObject* root = engine::GameObject::Create(data.name, &templates);
    SceneObjectRoot<CharacterSpawningObjectComponent>(data, *root);
    // The pilot's own collider senses while drawing and turns solid when hit.
    auto* collider = root->AddComponent<engine::CapsuleCollider>();
    collider->SetRadius(0.42f);
    collider->SetHeight(1.5f);
    collider->SetIsTrigger(true);
    auto* pilot = root->AddComponent<CharacterComponent>();
    pilot->SetCollider(collider);
    auto* hitBox = root->AddComponent<HitBoxComponent>();
    // The hit box and the pilot sit on the same object; this link is how the hit box knows its
    // pilot.
    hitBox->characterComponent = pilot;
    hitBox->ballLayer = 1 << ballLayer;
    return root;
}

engine::GameObject* FootStand(const AssemblyData::SceneObject& data, engine::Transform& templates) {
    engine::GameObject* root = engine::GameObject::Create(data.name, &templates);
    // The side of the surface decides where the toe points: x = -2 gives -1, while x = 2 and
    // exactly 0 give 1. The same sign moves the sole's centre, so model and collider stay matched.
    const float toe = data.position.x < 0.0f ? -1.0f : 1.0f;
    SceneObjectModels::Foot(root->transform(), toe);
    auto* foot = SceneObjectRoot<FootSpawningObjectComponent>(data, *root);
    // The sole stands the machine on the ground once the battle starts.
    auto* sole = root->AddComponent<engine::BoxCollider>();
    // Size and centre are multiplied by the model's own scale, so changing kFootScale resizes the
    // sole along with the foot.
    sole->SetSize(glm::vec3(0.78f, 0.1f, 0.46f) * SceneObjectModels::kFootScale);
    sole->SetCenter(glm::vec3(0.12f * toe, -0.36f, 0) * SceneObjectModels::kFootScale);
    sole->SetIsTrigger(true);
    foot->touchGroundBlock = sole;
    // The body was added by SceneObjectRoot above, so this line has to come after that call.
    root->AddComponent<FeetsComponent>()->rb = root->GetComponent<engine::Rigidbody>();
    return root;
}

// Returns the first match in list order, or null when no detail is of this kind. The pointer leads
// into the caller's details, so it is valid only as long as that list is unchanged.
const DetailDefinition* DetailOfKind(const DetailsData& details, std::string_view kind) {
    const auto it = std::find_if(details.details.begin(), details.details.end(),
                                 [kind](const DetailDefinition& d) { return d.IsKind(kind); });
    return it == details.details.end() ? nullptr : &*it;
}

// The stand looks like the first detail of its kind.
engine::GameObject* DetailStand(const AssemblyData::SceneObject& data, const DetailsData& details,
                                float ballSize, engine::Transform& templates) {
    const DetailDefinition* detail = DetailOfKind(details, data.detailKind);
    // Without a matching detail the stand is a bare object that still gets its body and check
    // points. The name "Stand" is short-lived, since SceneObjectRoot renames the root to
    // data.name.
    engine::GameObject* root = detail ? DetailModels::Build(*detail, nullptr, ballSize, &templates)
                                      : engine::GameObject::Create("Stand", &templates);
    SceneObjectRoot<SpawningObjectComponent>(data, *root);
    return root;
}

engine::GameObject* StandTemplate(const AssemblyData::SceneObject& data, const AssemblyData& all,
                                  const DetailsData& details, engine::Transform& templates) {
    switch (data.kind) {
        case Kind::Pilot: return PilotStand(data, all.ball.layer, templates);
        case Kind::Foot: return FootStand(data, templates);
        case Kind::Detail: return DetailStand(data, details, all.ball.size, templates);
    }
    // Each of the three kinds returns above; this covers a value outside the enum, and Build tests
    // for null before it looks for a pilot.
    return nullptr;
}

std::pair<engine::ui::SpriteRef, engine::ui::SpriteRef> DrawMarkerSprites() {
    namespace sdf = engine::ui::sdf;
    using engine::ui::SpriteFactory;
    // Shapes are given as fractions of the picture's side, so they scale with kMarkerPixels. At 96
    // pixels the centre is (48, 48), and the ring has a radius of 34.56 and a half-width of 5.76,
    // running from 28.8 to 40.32.
    const float s = static_cast<float>(kMarkerPixels);
    const glm::vec2 c(s * 0.5f);
    const glm::vec4 edge{0.10f, 0.14f, 0.30f, 1.0f};
    const glm::vec4 white{1.0f};
    const glm::vec4 green{0.30f, 0.80f, 0.28f, 1.0f};
    // Waiting: a white ring round a dot, edged dark to read over any colour.
    auto ring = [=](glm::vec2 p) { return std::abs(sdf::Circle(p, c, s * 0.36f)) - s * 0.06f; };
    auto dot = [=](glm::vec2 p) { return sdf::Circle(p, c, s * 0.1f); };
    // The functions give signed distances, negative inside: min joins ring and dot, and
    // subtracting s * 0.035 grows both by 3.36 pixels. That larger dark shape comes first in the
    // list and the white one after it, which leaves a dark rim.
    engine::ui::SpriteRef base = SpriteFactory::Draw(
        "marker-base", kMarkerPixels, kMarkerPixels,
        {{[=](glm::vec2 p) { return std::min(ring(p), dot(p)) - s * 0.035f; }, edge},
         {[=](glm::vec2 p) { return std::min(ring(p), dot(p)); }, white}});
    // Reached: a green disc with a white tick.
    auto tick = [=](glm::vec2 p) {
        // Two strokes sharing the end point (0.44, 0.36) of the side, so the tick has no gap at
        // its corner.
        return std::min(sdf::Segment(p, {s * 0.3f, s * 0.52f}, {s * 0.44f, s * 0.36f}, s * 0.06f),
                        sdf::Segment(p, {s * 0.44f, s * 0.36f}, {s * 0.7f, s * 0.64f}, s * 0.06f));
    };
    engine::ui::SpriteRef connected =
        SpriteFactory::Draw("marker-connected", kMarkerPixels, kMarkerPixels,
                            {{[=](glm::vec2 p) { return sdf::Circle(p, c, s * 0.46f); }, edge},
                             {[=](glm::vec2 p) { return sdf::Circle(p, c, s * 0.42f); }, green},
                             {tick, white}});
    return {base, connected};
}

// Every level's build asks for them: drawn once, so that a reload takes no more of the atlas.
const std::pair<engine::ui::SpriteRef, engine::ui::SpriteRef>& MarkerSprites() {
    static const auto sprites = DrawMarkerSprites();
    return sprites;
}

engine::GameObject* MarkerTemplate(engine::Transform& templates) {
    engine::ui::RectTransform* rect =
        engine::ui::CreateUiObject("CheckPointMarker", &templates, {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0, 0}, {kMarkerSize, kMarkerSize});
    auto [base, connected] = MarkerSprites();
    auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
    // The marker starts out in its waiting look; the component below holds both sprites and the
    // image to show them on.
    image->SetSprite(base);
    image->SetRaycastTarget(false);  // the finger draws through it
    auto* marker = rect->gameObject()->AddComponent<CheckConnectionUIComponent>();
    marker->image = image;
    marker->baseSprite = base;
    marker->connectedSprite = connected;
    return rect->gameObject();
}

engine::TrailRenderer* StrokeTrail(const AssemblyData& data) {
    engine::GameObject* go = engine::GameObject::Create("Stroke");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = 3600.0f;  // a stroke is kept whole however long it takes
    trail->minVertexDistance = data.strokeSpacing;
    // The line is thinner than the balls: a ball size of 0.5 gives a width of 0.35, the same at
    // both ends.
    trail->startWidth = trail->endWidth = data.ball.size * 0.7f;
    trail->startColor = trail->endColor =
        engine::Color(data.ball.color.r, data.ball.color.g, data.ball.color.b, 0.55f);
    // Nothing is recorded until the trail is switched on for a stroke.
    trail->emitting = false;
    return trail;
}

}  // namespace

// Fills parts.ballTemplate and parts.assembly. It appends to spawningObjects without clearing it,
// so parts should be fresh for each build.
void AssemblyBuilder::Build(const AssemblyData& data, const DetailsData& details,
                            const HitFlashComponent::Tuning& hitFlash, GameSceneParts& parts) {
    AssemblySceneParts& built = parts.assembly;
    engine::Transform& templates = *parts.templates;
    parts.ballTemplate = BallTemplate(data.ball, templates);
    for (const AssemblyData::SceneObject& object : data.sceneObjects) {
        engine::GameObject* stand = StandTemplate(object, data, details, templates);
        // Every pilot, the player's and the enemies', is a copy of this stand.
        if (stand && stand->GetComponent<CharacterComponent>())
            stand->AddComponent<HitFlashComponent>()->tuning = hitFlash;
        // The list keeps the order of data.sceneObjects, one entry for each object.
        built.spawningObjects.push_back({stand});
    }
    built.pilotModel = SceneObjectModels::Pilot(templates);
    built.enemiePilotModel = SceneObjectModels::Pilot(templates, SceneObjectModels::Side::Enemie);
    // No stroke is drawn under the finger while it is on the detail menu.
    if (engine::Transform* items = parts.drawing.screen->ItemsContainer();
        items && items->Parent()) {
        // The component goes on the parent of the items container, not on the container itself;
        // when either is absent the step is skipped.
        items->Parent()->gameObject()->AddComponent<FreezeDrawingUIComponent>();
    }
    built.markerTemplate = MarkerTemplate(templates);
    built.line = StrokeTrail(data);
    // These two values are only passed on; strokeSpacing has already gone into the trail.
    built.poolSize = data.poolSize;
    built.weldReach = data.weldReach;
}

}  // namespace Velkor

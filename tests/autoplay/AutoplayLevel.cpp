/*
 * Builds a complete game level in code, for tests that play it through. Register loads the level
 * data once and hands the scene manager a callback, which runs the scene builders one after
 * another. They pass their results along in a shared GameSceneParts, so their order matters. The
 * systems for drawing and joining the hull are then added to the Drawing state, with simple boxes
 * standing in for the pilot and the feet. Once the level runs, Record gives a test the same game
 * record that the systems work on.
 */
#include "tests/autoplay/AutoplayLevel.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Api.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "game/assembly/BallComponent.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/assembly/CharacterSpawningObjectComponent.h"
#include "game/assembly/CheckConnectionUIComponent.h"
#include "game/assembly/CheckObjectsConnectionSystem.h"
#include "game/assembly/CreateObjectsOnPlaneSystem.h"
#include "game/assembly/DrawingSystem.h"
#include "game/assembly/FinishDrawingSystem.h"
#include "game/assembly/ShowUsedBallsSystem.h"
#include "game/assembly/StructureOfBall.h"
#include "game/battle/CharacterComponent.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameStateSetuper.h"
#include "game/scene/DetailsBuilder.h"
#include "game/scene/DrawingSurfaceBuilder.h"
#include "game/scene/EnvironmentBuilder.h"
#include "game/scene/GameStateTable.h"
#include "game/scene/MachinesBuilder.h"
#include "game/scene/SceneStartup.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/ScreensBuilder.h"

namespace AutoplayLevel {

namespace {

using namespace Velkor;
using Zones = std::vector<std::pair<glm::vec3, glm::vec3>>;

// Used both as the layer number of the ball object and as the bit position in the ball's layer
// mask, and the two must agree.
constexpr int kBallLayer = DetailsBuilder::kDefaultBallLayer;
constexpr float kBallSize = DetailsBuilder::kDefaultBallSize;

// Shows the tests the level record that every system is given.
class LevelRecordSystem : public GameSystem {
public:
    using GameSystem::game;
};

// Everything read from the asset folder, kept together so that the scene callback can own it as
// one object.
struct LevelData {
    DrawingSurfaceData surface;
    EnvironmentData environment;
    DetailsData details;
};

GameStateSetuper* DrawingState() {
    for (auto* state : engine::FindObjectsOfType<GameStateSetuper>(true)) {
        if (state->Type() == EGamestate::Drawing) return state;
    }
    // Throws here because AddHullSystems dereferences the result straight away.
    throw std::runtime_error("the game scene has no Drawing state");
}

engine::GameObject* BallTemplate(engine::Transform* templates) {
    engine::GameObject* ball = engine::GameObject::Create("Ball", templates);
    ball->SetLayer(kBallLayer);
    ball->transform().SetLocalScale(glm::vec3(kBallSize));
    auto* body = ball->AddComponent<engine::Rigidbody>();
    // Without gravity and kinematic, a new ball stays where it is placed until the game lets it
    // go.
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    // The radius is in local units: 0.5 times the object's scale of kBallSize gives a ball
    // kBallSize across.
    ball->AddComponent<engine::SphereCollider>(0.5f);
    ball->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateSphere(12, 8));
    ball->AddComponent<StructureOfBall>();
    auto* component = ball->AddComponent<BallComponent>();
    component->SetRb(body);
    // The mask needs a bit and not a number, so layer n becomes 1 shifted left by n.
    component->ballLayer = 1 << kBallLayer;
    return ball;
}

// A scene object standing on the surface: a box the hull must reach at each of its check points.
template <class T>
engine::GameObject* SceneObjectTemplate(const char* name, glm::vec3 size, const Zones& zones) {
    // The prefix belongs only to the template's path; the object itself is then renamed to the
    // plain name.
    engine::GameObject* root = engine::Resources::CreateTemplate(std::string("Autoplay/") + name);
    root->SetName(name);
    root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    root->AddComponent<engine::BoxCollider>(size);
    // The visible box is a child so that only it is scaled. Scaling the root would also stretch
    // the collider, which already has its full size, and shift the check points.
    engine::GameObject* body = engine::GameObject::Create("Body", &root->transform());
    body->transform().SetLocalScale(size);
    body->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateBox());
    auto* object = root->AddComponent<T>();
    // The two lists run in parallel: entry i of one is the place and entry i of the other the
    // extent of the same zone, so both must grow together.
    for (const auto& [offset, half] : zones) {
        engine::GameObject* point = engine::GameObject::Create("CheckPoint", &root->transform());
        point->transform().SetLocalPosition(offset);
        object->pointToCheckConnections.emplace_back(&point->transform());
        object->zoneToCheckConnections.push_back(half);
    }
    return root;
}

std::vector<SpawningObject> SceneObjects() {
    // Each check point lies 0.3 outside its box, on the side facing the hull: the pilot's at 0.8
    // below a centre whose box reaches down 0.5, the foot's at 0.5 above a centre whose box
    // reaches up 0.2.
    const glm::vec3 zone(0.3f, 0.3f, 1.0f);
    engine::GameObject* pilot = SceneObjectTemplate<CharacterSpawningObjectComponent>(
        "Pilot", {0.8f, 1.0f, 0.8f}, {{{0.0f, -0.8f, 0.0f}, zone}});
    pilot->AddComponent<CharacterComponent>();
    engine::GameObject* foot = SceneObjectTemplate<SpawningObjectComponent>(
        "Foot", {0.6f, 0.4f, 0.6f}, {{{0, 0.5f, 0}, zone}});
    std::vector<SpawningObject> objects;
    for (const auto& [templ, at] :
         std::vector<std::pair<engine::GameObject*, glm::vec3>>{{pilot, {0.0f, 1.6f, 0.0f}},
                                                                {foot, {-2.5f, -2.6f, 0.0f}},
                                                                {foot, {2.5f, -2.6f, 0.0f}}}) {
        // Both feet share one template and differ only in their spawn point, so each entry gets a
        // point of its own.
        engine::GameObject* point = engine::GameObject::Create("SpawnPoint");
        point->transform().SetPosition(at);
        objects.push_back({templ, &point->transform()});
    }
    return objects;
}

engine::GameObject* MarkerTemplate() {
    engine::GameObject* marker = engine::Resources::CreateTemplate("Autoplay/Marker");
    auto* rect = marker->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta({56, 56});
    auto* image = marker->AddComponent<engine::ui::Image>();
    // A marker lies over the drawing, so it must not catch the pointer.
    image->SetRaycastTarget(false);
    auto* component = marker->AddComponent<CheckConnectionUIComponent>();
    component->image = image;
    component->baseSprite = engine::ui::SpriteFactory::Circle(56);
    // The same 56 as the marker's size and its base sprite, so swapping the pictures does not
    // change the scale.
    component->connectedSprite = Screens::Icons::Check(56);
    return marker;
}

// The hull's systems, in the Drawing state right after the level's title and before the detail
// menu: the scene objects first (they make the machine record the others read), then the pool,
// the drawing and its ink, and the markers.
void AddHullSystems(const GameSceneParts& parts) {
    using SceneStartup::AddSystem;
    // Looks up a state that GameStateTable makes, so that builder has to run before this function.
    GameStateSetuper& drawing = *DrawingState();
    // Collects the systems in the order in which they are to stand in the state, which the loop at
    // the end applies.
    std::vector<engine::Component*> added;
    auto* objects = AddSystem<CreateObjectsOnPlaneSystem>(drawing, "CreateObjectsOnPlaneSystem");
    objects->spawningObjects = SceneObjects();
    added.push_back(objects);
    auto* pool = AddSystem<BallsPoolSystem>(drawing, "BallsPoolSystem");
    pool->SetPrefab(parts.ballTemplate);
    added.push_back(pool);

    engine::GameObject* trail = engine::GameObject::Create("Line");
    auto* line = trail->AddComponent<engine::TrailRenderer>();
    line->time = 60.0f;  // a whole stroke stays recorded
    line->minVertexDistance = 0.05f;
    line->startWidth = line->endWidth = 0.25f;
    auto* drawer = AddSystem<DrawingSystem>(drawing, "DrawingSystem");
    drawer->mainCamera = parts.camera;
    drawer->planeToSpawn = &parts.drawingSurface->transform();
    drawer->line = line;
    // The drawer takes its balls from this pool, which is one reason the pool is made first.
    drawer->ballsPool = pool;
    added.push_back(drawer);
    added.push_back(AddSystem<FinishDrawingSystem>(drawing, "FinishDrawingSystem"));
    added.push_back(AddSystem<ShowUsedBallsSystem>(drawing, "ShowUsedBallsSystem"));

    auto* markers =
        AddSystem<CheckObjectsConnectionSystem>(drawing, "CheckObjectsConnectionSystem");
    markers->mainCamera = parts.camera;
    markers->markerTemplate = MarkerTemplate();
    added.push_back(markers);
    // Does no work in the level; it is there so that Record can reach the game record through it.
    added.push_back(AddSystem<LevelRecordSystem>(drawing, "LevelRecordSystem"));
    // New systems do not arrive in the wanted place, so each is moved to its position plus one:
    // the scene objects to 1, the pool to 2, the drawing to 3 and so on. Index 0 stays with the
    // title, and what stood behind it moves back.
    for (size_t i = 0; i < added.size(); ++i)
        added[i]->transform().SetSiblingIndex(static_cast<int>(i) + 1);
}

// Each builder may use what earlier ones left in parts: the ball template needs the templates
// object, and the hull systems need the camera, the surface and the Drawing state. The bootstrap
// comes last, when all the systems it has to start are in place.
void Build(const LevelData& data) {
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameSceneParts parts;
    EnvironmentBuilder::Build(data.environment);
    DrawingSurfaceBuilder::Build(data.surface, parts);
    MachinesBuilder::Build(parts);
    parts.ballTemplate = BallTemplate(parts.templates);  // the details are sized to it
    ScreensBuilder::Build(parts);
    DetailsBuilder::Build(data.details, parts);
    GameStateTable::Build(parts);
    AddHullSystems(parts);
    SceneStartup::AddInstallersAndBootstrap(GameStateTable::StartUpOrder());
}

}  // namespace

// Gives null when no such level is running, so a test should check the result before using it.
std::shared_ptr<GameData> Record() {
    auto* probe = Bootstrap::GetSystem<LevelRecordSystem>();
    return probe ? probe->game : nullptr;
}

// The files are read here and not when the scene loads, so each load builds from the same data
// without touching the disk for it. The callback holds a shared pointer, which keeps the data
// alive after this function returns.
void Register(engine::SceneManager& scenes, int buildIndex, const std::filesystem::path& assets) {
    auto data = std::make_shared<LevelData>();
    data->surface = DrawingSurfaceData::Load(assets);
    data->environment = EnvironmentData::Load(assets);
    data->details = DetailsData::Load(assets);
    scenes.Register(buildIndex, [data](engine::Scene&) { Build(*data); });
}

}  // namespace AutoplayLevel

#include "tests/autoplay/AutoplayLevel.h"
#include "tests/autoplay/AutoplayLevelDetails.h"

#include <memory>
#include <vector>

#include "engine/core/Api.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "game/assembly/AddingItemMenuSystem.h"
#include "game/assembly/BallComponent.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/assembly/CharacterSpawningObjectComponent.h"
#include "game/assembly/CheckConnectionUIComponent.h"
#include "game/assembly/CheckObjectsConnectionSystem.h"
#include "game/assembly/CreateObjectsOnPlaneSystem.h"
#include "game/assembly/DetailsAsset.h"
#include "game/assembly/DrawingSystem.h"
#include "game/assembly/FinishDrawingSystem.h"
#include "game/assembly/HUDSystem.h"
#include "game/assembly/ItemDragHandlerComponent.h"
#include "game/assembly/ShowUsedBallsSystem.h"
#include "game/assembly/StructureOfBall.h"
#include "game/battle/CharacterComponent.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/scene/DrawingSurfaceBuilder.h"
#include "game/scene/EnvironmentBuilder.h"
#include "game/scene/LevelTitleSystem.h"
#include "game/scene/MachinesBuilder.h"
#include "game/scene/SceneStartup.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/ScreensBuilder.h"
#include "game/scene/UiKit.h"

namespace AutoplayLevel {

namespace {

using namespace Velkor;
using Zones = std::vector<std::pair<glm::vec3, glm::vec3>>;

// Shows the tests the level record that every system is given.
class LevelRecordSystem : public GameSystem {
public:
    using GameSystem::game;
};

struct LevelData {
    DrawingSurfaceData surface;
    EnvironmentData environment;
    std::vector<DetailDefinition> details;
    DetailsAsset::LevelSets levels;
};

engine::GameObject* BallTemplate() {
    engine::GameObject* ball = engine::Resources::CreateTemplate("Autoplay/Ball");
    ball->SetLayer(kBallLayer);
    ball->transform().SetLocalScale(glm::vec3(kBallSize));
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    ball->AddComponent<engine::SphereCollider>(0.5f);
    ball->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateSphere(12, 8));
    ball->AddComponent<StructureOfBall>();
    auto* component = ball->AddComponent<BallComponent>();
    component->SetRb(body);
    component->ballLayer = 1 << kBallLayer;
    return ball;
}

// A scene object standing on the surface: a box the hull must reach at each of its check points.
template <class T>
engine::GameObject* SceneObjectTemplate(const char* name, glm::vec3 size, const Zones& zones) {
    engine::GameObject* root = engine::Resources::CreateTemplate(std::string("Autoplay/") + name);
    root->SetName(name);
    root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    root->AddComponent<engine::BoxCollider>(size);
    engine::GameObject* body = engine::GameObject::Create("Body", &root->transform());
    body->transform().SetLocalScale(size);
    body->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateBox());
    auto* object = root->AddComponent<T>();
    for (const auto& [offset, half] : zones) {
        engine::GameObject* point = engine::GameObject::Create("CheckPoint", &root->transform());
        point->transform().SetLocalPosition(offset);
        object->pointToCheckConnections.emplace_back(&point->transform());
        object->zoneToCheckConnections.push_back(half);
    }
    return root;
}

std::vector<SpawningObject> SceneObjects() {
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
    image->SetRaycastTarget(false);
    auto* component = marker->AddComponent<CheckConnectionUIComponent>();
    component->image = image;
    component->baseSprite = engine::ui::SpriteFactory::Circle(56);
    component->connectedSprite = Screens::Icons::Check(56);
    return marker;
}

engine::ui::Image* Part(const char* name, engine::Transform* parent, glm::vec2 size,
                        const engine::ui::SpriteRef& sprite, glm::vec4 color) {
    engine::ui::RectTransform* rect =
        Screens::Place(name, parent, Screens::kCentre, Screens::kCentre, {0, 0}, size);
    return Screens::AddImage(rect, sprite, color);
}

// A menu slot: the icon (first child, dragged) with its lock, label and rings, and a frame.
engine::GameObject* SlotTemplate() {
    engine::GameObject* slot = engine::Resources::CreateTemplate("Autoplay/Slot");
    auto* rect = slot->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta({150, 170});
    engine::ui::RectTransform* iconRect = Screens::Place(
        "Icon", &slot->transform(), Screens::kCentre, Screens::kCentre, {0, 0}, {112, 112});
    auto* handler = iconRect->gameObject()->AddComponent<ItemDragHandlerComponent>();
    handler->circelToDrag = Part("Ring", &iconRect->transform(), {220, 220},
                                 engine::ui::SpriteFactory::Ring(220, 14), glm::vec4(0.0f));
    handler->smallCircelToDrag = Part("SmallRing", &iconRect->transform(), {120, 120},
                                      engine::ui::SpriteFactory::Ring(120, 10), glm::vec4(0.0f));
    handler->icon = Screens::AddImage(iconRect, Screens::Icons::Gun(112), glm::vec4(1.0f), true);
    handler->_lockImage =
        Part("Lock", &iconRect->transform(), {64, 64},
             engine::ui::SpriteFactory::MakeIcon(engine::ui::SpriteFactory::Icon::Lock, 64),
             glm::vec4(0.2f, 0.2f, 0.3f, 1.0f));
    engine::ui::RectTransform* label = Screens::Place(
        "Name", &iconRect->transform(), Screens::kCentre, Screens::kCentre, {0, 90}, {200, 46});
    handler->label = Screens::AddText(label, "", 28, glm::vec4(1.0f),
                                      engine::ui::Text::Anchor::MiddleCenter, true);
    for (engine::ui::Image* ring : {handler->circelToDrag.get(), handler->smallCircelToDrag.get()})
        ring->gameObject()->SetActive(false);
    Screens::Place("Frame", &slot->transform(), Screens::kCentre, Screens::kCentre, {0, 0},
                   {150, 170});
    return slot;
}

void AddDrawingState(const GameSceneParts& parts, const LevelData& data) {
    using SceneStartup::AddSystem;
    engine::Transform& states = engine::GameObject::Create("States")->transform();
    GameStateSetuper& drawing = SceneStartup::AddState(states, EGamestate::Drawing, {});
    AddSystem<LevelTitleSystem>(drawing, "LevelTitleSystem")->levelTitle = parts.drawing.levelTitle;

    AddSystem<CreateObjectsOnPlaneSystem>(drawing, "CreateObjectsOnPlaneSystem")->spawningObjects =
        SceneObjects();
    auto* pool = AddSystem<BallsPoolSystem>(drawing, "BallsPoolSystem");
    pool->SetPrefab(BallTemplate());

    engine::GameObject* trail = engine::GameObject::Create("Line");
    auto* line = trail->AddComponent<engine::TrailRenderer>();
    line->time = 60.0f;  // a whole stroke stays recorded
    line->minVertexDistance = 0.05f;
    line->startWidth = line->endWidth = 0.25f;
    auto* drawer = AddSystem<DrawingSystem>(drawing, "DrawingSystem");
    drawer->mainCamera = parts.camera;
    drawer->planeToSpawn = &parts.drawingSurface->transform();
    drawer->line = line;
    drawer->ballsPool = pool;
    AddSystem<FinishDrawingSystem>(drawing, "FinishDrawingSystem");
    AddSystem<ShowUsedBallsSystem>(drawing, "ShowUsedBallsSystem");

    auto* markers =
        AddSystem<CheckObjectsConnectionSystem>(drawing, "CheckObjectsConnectionSystem");
    markers->mainCamera = parts.camera;
    markers->markerTemplate = MarkerTemplate();

    auto* menu = AddSystem<AddingItemMenuSystem>(drawing, "AddingItemMenuSystem");
    menu->itemsPrefabsVariations = Variations(data.details, data.levels);
    AddSystem<HUDSystem>(drawing, "HUDSystem")->slotPrefab = SlotTemplate();
    AddDragging(drawing, engine::Ref<engine::Camera>(parts.camera), menu);
    AddSystem<LevelRecordSystem>(drawing, "LevelRecordSystem");
}

void Build(const LevelData& data) {
    GameSceneParts parts;
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    EnvironmentBuilder::Build(data.environment);
    DrawingSurfaceBuilder::Build(data.surface, parts);
    MachinesBuilder::Build(parts);
    ScreensBuilder::Build(parts);
    // The slots stand side by side in the menu.
    auto* group = parts.drawing.screen->ItemsContainer()
                      ->gameObject()
                      ->AddComponent<engine::ui::HorizontalLayoutGroup>();
    group->spacing = 14;
    AddDrawingState(parts, data);
    SceneStartup::AddInstallersAndBootstrap({EGamestate::Drawing});
}

}  // namespace

std::shared_ptr<GameData> Record() {
    auto* probe = Bootstrap::GetSystem<LevelRecordSystem>();
    return probe ? probe->game : nullptr;
}

void Register(engine::SceneManager& scenes, int buildIndex, const std::filesystem::path& assets) {
    auto data = std::make_shared<LevelData>();
    data->surface = DrawingSurfaceData::Load(assets);
    data->environment = EnvironmentData::Load(assets);
    data->details = DetailsAsset::ReadDetails(assets / "details" / "details.json").ValueOrThrow();
    data->levels =
        DetailsAsset::ReadLevels(assets / "details" / "levels.json", data->details).ValueOrThrow();
    scenes.Register(buildIndex, [data](engine::Scene&) { Build(*data); });
}

}  // namespace AutoplayLevel

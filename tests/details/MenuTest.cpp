#include <gmock/gmock.h>

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/assembly/AddingItemMenuSystem.h"
#include "game/assembly/CheckDraggingItemSystem.h"
#include "game/assembly/DetailsAsset.h"
#include "game/assembly/EnemyMachineBuilder.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/HUDSystem.h"
#include "game/assembly/ItemDragHandlerComponent.h"
#include "game/assembly/MachineFileWriter.h"
#include "game/assembly/SpawningPointsComponent.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "game/framework/AssetReader.h"
#include "game/framework/ConfigurationError.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/UIManager.h"
#include "game/scene/DetailKindsTable.h"
#include "game/scene/DetailModels.h"
#include "game/scene/DetailsBuilder.h"
#include "tests/details/DetailsFixture.h"

using namespace Velkor;

namespace {

// The menu on a drawing screen at the bottom of a 540x960 screen (1080x1920 canvas units), with
// the player's hull in the middle of the view and the systems of the detail menu.
class Menu : public DetailsTest {
protected:
    Menu() {
        ui.SetScreenSize(540, 960);
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
        engine::ui::RectTransform* root =
            engine::ui::CreateUiObject("DrawingScreen", &canvas->transform());
        root->SetAnchors({0, 0}, {1, 1});
        root->SetSizeDelta({0, 0});
        auto* screen = root->gameObject()->AddComponent<DrawingUIScreen>();
        screen->type = EGamestate::Drawing;
        screen->screen = root->gameObject();
        menuArea = engine::ui::CreateUiObject("Items", &root->transform());
        menuArea->SetAnchors({0, 0}, {1, 0});
        menuArea->SetPivot({0.5f, 0});
        menuArea->SetSizeDelta({0, 400});  // the bottom 200 pixels
        screen->SetItemsContainer(&menuArea->transform());
        engine::ui::RectTransform* row = engine::ui::CreateUiObject("Row", &menuArea->transform());
        row->SetAnchors({0, 1}, {1, 1});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({0, 170});
        row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>()->spacing = 14;
        engine::GameObject::Create("UIManager")->AddComponent<UIManager>();

        holder = engine::GameObject::Create("Templates");
        holder->SetActive(false);
        hud = AddSystem<HUDSystem>("HUDSystem");
        hud->slotPrefab = DetailsBuilder::BuildSlotTemplate(&holder->transform());
        hud->dragLayer = &root->transform();
        menu = AddSystem<AddingItemMenuSystem>("AddingItemMenuSystem");
        placing = AddSystem<CheckDraggingItemSystem>("CheckDraggingItemSystem");
        placing->ballLayer = 1 << kBallLayer;
        placing->addingItemMenuSystem = menu;
        placing->menuArea = menuArea;
        hub->OnAllDetailsAdded.Add([this] { ++allAdded; });

        PlaneComponent& own = Machine(0);
        // Drawn balls hang still, as the pool hands them out.
        for (const float x : {-1.0f, 0.0f, 1.0f}) hull.push_back(Ball(own, glm::vec3(x, 0, 0)));
        hidden = Ball(own, glm::vec3(2.0f, -4.0f, 0.0f));  // under the menu
        for (const auto& ball : own.ballsComponents) ball->SwitchOffGravity();
        engine.RunFrames(1);  // start steps, colliders in the world
    }

    engine::GameObject* Template(std::string_view kind) {
        DetailDefinition d;
        d.kind = DetailKindsTable::Standard().Find(kind);
        d.name = kind == GunItemComponent::kKind ? "Gun" : "Rotor";
        auto* prefab = DetailModels::Build(d, nullptr, kBallSize, &holder->transform());
        prefab->GetComponent<AddingMenuItemComponent>()->dropMask = 1 << kBallLayer;
        return prefab;
    }

    void StartLevel(std::vector<engine::GameObject*> set) {
        ItemsPrefabsVariation variation;
        for (auto* prefab : set) variation.itemsPrefabs.emplace_back(prefab);
        menu->itemsPrefabsVariations = {variation};
        menu->OnInit();
        placing->OnInit();
        engine.RunFrames(1);  // the slots are laid out
    }

    glm::vec2 SlotPosition(size_t index) {
        ui.UpdateLayout();  // slots move up when one goes
        glm::vec2 min, max;
        auto* rect = hud->itemDragHandlers.at(index)->GetComponent<engine::ui::RectTransform>();
        rect->WorldBounds(min, max);
        return (min + max) * 0.5f;
    }

    /// A finger presses `from`, drags to `to` over a few frames and lets go.
    void Drag(glm::vec2 from, glm::vec2 to, int finger = 0) {
        Press(from, finger);
        MoveTo(from, to, finger);
        events.Feed().Release(to, finger);
        engine.RunFrames(1);
    }
    void Press(glm::vec2 at, int finger) {
        events.Feed().Press(at, finger);
        engine.RunFrames(1);
    }
    void MoveTo(glm::vec2 from, glm::vec2 to, int finger) {
        for (int step = 1; step <= 4; ++step) {
            events.Feed().Move(from + (to - from) * (static_cast<float>(step) / 4.0f), finger);
            engine.RunFrames(1);
        }
    }

    engine::ui::UiSystem& ui = engine.Module<engine::ui::UiSystem>();
    engine::ui::UiEventSystem& events = engine.Module<engine::ui::UiEventSystem>();
    engine::ui::RectTransform* menuArea = nullptr;
    engine::GameObject* holder = nullptr;
    HUDSystem* hud = nullptr;
    AddingItemMenuSystem* menu = nullptr;
    CheckDraggingItemSystem* placing = nullptr;
    std::vector<BallComponent*> hull;
    BallComponent* hidden = nullptr;
    int allAdded = 0;
};

}  // namespace

TEST_F(Menu, TakesTheDetailSetThePlanNames) {
    engine::GameObject* gun = Template(GunItemComponent::kKind);
    ItemsPrefabsVariation one, three;
    one.itemsPrefabs.emplace_back(gun);
    for (auto* prefab : {gun, Template(TopPropellerItemComponent::kKind), gun})
        three.itemsPrefabs.emplace_back(prefab);
    menu->itemsPrefabsVariations = {one, three};
    level->levelPlan.emplace().detailSet = 1;
    menu->OnInit();
    EXPECT_EQ(menu->mItems.size(), 3u);
    // A plan naming a set the scene does not have stops start-up, naming the set.
    level->levelPlan->detailSet = 2;
    try {
        menu->OnInit();
        ADD_FAILURE() << "a missing detail set went unnoticed";
    } catch (const ConfigurationError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("itemsPrefabsVariations[2]"));
    }
}

// The whole menu as a player uses it: locked slots do not move; a detail released off the hull
// or on the menu returns to its slot; released on a ball it is attached there and its slot
// goes; the last one placed raises OnAllDetailsAdded, once.
TEST_F(Menu, DetailsGoFromTheirSlotsOntoTheHull) {
    engine::GameObject* gunPrefab = Template(GunItemComponent::kKind);
    StartLevel({gunPrefab, Template(TopPropellerItemComponent::kKind), gunPrefab});
    ASSERT_EQ(hud->itemDragHandlers.size(), 3u);
    ASSERT_EQ(menu->mItems.size(), 3u);
    IAddingMenuItem* gun = menu->mItems[0];
    EXPECT_FALSE(gun->ItemObject()->ActiveSelf()) << "hidden while in the menu";

    const glm::vec2 ball = ScreenOf(hull[2]->transform().Position());
    Drag(SlotPosition(0), ball);
    EXPECT_EQ(menu->mItems.size(), 3u) << "locked until the hull reaches every scene object";

    hub->AllDetailConnected();
    ItemDragHandlerComponent& slot = *hud->itemDragHandlers[0];
    engine::Transform* home = slot.transform().Parent();
    const glm::vec3 homePosition = slot.transform().LocalPosition();
    for (const glm::vec2 away :
         {ScreenOf(glm::vec3(-2.5f, 3.0f, 0)), ScreenOf(hidden->transform().Position())}) {
        Drag(SlotPosition(0), away);
        EXPECT_EQ(menu->mItems.size(), 3u);
        EXPECT_FALSE(gun->ItemObject()->ActiveSelf());
        EXPECT_EQ(slot.transform().Parent(), home);
        EXPECT_EQ(slot.transform().LocalPosition(), homePosition);
    }

    // While the detail is over a ball, it is shown there with its anchor on the ball's centre.
    Press(SlotPosition(0), 0);
    MoveTo(SlotPosition(0), ball, 0);
    EXPECT_TRUE(gun->ItemObject()->ActiveSelf());
    EXPECT_NEAR(glm::distance(glm::vec2(gun->Anchor()->Position()), glm::vec2(1, 0)), 0.0f, 1e-4f);
    EXPECT_EQ(slot.circelToDrag->Color(), glm::vec4(0, 1, 0, 1));
    // Regression: the finger carrying a detail across the surface drew a stroke behind it.
    EXPECT_FALSE(level->Drawing.CanDraw());
    events.Feed().Release(ball, 0);
    engine.RunFrames(1);
    EXPECT_TRUE(level->Drawing.CanDraw());
    EXPECT_EQ(gun->ItemObject()->transform().Parent(), &hull[2]->transform());
    EXPECT_EQ(menu->mItems.size(), 2u);
    EXPECT_EQ(hud->itemDragHandlers.size(), 2u);
    EXPECT_EQ(allAdded, 0);

    // Two details may share one ball; the last raises the event once.
    Drag(SlotPosition(0), ball);
    Drag(SlotPosition(0), ScreenOf(hull[0]->transform().Position()));
    EXPECT_TRUE(menu->mItems.empty());
    EXPECT_EQ(hull[2]->transform().ChildCount(), 2);
    EXPECT_EQ(allAdded, 1);
    EXPECT_EQ(level->playerPlane->Details<Velkor::GunItemComponent>().size(), 2u);
    EXPECT_EQ(level->playerPlane->Details<Velkor::TopPropellerItemComponent>().size(), 1u);
    EXPECT_EQ(
        menuArea->gameObject()->GetComponentsInChildren<ItemDragHandlerComponent>(true).size(), 0u)
        << "every slot is gone";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Regression: each placed detail made the row close up and re-centre, so the slots jumped under
// the finger, and with five details the fifth was left alone in a second row.
TEST_F(Menu, SlotsLeftStayWhereTheyWereAfterAPlacement) {
    hud->slotsPerRow = 4;
    engine::ui::RectTransform* second = engine::ui::CreateUiObject("Row", &menuArea->transform());
    second->SetAnchors({0, 1}, {1, 1});
    second->SetPivot({0.5f, 1});
    second->SetAnchoredPosition({0, -186});
    second->SetSizeDelta({0, 170});
    second->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>()->spacing = 14;
    std::vector<engine::GameObject*> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(
            Template(i % 2 == 0 ? GunItemComponent::kKind : TopPropellerItemComponent::kKind));
    StartLevel(five);
    hub->AllDetailConnected();
    ASSERT_EQ(hud->itemDragHandlers.size(), 5u);
    std::vector<glm::vec2> before;
    for (size_t i = 0; i < 5; ++i) before.push_back(SlotPosition(i));
    EXPECT_GT(before[3].y - before[4].y, 50.0f) << "the fifth starts the second row";

    const glm::vec2 ball = ScreenOf(hull[1]->transform().Position());
    for (const size_t placed : {1u, 0u, 0u}) {  // the second first, then the first, the third
        std::vector<glm::vec2> kept;
        for (size_t i = 0; i < hud->itemDragHandlers.size(); ++i) {
            if (i != placed) kept.push_back(SlotPosition(i));
        }
        Drag(SlotPosition(placed), ball);
        engine.RunFrames(1);
        ASSERT_EQ(hud->itemDragHandlers.size(), kept.size());
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_NEAR(glm::distance(SlotPosition(i), kept[i]), 0.0f, 0.01f) << placed << " " << i;
        }
    }
    // Two slots are left, where they were from the start: the fourth of the first row and the
    // one of the second.
    EXPECT_NEAR(glm::distance(SlotPosition(0), before[3]), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(SlotPosition(1), before[4]), 0.0f, 0.01f);
    // A press on the place of a placed detail takes nothing.
    Drag(before[1], ball);
    EXPECT_EQ(menu->mItems.size(), 2u);
}

// A second finger cannot take another slot while one is dragged, nor steal the drag.
TEST_F(Menu, OneFingerDragsAtATime) {
    StartLevel({Template(GunItemComponent::kKind), Template(TopPropellerItemComponent::kKind)});
    hub->AllDetailConnected();
    const glm::vec2 first = SlotPosition(0);
    const glm::vec2 second = SlotPosition(1);
    const glm::vec2 ball = ScreenOf(hull[1]->transform().Position());
    Press(first, 0);
    MoveTo(first, ball, 0);
    Drag(second, ScreenOf(hull[0]->transform().Position()), 1);
    EXPECT_EQ(menu->mItems.size(), 2u) << "the second finger's drag did nothing";
    EXPECT_EQ(hub->CurrentItemDragHandle.get(), hud->itemDragHandlers[0].get());
    events.Feed().Release(ball, 0);
    engine.RunFrames(1);
    ASSERT_EQ(menu->mItems.size(), 1u);
    EXPECT_NE(dynamic_cast<TopPropellerItemComponent*>(menu->mItems[0]), nullptr);
    EXPECT_EQ(hub->CurrentItemDragHandle.get(), nullptr);
}

namespace {

// A kind of detail the game does not have, known only to this test: a beam joins the machine it
// is dropped on.
class LaserItemComponent : public AddingMenuItemComponent {
public:
    static constexpr std::string_view kKind = "laser";
    std::string_view Kind() const override { return kKind; }
    EDetailRole Role() const override { return EDetailRole::Weapon; }
    void MountOnEnemy(float reloadDelay) override { mountedDelay = reloadDelay; }

    float beamLength = 0.0f;
    float mountedDelay = -1.0f;

protected:
    void Register(engine::GameObject& hitObject) override {
        if (PlaneComponent* plane = PlaneOfParent(hitObject)) plane->Add(this);
    }
};

// The game's kinds and the laser: its entry is all the registry needs.
DetailKinds WithLaser() {
    DetailKinds kinds = DetailKindsTable::Standard();
    DetailKind laser;
    laser.name = LaserItemComponent::kKind;
    laser.machineField = "laserPoints";
    laser.mounted = true;
    DetailTuningField beam;
    beam.name = "beamLength";
    beam.value = 2.0f;
    beam.high = 10.0f;
    beam.aboveLow = true;
    laser.tuning = {beam};
    laser.build = [](engine::GameObject& root, const DetailDefinition& detail) {
        root.AddComponent<engine::MeshRenderer>(engine::Mesh::CreateBox(), nullptr);
        root.AddComponent<LaserItemComponent>()->beamLength = detail.Tuning("beamLength");
    };
    laser.icon = [](int pixels) { return engine::ui::SpriteFactory::Circle(pixels); };
    EXPECT_TRUE(kinds.Add(laser));
    EXPECT_FALSE(kinds.Add(laser)) << "one entry per kind";
    return kinds;
}

}  // namespace

// A new kind of detail is its registry entry alone: its data is read and checked, its template
// built, shown in a menu slot and dragged onto the hull, and the machine carrying it is written
// as a machine file, read back, and built as an enemy that mounts the laser on its points.
TEST_F(Menu, ANewKindOfDetailNeedsOnlyItsRegistryEntry) {
    const DetailKinds kinds = WithLaser();
    const auto bad = DetailsAsset::ParseDetails(
        R"({"details": [{"name": "Laser", "kind": "laser", "beamLength": 0}]})", "d.json", kinds);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.Error().Field(), "details[0].beamLength");
    const auto details = DetailsAsset::ParseDetails(
        R"({"details": [{"name": "Laser", "kind": "laser", "label": "Beam", "beamLength": 4}]})",
        "d.json", kinds);
    ASSERT_TRUE(details) << details.Error().what();
    const DetailDefinition& data = details.Value().at(0);
    engine::GameObject* prefab =
        DetailModels::Build(data, data.kind->icon(64), kBallSize, &holder->transform());
    prefab->GetComponent<AddingMenuItemComponent>()->dropMask = 1 << kBallLayer;
    ASSERT_TRUE(prefab->GetComponent<LaserItemComponent>());
    EXPECT_FLOAT_EQ(prefab->GetComponent<LaserItemComponent>()->beamLength, 4.0f);

    // Its slot in the menu, with its picture and label; dragged onto a ball it joins the machine.
    StartLevel({prefab});
    ASSERT_EQ(hud->itemDragHandlers.size(), 1u);
    EXPECT_TRUE(hud->itemDragHandlers[0]->icon->GetSprite());
    EXPECT_EQ(hud->itemDragHandlers[0]->label->GetText(), "Beam");
    hub->AllDetailConnected();
    Drag(SlotPosition(0), ScreenOf(hull[1]->transform().Position()));
    PlaneComponent& own = *level->playerPlane;
    ASSERT_EQ(own.Details<LaserItemComponent>().size(), 1u);
    EXPECT_EQ(own.Details<LaserItemComponent>()[0]->transform().Parent(), &hull[1]->transform());
    EXPECT_EQ(allAdded, 1);

    // The machine file names it in its own field, and reads back (the hull alone: a machine file
    // has one piece, its balls a ball size apart, and a pilot).
    hidden->gameObject()->SetActive(false);
    EnemyMachineDefinition drawn = MachineFileWriter::Describe(own, "Beamer", 1.0f, kinds);
    drawn.pilot = glm::vec2(0.0f, 1.0f);
    const std::string text = MachineFileWriter::Text(drawn, kinds);
    EXPECT_THAT(text, ::testing::HasSubstr("\"laserPoints\": [["));
    const auto read = DetailsAsset::ParseEnemy(text, "beamer.json", kinds);
    ASSERT_TRUE(read) << read.Error().what();
    EXPECT_EQ(EnemyMachineDefinition::PointsOf(read.Value().mountingPoints, "laser").size(), 1u);
    EXPECT_FALSE(DetailsAsset::ParseEnemy(text, "beamer.json", DetailKindsTable::Standard()))
        << "a file naming lasers needs their kind";

    // Built as an enemy, it mounts the level's laser on that point.
    PlaneComponent* enemy = EnemyMachineBuilder::Build(read.Value(), *hull[0]->gameObject(), 1);
    enemy->GetComponent<SpawningPointsComponent>()->Spawn({prefab}, 1.0f);
    ASSERT_EQ(enemy->Details<LaserItemComponent>().size(), 1u);
    EXPECT_FLOAT_EQ(enemy->Details<LaserItemComponent>()[0]->mountedDelay,
                    SpawningPointsComponent::kEnemyReloadDelay);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

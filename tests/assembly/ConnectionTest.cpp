// Scene objects on the drawing surface: placing them, the zone test, the markers, the one-time
// announcement of a full connection and the welds to the hull.

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/assembly/CharacterSpawningObjectComponent.h"
#include "game/assembly/CheckObjectsConnectionSystem.h"
#include "game/assembly/CollidersStorage.h"
#include "game/assembly/CreateObjectsOnPlaneSystem.h"
#include "game/assembly/FinishDrawingSystem.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "game/framework/UIManager.h"
#include "tests/assembly/AssemblyFixture.h"

using Velkor::BallComponent;
using Velkor::CreateObjectsOnPlaneSystem;
using Velkor::SpawningObjectComponent;

namespace {

using Zones = std::vector<std::pair<glm::vec3, glm::vec3>>;

// Shared set-up for the tests of scene objects. Template builds an object with its check points,
// Place registers it and adds it to the level's plan, and StartLevel turns the plan into a machine
// whose record ends up in `plane`. `objects` must be set before Place is called, and `plane` stays
// null until StartLevel has run, so BallAt can't be used before it.
class ConnectionTest : public AssemblyTest {
protected:
    /// A template of a scene object whose check points sit at `zones` offsets.
    template <class T = SpawningObjectComponent>
    engine::GameObject* Template(const std::string& name, const Zones& zones) {
        engine::GameObject* root = engine::Resources::CreateTemplate("Test/" + name);
        root->SetName(name);
        root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        root->AddComponent<engine::MeshRenderer>(engine::Mesh::CreateBox());
        auto* object = root->AddComponent<T>();
        // The two lists are parallel: entry i of the zones belongs to entry i of the points, so
        // both must grow together. An empty `zones` gives an object with no check points, as the
        // bare stand needs.
        for (const auto& [offset, half] : zones) {
            engine::GameObject* point =
                engine::GameObject::Create("CheckPoint", &root->transform());
            point->transform().SetLocalPosition(offset);
            object->pointToCheckConnections.emplace_back(&point->transform());
            object->zoneToCheckConnections.push_back(half);
        }
        return root;
    }

    /// Adds `templ` to the scene's objects and the level's plan puts it at `at`.
    void Place(engine::GameObject* templ, glm::vec3 at) {
        // The template goes in first because the plan refers to it by its index, taken as the new
        // size minus one: the second object placed gets index 1. The plan stores x and y alone, so
        // the z of `at` is dropped.
        objects->spawningObjects.push_back({templ});
        if (!level->levelPlan) level->levelPlan.emplace();
        level->levelPlan->sceneObjects.push_back(
            {static_cast<int>(objects->spawningObjects.size()) - 1, {at.x, at.y}});
    }

    /// The scene-object system with a pilot at (0, 2) whose one zone is below it, a foot at
    /// (-2, -2) with two zones and a bare stand without check points at (3, 3); the extra object
    /// at (-2, -3) has a zone just below the foot's.
    void StartLevel(bool withExtra = false) {
        // The system has to exist before the first Place, which writes into its list. The order of
        // placing then fixes the indices the tests use: pilot 0, foot 1, stand 2, extra 3.
        objects = AddSystem<CreateObjectsOnPlaneSystem>("Objects");
        auto* pilot = Template<Velkor::CharacterSpawningObjectComponent>(
            "Pilot", {{{0, -1, 0}, {0.3f, 0.3f, 1}}});
        pilot->AddComponent<Velkor::CharacterComponent>();
        Place(pilot, {0, 2, 0});
        Place(Template("Foot", {{{0.5f, 0, 0}, {0.3f, 0.3f, 1}}, {{-0.5f, 0, 0}, {0.3f, 0.3f, 1}}}),
              {-2, -2, 0});
        Place(Template("Stand", {}), {3, 3, 0});
        if (withExtra) Place(Template("Extra", {{{0, 0.5f, 0}, {0.3f, 0.3f, 1}}}), {-2, -3, 0});
        // Runs after all the placing because it works from the finished plan; the machine record
        // read on the next line is there only afterwards.
        objects->OnInit();
        plane = level->playerPlane.get();
    }

    // Balls made here have size 0.5 unless the test has already made one of another size: the
    // fixture keeps a single ball template, and the first ball made sets its size.
    BallComponent* BallAt(glm::vec3 at) {
        BallComponent* ball = Ball(*plane, at);
        engine.Frame();  // its body takes its place in the next physics step
        return ball;
    }

    CreateObjectsOnPlaneSystem* objects = nullptr;
    Velkor::PlaneComponent* plane = nullptr;
};

}  // namespace

TEST_F(ConnectionTest, LevelStartPlacesTheObjectsUnderTheMachineRecord) {
    StartLevel();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->gameObject()->Name(), "Plane");
    ASSERT_EQ(plane->spawningObjectComponents.size(), 3u);
    EXPECT_EQ(plane->spawningObjectComponents[1]->transform().Position(), glm::vec3(-2, -2, 0));
    EXPECT_EQ(plane->spawningObjectComponents[1]->transform().Parent(), &plane->transform());
    EXPECT_NE(plane->characterComponent.get(), nullptr);
    // One inner list per object in placing order, one flag per check point: one for the pilot, two
    // for the foot, none for the stand.
    const std::vector<std::vector<bool>> flags{{false}, {false, false}, {}};
    EXPECT_EQ(level->objectsConnections, flags);
}

TEST_F(ConnectionTest, PropellerStandsStandWhereThePlanSaysAndJoinTheMachine) {
    for (const bool stands : {false, true}) {
        objects = AddSystem<CreateObjectsOnPlaneSystem>("Objects");
        engine::GameObject* stand = Template("TopStand", {{{0, -0.5f, 0}, {0.3f, 0.3f, 1}}});
        stand->AddComponent<Velkor::TopPropellerItemComponent>();
        // Each pass has a new system whose template list is empty, so indices start at 0 again and
        // the plan must start afresh with them.
        level->levelPlan.reset();
        Place(stand, {-3, 2, 0});
        // The template stays registered with the system and only the plan's entry goes, so this
        // pass shows that registering alone puts nothing on the machine.
        if (!stands) level->levelPlan->sceneObjects.clear();  // a level without the stand
        objects->OnInit();
        Velkor::PlaneComponent* machine = level->playerPlane.get();
        EXPECT_EQ(machine->spawningObjectComponents.size(), stands ? 1u : 0u);
        ASSERT_EQ(machine->Details<Velkor::TopPropellerItemComponent>().size(), stands ? 1u : 0u);
        if (!stands) continue;
        // A propeller dragged on later comes after the stand's.
        Velkor::TopPropellerItemComponent* first =
            machine->Details<Velkor::TopPropellerItemComponent>()[0];
        auto* second =
            engine::GameObject::Create("Top")->AddComponent<Velkor::TopPropellerItemComponent>();
        machine->Add(second);
        ASSERT_EQ(machine->Details<Velkor::TopPropellerItemComponent>().size(), 2u);
        EXPECT_EQ(machine->Details<Velkor::TopPropellerItemComponent>()[0], first);
        EXPECT_EQ(machine->FirstDetailObject<Velkor::TopPropellerItemComponent>(),
                  first->gameObject());
    }
}

// The model's Animator serves as its mark: the second SetCharacterModel must leave one child
// carrying it, not two.
TEST_F(ConnectionTest, PilotModelIsReplacedNotAdded) {
    engine::GameObject* model = engine::Resources::CreateTemplate("Test/PilotModel");
    model->AddComponent<engine::Animator>();
    engine::GameObject* part = engine::GameObject::Create("Head", &model->transform());
    auto* head = part->AddComponent<engine::SphereCollider>();
    model->AddComponent<Velkor::CollidersStorage>()->colliders.emplace_back(head);
    StartLevel();
    objects->SetCharacterModel(model);
    objects->SetCharacterModel(model);
    engine.Frame();
    Velkor::CharacterComponent* pilot = plane->characterComponent.get();
    int models = 0;
    // Only direct children with an Animator count, so the pilot's own check point, also a child,
    // doesn't disturb the result.
    for (engine::Transform* child : pilot->transform().Children()) {
        models += child->gameObject()->GetComponent<engine::Animator>() != nullptr;
    }
    EXPECT_EQ(models, 1);
    ASSERT_NE(pilot->Animator(), nullptr);
    auto* stand = pilot->GetComponent<Velkor::CharacterSpawningObjectComponent>();
    ASSERT_NE(stand->collidersStorage(), nullptr);
    // The test never sets the head as a trigger itself; it must be one once the model stands on
    // the pilot.
    EXPECT_TRUE(stand->collidersStorage()->Colliders()[0]->IsTrigger());
}

TEST_F(ConnectionTest, ZonesAreFlaggedByExistingBallsOnDrawEventsAndTheFullSetIsAnnouncedOnce) {
    StartLevel();
    auto* finish = AddSystem<Velkor::FinishDrawingSystem>("Finish");
    finish->OnInit();
    int announced = 0;
    hub->OnAllDetailsConnected.Add([&] { ++announced; });

    // The pilot stands at (0, 2) and its zone is 1 below, so the zone's centre is (0, 1).
    BallAt({0, 1, 0});                                                  // under the pilot
    BallAt({0, -3, 0});                                                 // in no zone
    EXPECT_EQ(level->objectsConnections[0], std::vector<bool>{false});  // no draw event yet
    hub->DrawLine();
    EXPECT_EQ(level->objectsConnections[0], std::vector<bool>{true});
    EXPECT_EQ(level->objectsConnections[1], (std::vector<bool>{false, false}));

    // The foot's first point is at -2 + 0.5 = -1.5. With it two of the three flags are set, so
    // neither event may announce anything yet.
    BallAt({-1.5f, -2, 0});
    hub->DrawLine();
    hub->SpawnBall();
    EXPECT_EQ(announced, 0);
    BallAt({-2.5f, -2, 0});
    hub->DrawLine();
    hub->SpawnBall();
    // Raised again while every flag is still set: this is the call that would count a second
    // announcement.
    hub->SpawnBall();
    // The bare stand has no check points and counts as connected.
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(level->allDetailsWereConnected);
}

TEST_F(ConnectionTest, BallInTwoZonesIsWeldedToBothObjectsAndOnceToEach) {
    StartLevel(true);
    // Between the foot's two zones (1 apart) a ball of size 1.2 reaches both, and the extra
    // object's zone below.
    BallComponent* wide = Ball(*plane, {-2, -2, 0}, 1.2f);
    // A ball in reach of no zone: with radius 0.6 it spans x from 1.4 to 2.6, while the foot's
    // nearest zone ends at -1.5 + 0.3 = -1.2.
    BallComponent* far = Ball(*plane, {2, -2, 0}, 1.2f);
    engine.Frame();

    // Called directly, with no draw event before it, so the welds don't depend on flags set by
    // drawing.
    objects->SetSpawningObjectsConnection();
    SpawningObjectComponent* foot = plane->spawningObjectComponents[1].get();
    SpawningObjectComponent* extra = plane->spawningObjectComponents[3].get();
    EXPECT_EQ(foot->contactingBallsList.size(), 1u);  // found twice, welded once
    EXPECT_EQ(foot->gameObject()->GetComponents<engine::FixedJoint>().size(), 1u);
    EXPECT_EQ(extra->contactingBallsList.size(), 1u);
    // This refers to the ball's own list, not a copy, so it has to be checked before ClearContacts
    // below.
    const auto& welded = wide->structureOfBall()->contactingSpawningObjectList;
    ASSERT_EQ(welded.size(), 2u);
    EXPECT_EQ(welded[0].get(), foot);
    EXPECT_EQ(welded[1].get(), extra);
    // Each weld shows as a joint on both sides: the foot has one, for the ball, and the ball has
    // two, for the foot and the extra object.
    EXPECT_EQ(wide->gameObject()->GetComponents<engine::FixedJoint>().size(), 2u);
    EXPECT_TRUE(far->structureOfBall()->contactingSpawningObjectList.empty());

    // Tearing the ball down frees both objects.
    wide->structureOfBall()->ClearContacts();
    // One object is checked through its list and the other through its dictionary, so both records
    // of a contact are covered.
    EXPECT_TRUE(foot->contactingBallsList.empty());
    EXPECT_TRUE(extra->contactingBallsDictionary.empty());
}

TEST_F(ConnectionTest, MarkersFollowTheFlagsAndTheObjectIsHighlightedOnce) {
    StartLevel();
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The sprites can stay blank because the checks compare pointers: what matters is that these
    // are two separate objects.
    auto base = std::make_shared<engine::ui::Sprite>();
    auto connected = std::make_shared<engine::ui::Sprite>();
    engine::GameObject* markerTemplate = engine::Resources::CreateTemplate("Test/Marker");
    auto* image = markerTemplate->AddComponent<engine::ui::Image>();
    auto* marker = markerTemplate->AddComponent<Velkor::CheckConnectionUIComponent>();
    marker->image = image;
    marker->baseSprite = base;
    marker->connectedSprite = connected;
    engine::GameObject* screenObject = engine::GameObject::Create("DrawingScreen");
    auto* screen = screenObject->AddComponent<Velkor::DrawingUIScreen>();
    screen->type = Velkor::EGamestate::Drawing;
    engine::GameObject* holder = engine::GameObject::Create("Markers", &screenObject->transform());
    screen->SetCheckConnectionParent(&holder->transform());
    engine::GameObject::Create("UI")->AddComponent<Velkor::UIManager>();
    auto* markers = AddSystem<Velkor::CheckObjectsConnectionSystem>("Markers");
    markers->mainCamera = camera;
    markers->markerTemplate = markerTemplate;
    engine.Frame();  // the system takes its screen
    // Must follow the frame above: the markers go under the parent held by the drawing screen,
    // which the system has only from then on.
    markers->OnInit();
    const auto& uis = markers->CheckConnectionUIs();
    ASSERT_EQ(uis.size(), 3u);
    ASSERT_EQ(uis[1].size(), 2u);
    // One marker per check point, 1 + 2 + 0 = 3; that it equals the number of objects is a
    // coincidence of this level.
    EXPECT_EQ(holder->transform().ChildCount(), 3);
    EXPECT_TRUE(uis[2].empty());
    // The foot's first check point in the world, -2 + 0.5 = -1.5, which is where its marker must
    // appear on the screen.
    const glm::vec3 expected = camera->WorldToScreenPoint({-1.5f, -2, 0});
    EXPECT_NEAR(uis[1][0]->transform().Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(uis[1][0]->transform().Position().y, expected.y, 1e-3f);

    SpawningObjectComponent* foot = plane->spawningObjectComponents[1].get();
    // Copied before any ball touches the foot, as the highlight changes the live scale and both
    // later checks need the resting one.
    const glm::vec3 scale = foot->transform().LocalScale();
    BallAt({-1.5f, -2, 0});
    hub->DrawLine();  // the scene-object system flags first, then the markers follow
    EXPECT_EQ(uis[1][0]->image->GetSprite(), connected);
    EXPECT_EQ(uis[1][1]->image->GetSprite(), base);
    EXPECT_TRUE(foot->wasScaled);
    engine.RunFrames(20);  // 0.4 s: swollen, green and outlined
    EXPECT_NEAR(foot->transform().LocalScale().x, scale.x * 1.4f, 1e-3f);
    const auto& material = *foot->meshRenderers[0]->material();
    EXPECT_FLOAT_EQ(material.OutlineWidth(), 7.0f);
    EXPECT_EQ(material.color(), engine::colors::kGreen);
    BallAt({-2.5f, -2, 0});
    hub->DrawLine();  // a second connected point does not restart the highlight
    // With the frame inside BallAt, 20 + 1 + 30 = 51 frames or 1.02 s have passed since the
    // highlight began. Scale and colour are back by then, while the outline stays at 7.
    engine.RunFrames(30);
    EXPECT_NEAR(foot->transform().LocalScale().x, scale.x, 1e-3f);
    EXPECT_EQ(foot->meshRenderers[0]->material()->color(), foot->startColors[0]);
    EXPECT_FLOAT_EQ(foot->meshRenderers[0]->material()->OutlineWidth(), 7.0f);
}

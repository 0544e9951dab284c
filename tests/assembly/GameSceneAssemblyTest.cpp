// The drawing of the hull in the real game scene, and the checks of its data.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/assembly/FeetsComponent.h"
#include "game/framework/AssetError.h"
#include "game/framework/EventManager.h"
#include "game/machine/PlaneComponent.h"
#include "game/scene/AssemblyData.h"
#include "game/scene/GameScene.h"

using Velkor::AssemblyData;

namespace {

// A valid baseline for the ball and pool settings. The hull range test finds and replaces exact
// snippets of this text, such as "poolSize": 60, so a change of number or spacing here has to be
// made in that test's cases too.
const char* kHull = R"({"ball": {"size": 0.5, "mass": 1, "color": "#FFAA00",
    "attackedColor": "#FF0000", "layer": 9}, "poolSize": 60, "weldReach": 0.15,
    "strokeSpacing": 0.1})";

// Wraps the fields in a document with a single pilot, which is why the expected error paths start
// with sceneObjects[0]. The text is pasted after a comma, so it must be a non-empty run of JSON
// members with no comma at its end.
std::string Objects(const std::string& pilotFields) {
    return R"({"sceneObjects": [{"name": "Pilot", "kind": "pilot", "position": [0, 1], )" +
           pilotFields + "}]}";
}

}  // namespace

TEST(AssemblyData, BadSceneObjectsStopStartUpNamingFileAndField) {
    struct Case {
        std::string pilotFields;
        // The path the error must report. A fault of the whole list names the list: two check
        // points with one zone size give zoneSizes. A fault in one entry adds its index, as the
        // height of -0.1 gives zoneSizes[0].
        std::string field;
    } cases[] = {
        {R"("checkPoints": [[0, -1], [0, 1]], "zoneSizes": [[0.3, 0.3]])",
         "sceneObjects[0].zoneSizes"},
        {R"("checkPoints": [[0, -1]], "zoneSizes": [[0.3, -0.1]])", "sceneObjects[0].zoneSizes[0]"},
        {R"("checkPoints": [[0, -1]], "zoneSizes": [[0.3]])", "sceneObjects[0].zoneSizes[0]"},
        // The levels an object stands on are the level list's to say.
        {R"("checkPoints": [], "zoneSizes": [], "levels": [6])", "sceneObjects[0].levels"},
        // Out of range: places far off the surface.
        {R"("checkPoints": [[0, 1e30]], "zoneSizes": [[0.3, 0.3]])",
         "sceneObjects[0].checkPoints[0]"},
        {R"("checkPoints": [[0, -1]], "zoneSizes": [[1e39, 0.3]])", "sceneObjects[0].zoneSizes[0]"},
    };
    for (const Case& c : cases) {
        try {
            (void)AssemblyData::Parse(kHull, Objects(c.pilotFields));
            // Reached only if Parse returns normally, so a bad value that is accepted fails the
            // test instead of passing unnoticed.
            ADD_FAILURE() << c.field;
        } catch (const Velkor::AssetError& error) {
            EXPECT_EQ(error.File(), AssemblyData::kSceneObjectsFile);
            EXPECT_EQ(error.Field(), c.field);
        }
    }
    // The same hull and wrapper with empty lists must parse, which shows that the cases above are
    // rejected for their own fields and not for the text around them.
    const AssemblyData fine =
        AssemblyData::Parse(kHull, Objects(R"("checkPoints": [], "zoneSizes": [])"));
    EXPECT_EQ(fine.poolSize, 60);
    EXPECT_TRUE(fine.sceneObjects[0].checkPoints.empty());
}

// Numbers far beyond any level stop start-up rather than allocating a huge pool or giving the
// physics balls it cannot handle.
TEST(AssemblyData, HullNumbersOutOfRangeStopStartUpNamingFileAndField) {
    struct Case {
        std::string from, to, field;
    } cases[] = {
        {R"("poolSize": 60)", R"("poolSize": 2000000000)", "poolSize"},
        {R"("size": 0.5)", R"("size": 1e30)", "ball.size"},
        {R"("mass": 1)", R"("mass": 1e30)", "ball.mass"},
        {R"("weldReach": 0.15)", R"("weldReach": 40)", "weldReach"},
        {R"("strokeSpacing": 0.1)", R"("strokeSpacing": 1e9)", "strokeSpacing"},
    };
    // These objects are valid, so an error in the loop can come only from the changed hull number.
    const std::string objects = Objects(R"("checkPoints": [], "zoneSizes": [])");
    for (const Case& c : cases) {
        std::string hull = kHull;
        const size_t at = hull.find(c.from);
        // Without this check, a snippet that no longer matches the baseline would reach replace
        // with npos, which throws out_of_range instead of naming the case.
        ASSERT_NE(at, std::string::npos) << c.from;
        hull.replace(at, c.from.size(), c.to);
        try {
            (void)AssemblyData::Parse(hull, objects);
            ADD_FAILURE() << c.field;
        } catch (const Velkor::AssetError& error) {
            EXPECT_EQ(error.File(), AssemblyData::kHullFile);
            EXPECT_EQ(error.Field(), c.field);
        }
    }
}

TEST(AssemblyData, TheShippedFilesLoad) {
    const AssemblyData data = AssemblyData::Load(GAME_ASSETS_DIR);
    EXPECT_EQ(data.poolSize, 60);
    EXPECT_GE(data.sceneObjects.size(), 3u);
}

// One stroke from the left foot over the pilot to the right foot, through the real scene.
TEST(GameSceneAssembly, OneStrokeThroughEveryCheckPointConnectsThemAll) {
    engine::EngineConfig config;
    config.frameDelta = 0.02;
    engine::Engine e(config);
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    Velkor::RegisterGameScene(e.Scenes(), 0, GAME_ASSETS_DIR);
    e.LoadSceneNow(0);
    // Lets the loaded scene run a few frames before its hub and placed objects are read.
    e.RunFrames(3);
    auto* hub = Velkor::EventManager::Instance();
    ASSERT_NE(hub, nullptr);
    int connected = 0;
    hub->OnAllDetailsConnected.Add([&] { ++connected; });
    Velkor::PlaneComponent* plane =
        hub->playerPlaneTransform->gameObject()->GetComponent<Velkor::PlaneComponent>();
    ASSERT_NE(plane, nullptr);
    // Stops the test here on a wrong count, since indices 0 to 2 are read below.
    ASSERT_EQ(plane->spawningObjectComponents.size(), 3u);  // level 1: pilot and two feet

    // Through each check point, in the order left foot, pilot, right foot.
    const engine::Camera* camera = engine::Camera::Main();
    auto screen = [camera](const engine::Transform& point) {
        const glm::vec3 p = camera->WorldToScreenPoint(point.Position());
        return glm::vec2(p.x, p.y);
    };
    // The list holds the pilot first and then the feet, while the stroke runs left, pilot, right;
    // hence the indices 1, 0, 2.
    const glm::vec2 left = screen(*plane->spawningObjectComponents[1]->pointToCheckConnections[0]);
    const glm::vec2 pilot = screen(*plane->spawningObjectComponents[0]->pointToCheckConnections[0]);
    const glm::vec2 right = screen(*plane->spawningObjectComponents[2]->pointToCheckConnections[0]);
    auto script = std::make_shared<engine::ScriptedInputSource>();
    // The next frame, so that the press is not set for a frame already counted.
    const std::uint64_t start = engine::Time::FrameCount() + 1;
    script->Press(start, left);
    for (int i = 1; i <= 20; ++i)
        script->Move(start + std::uint64_t(i), glm::mix(left, pilot, float(i) / 20));
    // Starts at 1 because the first leg already ended on the pilot at start + 20. This leg covers
    // start + 21 to start + 40, and the release follows one frame later at the same point.
    for (int i = 1; i <= 20; ++i) {
        script->Move(start + 20 + std::uint64_t(i), glm::mix(pilot, right, float(i) / 20));
    }
    script->Release(start + 41, right);
    e.Module<engine::InputModule>().SetSource(script);
    // At 0.02 s a frame this is 3 simulated seconds: the stroke takes the first 42 or so frames,
    // and the rest leave time for the connection to be reported.
    e.RunFrames(150);
    // The sink writes to errors, which is destroyed before the engine, so it must be removed
    // before a line logged during shutdown could reach it.
    engine::Log::RemoveSink(sink);

    EXPECT_GT(plane->ballsComponents.size(), 20u);
    // The upper bound is the pool size in the shipped hull file.
    EXPECT_LE(plane->ballsComponents.size(), 60u);
    // Exactly one: the event must fire, and must not repeat in the frames after the stroke.
    EXPECT_EQ(connected, 1);
    // The message is evaluated only on failure, when errors has a first entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The feet placed on the surface are marked as feet, each with its own body (not the template's
// it was copied from) and active; the pilot is not.
TEST(GameSceneAssembly, TheFeetOnTheSurfaceCarryTheirOwnBody) {
    engine::EngineConfig config;
    config.frameDelta = 0.02;
    engine::Engine e(config);
    Velkor::RegisterGameScene(e.Scenes(), 0, GAME_ASSETS_DIR);
    e.LoadSceneNow(0);
    e.RunFrames(3);
    Velkor::PlaneComponent* plane = Velkor::EventManager::Instance()
                                        ->playerPlaneTransform->gameObject()
                                        ->GetComponent<Velkor::PlaneComponent>();
    ASSERT_NE(plane, nullptr);
    std::vector<std::string> feet;
    for (const auto& placed : plane->spawningObjectComponents) {
        engine::GameObject* object = placed->gameObject();
        auto* marker = object->GetComponent<Velkor::FeetsComponent>();
        if (!marker) continue;
        feet.push_back(object->Name());
        EXPECT_EQ(marker->rb.get(), object->GetComponent<engine::Rigidbody>()) << object->Name();
        EXPECT_TRUE(marker->isActive);
    }
    // Comparing the whole list also catches a marked pilot or a missing foot, which the loop alone
    // would pass over.
    EXPECT_EQ(feet, (std::vector<std::string>{"LeftFoot(Clone)", "RightFoot(Clone)"}));
}

// The looks of the world: every shipped look loads, dresses the real scene and moves; a bad
// field of the looks' file is named; the decor's motion is exact on the simulated clock.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/framework/AssetError.h"
#include "game/scene/EnvironmentMotionComponent.h"
#include "game/scene/GameScene.h"
#include "game/scene/MatchStartData.h"
#include "tests/GameSceneHarness.h"
#include "tests/game_scene/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Velkor::MatchStartData;

// Returns the file as raw text, so that one test can edit it by plain search and replace and
// another can parse it as JSON. If the file can't be opened the result is an empty string, which
// still fails the callers: the JSON parse throws and the text search finds nothing.
std::string ShippedLooks() {
    std::ifstream in(fs::path(GAME_ASSETS_DIR) / MatchStartData::kVariantsFile);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Where everything of a look is and how its particles stand: changes whenever anything moves,
// twinkles or falls.
struct DecorState {
    int activePieces = 0;
    std::vector<float> values;
};

// Flattens the direct children into one list of floats, so two snapshots can be compared with a
// single vector comparison. A piece adds its x, y and z, then two floats for each of its
// particles: a piece with 2 particles adds 3 + 4 = 7. A changed particle count therefore also
// makes two snapshots differ.
DecorState Snapshot(const engine::GameObject& environment) {
    DecorState state;
    for (engine::Transform* child : environment.transform().Children()) {
        engine::GameObject* piece = child->gameObject();
        // Ground is skipped by name even when active, so a look that has nothing else counts zero
        // pieces.
        if (!piece->ActiveInHierarchy() || piece->Name() == "Ground") continue;
        ++state.activePieces;
        const glm::vec3 at = child->Position();
        state.values.insert(state.values.end(), {at.x, at.y, at.z});
        // Particles can move while their piece stands still, so the piece's own position isn't
        // enough. Opacity is taken as well because a twinkling particle may change nothing else.
        if (const auto* ps = piece->GetComponent<engine::ParticleSystem>()) {
            for (const auto& p : ps->Particles())
                state.values.insert(state.values.end(), {p.position.y, ps->Opacity(p)});
        }
    }
    return state;
}

// A copy of the shipped data that shows look `index` on every level.
fs::path AssetsInLook(const fs::path& folder, int index) {
    // The looks test passes the same folder for every look. The old copy has to go first, because
    // a recursive copy without an overwrite option reports an error on files that already exist.
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(GAME_ASSETS_DIR, folder, fs::copy_options::recursive);
    nlohmann::json looks = nlohmann::json::parse(ShippedLooks());
    // With this flag set, the index on the next line wins over the look that the level's plan
    // would choose.
    looks["useLoadingHere"] = true;
    looks["loadingMaterialIndex"] = index;
    // Replaces the copied looks file. The stream is a temporary that closes at the end of this
    // statement, so the text is on disk before the caller gets the path.
    std::ofstream(folder / MatchStartData::kVariantsFile) << looks.dump(2);
    return folder;
}

TEST(Looks, EveryShippedLookDressesTheSceneAndMoves) {
    engine::Engine loader;
    const MatchStartData data = MatchStartData::Load(GAME_ASSETS_DIR);
    // The level list names these; a renamed look would leave its levels without one.
    const std::vector<std::string> names{"meadow", "sunset", "night", "snow", "desert", "sea"};
    // Fatal on purpose: the loop below indexes the variants by the length of the names list, and a
    // shorter list would be read past its end.
    ASSERT_EQ(data.variants.size(), names.size());
    const fs::path assets = TempFolderForThisTest("assets");
    for (size_t i = 0; i < names.size(); ++i) {
        const MatchStartData::Variant& look = data.variants[i];
        SCOPED_TRACE(look.name);
        EXPECT_EQ(look.name, names[i]);
        engine::Engine e;
        // Capturing starts before the scene is registered and loaded, so errors from those steps
        // count in the check at the end of the loop, not only those from the frames.
        engine::LogCapture log;
        SetGameScreen(e, 540, 960);
        Velkor::RegisterGameScene(e.Scenes(), 0, AssetsInLook(assets, static_cast<int>(i)));
        e.LoadSceneNow(0);
        e.RunFrames(3);

        // The expected values come from the data loaded from the shipped folder, while the scene
        // reads the edited copy. Only the choice of look differs between the two, so the fields
        // must match exactly.
        const engine::RenderSettings& sky = engine::RenderSettings::Get();
        EXPECT_EQ(sky.skyTop, look.skyTop);
        EXPECT_EQ(sky.fogColor, look.fogColor);
        EXPECT_EQ(sky.fogDensity, look.fogDensity);
        EXPECT_TRUE(sky.fog);
        const engine::GameObject* environment = engine::GameObject::Find("Environment");
        ASSERT_NE(environment, nullptr);
        const engine::GameObject* ground = nullptr;  // hidden until the fight
        for (engine::Transform* child : environment->transform().Children()) {
            if (child->gameObject()->Name() == "Ground") ground = child->gameObject();
        }
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color(),
                  look.groundColor);

        const DecorState before = Snapshot(*environment);
        EXPECT_GT(before.activePieces, 0) << "a look with no decor of its own";
        e.RunFrames(60);
        const DecorState after = Snapshot(*environment);
        // With the piece count unchanged, the difference in values below can't be put down to a
        // piece simply appearing or vanishing.
        EXPECT_EQ(after.activePieces, before.activePieces);
        EXPECT_NE(after.values, before.values) << "nothing of the look moved in a second";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
    fs::remove_all(assets);
}

// Each case makes one small edit to the shipped text and expects the parser to throw an error
// naming both the file and the exact field. The cases cover unknown words, wrong types, reversed
// or out-of-range numbers, an unknown key and a name used twice.
TEST(Looks, ABadFieldOfALookIsNamed) {
    struct Case {
        // Must match the file's text exactly, spacing included, and its first occurrence must lie
        // in the entry that the field path points to.
        const char* from;
        const char* to;
        // Indexes count from zero, so variants[2] is the third look, night. For a duplicate name,
        // the later look is the one reported.
        const char* field;
    };
    const Case cases[] = {
        {R"("kind": "stars")", R"("kind": "fireworks")", "variants[2].decor[0].kind"},
        {R"("kind": "stars")", R"("kind": 3)", "variants[2].decor[0].kind"},
        {R"("size": [0.4, 0.9])", R"("size": [0.9, 0.4])", "variants[2].decor[0].size"},
        {R"("size": [0.4, 0.9])", R"("size": [0.0, 0.9])", "variants[2].decor[0].size"},
        {R"("count": 420)", R"("count": 0)", "variants[2].decor[0].count"},
        {R"("count": 420)", R"("count": 1000000)", "variants[2].decor[0].count"},
        {R"("period": 3.0)", R"("period": -1)", "variants[2].decor[0].period"},
        {R"("period": 3.0)", R"("twinkle": 3.0)", "variants[2].decor[0].twinkle"},
        {R"("depth": [50.0, 70.0])", R"("depth": [-80.0, 70.0])", "variants[2].decor[0].depth"},
        {R"("follow": 1.0)", R"("follow": 2.0)", "variants[1].decor[0].follow"},
        {R"("color": "#FFF4D6")", R"("color": "moonlight")", "variants[2].decor[1].color"},
        {R"("velocity": [0.5, -2.0, 0.0])", R"("velocity": [0.5, -2000.0, 0.0])",
         "variants[3].decor[1].velocity"},
        {R"("name": "night")", R"("name": "meadow")", "variants[2].name"},
    };
    const std::string shipped = ShippedLooks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = shipped;
        const size_t at = text.find(c.from);
        // If the shipped file is changed so that this text is gone, the case stops here instead of
        // parsing unedited text and reporting a misleading lack of error.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        MatchStartData data;
        try {
            MatchStartData::ParseVariants(text, data);
            // Reached only when parsing accepts the edited text. An exception of another type
            // isn't caught below, and the test framework reports it as a failure.
            ADD_FAILURE() << "no error";
        } catch (const Velkor::AssetError& error) {
            EXPECT_EQ(error.File(), MatchStartData::kVariantsFile);
            EXPECT_EQ(error.Field(), c.field);
        }
    }
    // The unedited text must parse, which shows that the errors above come from the edits and not
    // from the file itself.
    MatchStartData data;
    MatchStartData::ParseVariants(shipped, data);
    EXPECT_EQ(data.variants.size(), 6u);
}

TEST(Looks, DecorDriftsRoundSwellsAndKeepsUpWithTheCamera) {
    engine::Engine e;
    auto* camera = engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    auto* cloud =
        engine::GameObject::Create("Cloud")->AddComponent<Velkor::EnvironmentMotionComponent>();
    cloud->transform().SetPosition({4.0f, 10.0f, 20.0f});
    cloud->velocity = {2.0f, 0.0f, 0.0f};
    cloud->centreX = 0.0f;
    cloud->span = 10.0f;  // from -5 to 5
    // In one second x goes from 4 to 4 + 2 = 6, past the right edge at 5, so it wraps by the whole
    // span: 6 - 10 = -4. The height must stay untouched.
    cloud->Advance(1.0f);
    EXPECT_NEAR(cloud->transform().Position().x, -4.0f, 1e-5f) << "back in on the left";
    EXPECT_EQ(cloud->transform().Position().y, 10.0f);

    auto* wave =
        engine::GameObject::Create("Wave")->AddComponent<Velkor::EnvironmentMotionComponent>();
    wave->amplitude = 0.5f;
    wave->period = 4.0f;
    wave->phase = 0.25f;                                      // starts at the top of its swell
    const float heights[] = {0.5f, 0.0f, -0.5f, 0.0f, 0.5f};  // a second apart
    for (size_t k = 0; k < std::size(heights); ++k) {
        // The first step is zero seconds long, to read the starting height; each later step adds
        // one second. The heights fit 0.5 * sin(2π * (t / 4 + 0.25)): a quarter period in, the
        // sine is 1, a second later 0, then -1.
        wave->Advance(k == 0 ? 0.0f : 1.0f);
        EXPECT_NEAR(wave->transform().Position().y, heights[k], 1e-5f) << "after " << k << " s";
    }

    auto* moon =
        engine::GameObject::Create("Moon")->AddComponent<Velkor::EnvironmentMotionComponent>();
    moon->transform().SetPosition({3.0f, 40.0f, 60.0f});
    moon->follow = 1.0f;
    // Runs while the camera is still at its starting place, so the camera's later move of 25 is
    // the whole shift: with a follow of 1, x becomes 3 + 25 = 28.
    moon->Advance(0.0f);
    camera->transform().SetPosition({25.0f, 0.0f, -40.0f});
    e.Frame();
    EXPECT_NEAR(moon->transform().Position().x, 28.0f, 1e-4f) << "stays where it was on screen";
}

}  // namespace

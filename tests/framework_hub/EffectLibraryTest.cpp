/*
 * Covers the way from effect files to playable particle templates: JSON text is parsed into a
 * description, a template is built from it and registered under "Effects/" plus the file's stem,
 * and a whole folder is loaded into entries for the pool. Failures come back as a result whose
 * error names the file and the field. The shipped effects are checked by playing them, and the
 * rest use inline text or files written into a folder of their own. Parsing has to succeed before
 * a template can be built, so the tests stop at the first failed result.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Api.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/EffectLibrary.h"
#include "game/framework/ParticleTree.h"
#include "game/framework/SplashComponent.h"

using engine::ParticleSystem;
using Velkor::EffectLibrary;
using Velkor::EVFXType;

namespace {

const std::filesystem::path kEffects = std::filesystem::path(GAME_ASSETS_DIR) / "effects";

// A minimal effect with one layer; `layer` adds fields to that layer.
std::string Effect(const std::string& type, const std::string& layer = {}) {
    // Effect("Explosion", "\"rate\": 1") gives {"type": "Explosion", "layers": [{"bursts":
    // [{"count": 3}], "rate": 1}]}. The comma is added only along with a layer text, since JSON
    // allows no trailing comma. The opening brace stays at index 0, which lets cases insert a
    // top-level field at index 1.
    return R"({"type": ")" + type + R"(", "layers": [{"bursts": [{"count": 3}])" +
           (layer.empty() ? "" : ", " + layer) + "}]}";
}

class Effects : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::LogCapture log;
    std::filesystem::path folder;

    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("effects_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    // The fixture's TearDown also runs after a failed ASSERT, so the folder goes either way.
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before a loader opens the file. An existing file of that name is replaced.
        std::ofstream(folder / name) << text;
    }
};

// Every effect the game ships reads, builds without an error, shows particles when played and is
// over within three seconds, so that a ring's copy is idle again before its next turn.
TEST_F(Effects, EveryShippedEffectBuildsPlaysAndEnds) {
    const auto files = EffectLibrary::Files(kEffects);
    // Without this check an empty folder would pass, as the loop would have nothing to test.
    ASSERT_FALSE(files.empty()) << kEffects;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        // Errors are counted at the end of each round, so the count has to start from zero for
        // this file.
        log.Clear();
        auto effect = EffectLibrary::ReadFile(file);
        ASSERT_TRUE(effect) << effect.Error().what();
        engine::GameObject* root = EffectLibrary::BuildTemplate(effect.Value());
        EXPECT_EQ(engine::Resources::Load("Effects/" + file.stem().string()), root);

        // A copy is played, as the pool does it, and the template stays as it was built.
        engine::GameObject* copy = engine::Instantiate(*root);
        int systems = 0;
        Velkor::ParticleTree::ForEach(*copy, [&](ParticleSystem& s) {
            ++systems;
            s.Play();
        });
        // One system per layer: a layer that was dropped, or built twice, changes the count.
        EXPECT_EQ(systems, static_cast<int>(effect.Value().layers.size()));
        // At 60 frames a second this is 0.1 s, so at least one layer has to emit that early. The
        // sum below is over the layers, and a late layer is fine as long as another one shows.
        engine.RunFrames(6);
        int particles = 0;
        Velkor::ParticleTree::ForEach(*copy,
                                      [&](ParticleSystem& s) { particles += s.ParticleCount(); });
        EXPECT_GT(particles, 0);
        // Another 180 frames are 3 s, so each system must have finished 3.1 s after it was played.
        engine.RunFrames(180);
        Velkor::ParticleTree::ForEach(*copy, [&](ParticleSystem& s) { EXPECT_FALSE(s.IsAlive()); });
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(Effects, TheShippedSetGivesEveryKindOnceWithTheSplashFirst) {
    auto entries = EffectLibrary::Load(kEffects);
    ASSERT_TRUE(entries) << entries.Error().what();
    std::set<EVFXType> kinds;
    for (const auto& data : entries.Value()) {
        ASSERT_NE(data.Prefab(), nullptr);
        EXPECT_TRUE(data.Prefab()->IsTemplate());
        EXPECT_GE(data.PoolSize(), 1);
        kinds.insert(data.Type());
    }
    // Five different kinds among five entries means that no kind appears twice.
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_EQ(entries.Value().size(), 5u);
    const auto& first = entries.Value().front();
    EXPECT_EQ(first.Type(), EVFXType::PlayerBallExplosion) << "the splash takes the ball skin";
    auto* splash = first.Prefab()->GetComponent<Velkor::SplashComponent>();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->particleSystems.empty());
    // Starts at 1 because the entry at 0 is the splash, and no other entry may carry its
    // component.
    for (size_t i = 1; i < entries.Value().size(); ++i) {
        EXPECT_EQ(entries.Value()[i].Prefab()->GetComponent<Velkor::SplashComponent>(), nullptr);
    }
}

TEST_F(Effects, ALayerBecomesAParticleSystemWithItsSettings) {
    // The text is passed in directly, so the path serves as a label: its stem, "Boom", becomes the
    // effect's name and the end of its resource path.
    auto effect = EffectLibrary::Parse(R"({
        "type": "Explosion", "poolSize": 3,
        "layers": [
            {"name": "Flash", "blend": "Additive", "bursts": [{"count": 2}], "lifetime": 0.1,
             "size": [1, 2], "color": "#FF8000", "rotation": [0, 90, 0]},
            {"name": "Smoke", "splash": true, "rate": 12, "looping": true, "position": [0, 1, 0],
             "color": "#10204080", "shape": "Cone", "coneAngle": 10, "gravity": -0.5}
        ]})",
                                       "effects/Boom.json");
    ASSERT_TRUE(effect) << effect.Error().what();
    EXPECT_EQ(effect.Value().name, "Boom");
    EXPECT_EQ(effect.Value().poolSize, 3);
    engine::GameObject* root = EffectLibrary::BuildTemplate(effect.Value());
    EXPECT_EQ(engine::Resources::Load("Effects/Boom"), root);

    // The first layer sits on the template's root, and the later one below becomes a child object
    // with the layer's name.
    auto* flash = root->GetComponent<ParticleSystem>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->sharedMaterial()->Blend(), engine::BlendMode::Additive);
    // A single number fills both ends of the range, whereas the pair given for the size keeps its
    // two values.
    EXPECT_EQ(flash->startLifetime, glm::vec2(0.1f, 0.1f));
    EXPECT_EQ(flash->startSize, glm::vec2(1, 2));
    // The hex pairs are divided by 255: FF gives 1, 80 is 128 and gives 128/255, and 00 gives 0.
    // Six digits leave the alpha at 1.
    EXPECT_EQ(flash->startColor, engine::Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(flash->startColor2, flash->startColor) << "one colour given: both ends";
    EXPECT_FALSE(flash->playOnAwake);
    EXPECT_FALSE(flash->looping);
    // The first layer's rotation lands on the root itself. It is read back as angles, hence the
    // small tolerance.
    EXPECT_NEAR(root->transform().LocalEulerAngles().y, 90.0f, 1e-3f);

    engine::Transform* smokeObject = root->transform().Find("Smoke");
    ASSERT_NE(smokeObject, nullptr);
    auto* smoke = smokeObject->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_EQ(smokeObject->LocalPosition(), glm::vec3(0, 1, 0));
    // This layer names no blend, so it gets the transparent one, and with it a material different
    // from the additive layer's.
    EXPECT_EQ(smoke->sharedMaterial()->Blend(), engine::BlendMode::Transparent);
    EXPECT_NE(smoke->sharedMaterial(), flash->sharedMaterial());
    EXPECT_FLOAT_EQ(smoke->rateOverTime, 12.0f);
    EXPECT_EQ(smoke->shape, ParticleSystem::Shape::Cone);
    // With eight digits the last pair is the alpha, here 80, which is 128.
    EXPECT_FLOAT_EQ(smoke->startColor.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(smoke->gravityModifier, -0.5f);
    auto* splash = root->GetComponent<Velkor::SplashComponent>();
    ASSERT_NE(splash, nullptr);
    // Only the layer marked as splash is listed, though the component itself sits on the root.
    ASSERT_EQ(splash->particleSystems.size(), 1u);
    EXPECT_EQ(splash->particleSystems[0], smoke);
}

TEST_F(Effects, AMalformedEffectNamesTheFileAndTheField) {
    struct Case {
        std::string text;
        std::string field;
    };
    // Each text breaks one rule, and the field is the exact path expected in the error, with
    // indexes for list elements. Unknown keys such as "sise" are refused, not skipped, and so is a
    // range whose first number is the larger. A position is refused on the first layer, which is
    // the root, while a later layer may have one within limits. A layer with rate 0 and no bursts
    // would emit nothing, so the layer as a whole is blamed. As for size, 2e999 is beyond a
    // double, whereas 1e39 fits a double but not a float, whose limit is about 3.4e38.
    const Case cases[] = {
        {R"({"layers": [{"bursts": [{"count": 3}]}]})", "type"},
        {Effect("Boom"), "type"},
        {Effect("Explosion").replace(1, 0, R"("poolSize": 0, )"), "poolSize"},
        {R"({"type": "Explosion", "layers": []})", "layers"},
        {Effect("Explosion", R"("lifetime": [1, 0.5])"), "layers[0].lifetime"},
        {Effect("Explosion", R"("lifetime": 0)"), "layers[0].lifetime"},
        {Effect("Explosion", R"("size": [1, "big"])"), "layers[0].size"},
        {Effect("Explosion", R"("color": "#12345")"), "layers[0].color"},
        {Effect("Explosion", R"("color2": "#GG0000")"), "layers[0].color2"},
        {Effect("Explosion", R"("blend": "Glow")"), "layers[0].blend"},
        {Effect("Explosion", R"("shape": "Box")"), "layers[0].shape"},
        {Effect("Explosion", R"("coneAngle": 90)"), "layers[0].coneAngle"},
        {Effect("Explosion", R"("position": [0, 1, 0])"), "layers[0].position"},
        {Effect("Explosion", R"("rotation": [0, 1])"), "layers[0].rotation"},
        {Effect("Explosion", R"("sise": 2)"), "layers[0].sise"},
        {Effect("Explosion", R"("drag": -1)"), "layers[0].drag"},
        {R"({"type": "Explosion", "layers": [{"rate": 0}]})", "layers[0]"},
        {R"({"type": "Explosion", "layers": [{"bursts": [{"count": 0}]}]})",
         "layers[0].bursts[0].count"},
        {Effect("Explosion").replace(1, 0, R"("pool": 2, )"), "pool"},
        {"{\"type\": \"Explosion\",", ""},
        // Regression: numbers a double cannot hold stopped start-up with the JSON library's
        // bare message, and unbounded values were accepted, then hung the game (a looping cycle
        // of 1e-30 s), overflowed a cast (a rate of 1e12) or asked for gigabytes.
        {Effect("Explosion", R"("endSize": 2e999)"), "layers[0].endSize"},
        {Effect("Explosion", R"("size": [1, -2e999])"), "layers[0].size[1]"},
        {Effect("Explosion", R"("speed": 1e39)"), "layers[0].speed"},
        {Effect("Explosion", R"("gravity": 1e39)"), "layers[0].gravity"},
        {Effect("Explosion", R"("duration": 1e-30, "looping": true)"), "layers[0].duration"},
        {Effect("Explosion", R"("rate": 1e12)"), "layers[0].rate"},
        {Effect("Explosion", R"("maxParticles": 2000000000)"), "layers[0].maxParticles"},
        {R"({"type": "Explosion", "layers": [{"bursts": [{"count": 2000000000}]}]})",
         "layers[0].bursts[0].count"},
        {R"({"type": "Explosion", "layers": [{"bursts": [{"count": 1, "time": 1e30}]}]})",
         "layers[0].bursts[0].time"},
        {Effect("Explosion").replace(1, 0, R"("poolSize": 100000, )"), "poolSize"},
        {Effect("Explosion", R"("sortingOrder": 2000000000)"), "layers[0].sortingOrder"},
        {Effect("Explosion", R"("radius": 1e30)"), "layers[0].radius"},
        {Effect("Explosion", R"("lifetime": 1e30)"), "layers[0].lifetime"},
        {R"({"type": "Explosion", "layers": [{"rate": 1}, {"rate": 1, "position": [0, 1e20, 0]}]})",
         "layers[1].position"},
    };
    for (const Case& c : cases) {
        // The offending text is added to any failure inside the round, since the cases share the
        // same assertions.
        SCOPED_TRACE(c.text);
        auto effect = EffectLibrary::Parse(c.text, "effects/Bad.json");
        ASSERT_FALSE(effect);
        EXPECT_EQ(effect.Error().File(), "effects/Bad.json");
        EXPECT_EQ(effect.Error().Field(), c.field);
        const std::string message = effect.Error().what();
        // The message has to carry the file and the field as well, because a reader of the log
        // sees just that text.
        EXPECT_NE(message.find("effects/Bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
}

TEST_F(Effects, LoadingAFolderPutsTheSplashFirstAndBuildsNothingWhenAFileIsBad) {
    // By name A comes before B, yet B is expected first because it holds the splash. The text file
    // is passed over, so two entries remain.
    Write("A.json", Effect("Explosion"));
    Write("B.json", Effect("PlayerBallExplosion", R"("splash": true)"));
    Write("notes.txt", "not an effect");
    auto entries = EffectLibrary::Load(folder);
    ASSERT_TRUE(entries) << entries.Error().what();
    ASSERT_EQ(entries.Value().size(), 2u);
    EXPECT_EQ(entries.Value()[0].Type(), EVFXType::PlayerBallExplosion);
    EXPECT_EQ(entries.Value()[0].Prefab(), engine::Resources::Load("Effects/B"));
    EXPECT_EQ(entries.Value()[1].Type(), EVFXType::Explosion);

    // The speed range runs from 2 down to 1, which makes this file invalid. D is valid and new: A
    // and B already have templates from the first load, so D is the one that shows whether the
    // failed load built anything.
    Write("C.json", Effect("EnemieHit", R"("speed": [2, 1])"));
    Write("D.json", Effect("PlayerHit"));
    auto bad = EffectLibrary::Load(folder);
    ASSERT_FALSE(bad);
    // Paths in errors use forward slashes on each platform, so the expected path is converted the
    // same way.
    EXPECT_EQ(bad.Error().File(), (folder / "C.json").generic_string());
    EXPECT_EQ(bad.Error().Field(), "layers[0].speed");
    EXPECT_EQ(engine::Resources::Load("Effects/D"), nullptr) << "nothing built from a bad folder";
}

TEST_F(Effects, AFolderMayHoldEachKindAndTheSplashOnlyOnce) {
    struct Case {
        std::string second;
        std::string field;
    };
    // The first file is an Explosion with the splash. The first case repeats its kind without a
    // splash, and the second takes another kind but claims a second splash, so each breaks one of
    // the two rules.
    const Case cases[] = {
        {Effect("Explosion"), "type"},
        {Effect("PlayerHit", R"("splash": true)"), "layers[0].splash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Both files are written anew each round, replacing those of the round before.
        Write("A.json", Effect("Explosion", R"("splash": true)"));
        Write("B.json", c.second);
        auto entries = EffectLibrary::Load(folder);
        ASSERT_FALSE(entries);
        // The later file gets the blame, while the message also names A.json, so that both sides
        // of the clash can be found.
        EXPECT_EQ(entries.Error().File(), (folder / "B.json").generic_string());
        EXPECT_EQ(entries.Error().Field(), c.field);
        EXPECT_NE(std::string(entries.Error().what()).find("A.json"), std::string::npos);
    }
}

TEST_F(Effects, AnEmptyOrMissingFolderIsAnError) {
    // The first folder exists but is empty, as SetUp creates it without files. With no file to
    // blame, the error carries the folder's own path.
    for (const auto& where : {folder, folder / "missing"}) {
        auto entries = EffectLibrary::Load(where);
        ASSERT_FALSE(entries);
        EXPECT_EQ(entries.Error().File(), where.generic_string());
    }
}

}  // namespace

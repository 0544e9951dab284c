// The settings panel of the real game scene, pressed through the input layer as a finger would.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/HapticSystem.h"
#include "game/framework/SettingsPanelSystem.h"
#include "game/framework/SoundSystem.h"
#include "game/scene/GameScene.h"
#include "game/scene/SettingsSwitchLook.h"
#include "tests/GameSceneHarness.h"
#include "tests/game_scene/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Velkor::Bootstrap;

class SettingsTest : public testing::Test {
protected:
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }

    // One launch of the game over the same data folder: the scene with silent audio.
    std::unique_ptr<engine::Engine> Launch() {
        engine::EngineConfig config;
        config.dataFolder = folder;
        auto e = std::make_unique<engine::Engine>(config);
        e->Module<engine::AudioModule>();
        BootGameScene(*e, GameSceneBoot().Finger(finger));
        return e;
    }
    // Presses and releases the middle of `target` as a finger would.
    /// The switch shows its off look: the grey button with the bar across its icon.
    static bool LooksOff(const engine::Component* button) {
        const auto* look = button->GetComponent<Velkor::Screens::SettingsSwitchLook>();
        return look && look->ShowsOff() && look->slash->ActiveSelf() &&
               look->face->Color() == look->offFace;
    }
    void Tap(engine::Engine& e, const engine::Component* target) {
        ASSERT_NE(target, nullptr);
        glm::vec2 min, max;
        target->GetComponent<engine::ui::RectTransform>()->WorldBounds(min, max);
        const glm::vec2 middle = (min + max) * 0.5f;
        const auto now = e.GetClock().FrameCount();
        finger->Press(now + 1, middle).Release(now + 2, middle);
        e.RunFrames(4);
    }
    static std::string Playing(engine::Engine& e) {
        std::string names;
        for (const auto& voice : e.Module<engine::AudioModule>().GetMixer().Voices())
            if (voice.clip) names += voice.clip->name + " ";
        return names;
    }
    static std::shared_ptr<Velkor::GameData> Level() {
        return Bootstrap::CurrentRecord<Velkor::GameData>();
    }
    std::string StoredRecord() const { return engine::PrefsStore(folder).GetString("saveKey"); }

    const fs::path folder = TempFolderForThisTest("settings");
    std::shared_ptr<engine::ScriptedInputSource> finger =
        std::make_shared<engine::ScriptedInputSource>();
    engine::LogCapture log;
};

// The gear opens the panel over the drawing (nothing can be drawn meanwhile) with a tap's
// sound; the sound switch is saved at once; OK closes the panel and gives drawing back.
// The next launch reads the switch from the record.
TEST_F(SettingsTest, TheSoundSwitchIsSavedAndTheNextLaunchReadsIt) {
    {
        auto e = Launch();
        auto* panel = Bootstrap::GetSystem<Velkor::SettingsPanelSystem>();
        ASSERT_NE(panel, nullptr);
        ASSERT_FALSE(panel->IsOpen());
        Tap(*e, panel->_openButton.get());
        ASSERT_TRUE(panel->IsOpen());
        EXPECT_THAT(Playing(*e), HasSubstr("tap"));
        ASSERT_NE(Level(), nullptr);
        EXPECT_FALSE(Level()->Drawing.CanDraw());
        auto* sound = Velkor::SoundSystem::Instance();
        ASSERT_NE(sound, nullptr);
        EXPECT_FALSE(LooksOff(sound->_soundButton.get()));
        Tap(*e, sound->_soundButton.get());
        EXPECT_THAT(StoredRecord(), HasSubstr(R"("useSound":false)"));
        EXPECT_EQ(sound->_soundImage->Color(), glm::vec4(0.5f));
        // Regression: off was only a fainter icon on the same bright button.
        EXPECT_TRUE(LooksOff(sound->_soundButton.get()));
        EXPECT_EQ(Playing(*e), "") << "switched off, the game is silent";
        Tap(*e, Velkor::HapticSystem::Instance()->_hapticButton.get());
        EXPECT_THAT(StoredRecord(), HasSubstr(R"("useHaptic":false)"));
        Tap(*e, panel->_closeButton.get());
        EXPECT_FALSE(panel->IsOpen());
        EXPECT_TRUE(Level()->Drawing.CanDraw());
    }
    auto e = Launch();
    EXPECT_EQ(Velkor::SoundSystem::Instance()->_soundImage->Color(), glm::vec4(0.5f));
    EXPECT_EQ(Velkor::HapticSystem::Instance()->_hapticImage->Color(), glm::vec4(0.5f));
    Tap(*e, Bootstrap::GetSystem<Velkor::SettingsPanelSystem>()->_openButton.get());
    EXPECT_TRUE(LooksOff(Velkor::HapticSystem::Instance()->_hapticButton.get()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace

/*
 * Checks that vibration calls reach the platform as the right patterns, and that the player's
 * switch silences them, dims the icon and is saved. A recording backend replaces the real one, and
 * the fixture hands the player record to the system before OnInit. Each test therefore sets up the
 * record or the button first, calls OnInit, and then looks at the patterns, the icon colour and
 * the number of saves.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/platform/Haptics.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/HapticSystem.h"

using engine::HapticPattern;
using Velkor::HapticSystem;

namespace {

struct RecordingHaptics : engine::HapticsBackend {
    std::vector<HapticPattern>* played;
    // The list belongs to the fixture and is only pointed to, so it has to outlive this backend.
    explicit RecordingHaptics(std::vector<HapticPattern>* p) : played(p) {}
    void Play(HapticPattern pattern) override { played->push_back(pattern); }
};

class Haptic : public ::testing::Test {
protected:
    std::vector<HapticPattern> played;
    engine::Engine engine;
    std::shared_ptr<Velkor::PlayerData> player = std::make_shared<Velkor::PlayerData>();
    HapticSystem* haptics = nullptr;
    engine::ui::Image* icon = nullptr;
    int saves = 0;

    void SetUp() override {
        engine::Haptics::SetBackend(std::make_unique<RecordingHaptics>(&played));
        // The save event is static and shared by all tests, so it is cleared before use and again
        // in TearDown. A handler left behind would hold a pointer to a destroyed fixture.
        Velkor::Bootstrap::OnSaveEvent.Clear();
        Velkor::Bootstrap::OnSaveEvent.Add([this] { ++saves; });
        engine::GameObject* go = engine::GameObject::Create("Haptics");
        icon = go->AddComponent<engine::ui::Image>();
        haptics = go->AddComponent<HapticSystem>();
        haptics->_hapticImage = icon;
        haptics->CollectSlots().Offer(player);
    }
    void TearDown() override {
        engine::Haptics::SetBackend(nullptr);
        Velkor::Bootstrap::OnSaveEvent.Clear();
    }
    void CallAll() {
        haptics->Vibrate();
        haptics->VibrateShort();
        haptics->VibrateSuccess();
        haptics->VibrateFail();
    }
};

TEST_F(Haptic, EachCallPlaysItsPatternWhileTheSwitchIsOn) {
    haptics->OnInit();
    CallAll();
    // Two calls map to patterns of another name: the short one plays Selection and the failing one
    // plays Warning.
    EXPECT_EQ(played, (std::vector<HapticPattern>{HapticPattern::Vibrate, HapticPattern::Selection,
                                                  HapticPattern::Success, HapticPattern::Warning}));
    EXPECT_EQ(icon->Color(), glm::vec4(1.0f));
    EXPECT_EQ(HapticSystem::Instance(), haptics);
}

TEST_F(Haptic, WithTheSwitchOffNothingVibratesAndTheIconIsHalfGreyAndHalfClear) {
    player->useHaptic = false;
    haptics->OnInit();
    CallAll();
    EXPECT_TRUE(played.empty());
    // All four channels are halved, the alpha included.
    EXPECT_EQ(icon->Color(), glm::vec4(0.5f));
}

TEST_F(Haptic, TheSettingsButtonFlipsTheSwitchAndSavesAtOnce) {
    auto* button = haptics->gameObject()->AddComponent<engine::ui::Button>();
    // The button is set before OnInit, so that it is already wired when the click is invoked.
    haptics->_hapticButton = button;
    haptics->OnInit();
    button->onClick().Invoke();
    EXPECT_FALSE(player->useHaptic);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(icon->Color(), glm::vec4(0.5f));
    haptics->VibrateShort();
    EXPECT_TRUE(played.empty());
}

}  // namespace

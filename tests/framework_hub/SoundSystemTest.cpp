#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/core/Api.h"
#include "engine/ui/PointerEventData.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/framework/SoundCuesSystem.h"
#include "game/framework/SoundSystem.h"

using Velkor::ESound;
using Velkor::EventManager;
using Velkor::SoundSystem;

namespace {

// Every sound a short clip named after it; the shot may start again only 0.1 s after the last.
std::shared_ptr<Velkor::SoundBank> NamedSounds() {
    auto bank = std::make_shared<Velkor::SoundBank>();
    for (std::size_t i = 0; i < Velkor::kSoundCount; ++i) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = std::string(Velkor::kSoundNames[i]);
        clip->samples.assign(100000, 0.1f);
        bank->Set(static_cast<ESound>(i), {clip, 0.5f, i == 2 ? 0.1f : 0.0f});
    }
    return bank;
}

// The sound service and its cues on a hub, over an engine whose audio has no device.
class Sound : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::AudioModule& audio = engine.Module<engine::AudioModule>();
    std::shared_ptr<Velkor::PlayerData> player = std::make_shared<Velkor::PlayerData>();
    std::shared_ptr<Velkor::GameData> level = std::make_shared<Velkor::GameData>();
    SoundSystem* sound = nullptr;
    Velkor::SoundCuesSystem* cues = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Button* soundButton = nullptr;
    int saves = 0;

    void SetUp() override {
        Velkor::Bootstrap::OnSaveEvent.Clear();
        Velkor::Bootstrap::OnSaveEvent.Add([this] { ++saves; });
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        engine::GameObject* go = engine::GameObject::Create("Sound");
        icon = go->AddComponent<engine::ui::Image>();
        soundButton = engine::GameObject::Create("Switch")->AddComponent<engine::ui::Button>();
        sound = go->AddComponent<SoundSystem>();
        sound->_soundImage = icon;
        sound->_soundButton = soundButton;
        sound->sounds = NamedSounds();
        cues = engine::GameObject::Create("Cues")->AddComponent<Velkor::SoundCuesSystem>();
        for (Velkor::GameSystem* system :
             {static_cast<Velkor::GameSystem*>(sound), static_cast<Velkor::GameSystem*>(cues)}) {
            system->CollectSlots().Offer(player);
            system->CollectSlots().Offer(level);
        }
    }
    void TearDown() override { Velkor::Bootstrap::OnSaveEvent.Clear(); }

    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (const auto& voice : audio.GetMixer().Voices())
            if (voice.clip) names.push_back(voice.clip->name);
        return names;
    }
    static void Click(engine::ui::Button& button) {
        engine::ui::PointerEventData press;
        button.OnPointerClick(press);
    }
};

// Each moment of the game starts its own sound, once; filling the ball pool before anything is
// drawn raises the ball event too and stays silent.
TEST_F(Sound, EachMomentOfTheGamePlaysItsSound) {
    sound->OnInit();
    cues->OnInit();
    EventManager& hub = *EventManager::Instance();
    auto* anyButton = engine::GameObject::Create("Any")->AddComponent<engine::ui::Button>();
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"the pool filled", [&] { hub.SpawnBall(); }, {}},
        {"a ball placed",
         [&] {
             level->usedBallsCount = 1;
             hub.SpawnBall();
         },
         {"ballPlaced"}},
        {"a detail attached", [&] { hub.ItemAdded(nullptr); }, {"detailAttached"}},
        {"a shot", [&] { hub.GunFired(1); }, {"shot"}},
        {"a ball broken", [&] { hub.CheckBalls(1, glm::vec3(0)); }, {"ballPop"}},
        {"a pilot hit", [&] { hub.ActivateCollisionWithCharacter(0); }, {"pilotHit"}},
        {"coins arrived", [&] { hub.CoinsArrived(); }, {"coins"}},
        {"a win",
         [&] {
             level->win = true;
             hub.PreparingToResult();
         },
         {"win"}},
        {"a loss",
         [&] {
             level->win = false;
             hub.PreparingToResult();
         },
         {"lose"}},
        {"a button pressed", [&] { Click(*anyButton); }, {"tap"}},
    };
    for (const Case& c : cases) {
        audio.StopAll();
        c.raise();
        EXPECT_EQ(Playing(), c.heard) << c.what;
    }
    // Once its object is gone, no cue is left listening to the buttons of later scenes.
    engine::DestroyImmediate(cues->gameObject());
    audio.StopAll();
    Click(*anyButton);
    EXPECT_TRUE(Playing().empty());
    sound->Play(ESound::Tap);
    EXPECT_EQ(Playing(), std::vector<std::string>{"tap"}) << "the service itself still plays";
}

// The switch flips the player's choice, saves at once, dims its icon as vibration's does, and
// silences what is still sounding; switched off, nothing plays, and on again, sounds come back.
TEST_F(Sound, TheSwitchSilencesTheGameAndIsSavedAtOnce) {
    sound->OnInit();
    EXPECT_EQ(icon->Color(), glm::vec4(1.0f));
    sound->Play(ESound::Win);
    Click(*soundButton);
    EXPECT_FALSE(player->useSound);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(icon->Color(), glm::vec4(0.5f));
    EXPECT_TRUE(Playing().empty()) << "the jingle stops with the switch";
    sound->Play(ESound::Tap);
    EXPECT_TRUE(Playing().empty());
    Click(*soundButton);
    EXPECT_TRUE(player->useSound);
    EXPECT_EQ(saves, 2);
    sound->Play(ESound::Tap);
    EXPECT_EQ(Playing(), std::vector<std::string>{"tap"});
}

// A record saved with the sound off starts silent, its icon dimmed.
TEST_F(Sound, ARecordWithTheSoundOffStartsSilent) {
    player->useSound = false;
    sound->OnInit();
    EXPECT_EQ(icon->Color(), glm::vec4(0.5f));
    sound->Play(ESound::Shot);
    EXPECT_TRUE(Playing().empty());
}

// Many guns fire in one frame: a sound with a least gap starts once, and again only when the gap
// has passed; sounds without one start every time.
TEST_F(Sound, ASoundWithALeastGapStartsAgainOnlyAfterIt) {
    sound->OnInit();
    sound->Play(ESound::Shot);
    sound->Play(ESound::Shot);
    sound->Play(ESound::Tap);
    sound->Play(ESound::Tap);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"shot", "tap", "tap"}));
    engine.RunFrames(3);  // 0.05 s of the simulated clock
    sound->Play(ESound::Shot);
    EXPECT_EQ(Playing().size(), 3u);
    engine.RunFrames(4);
    sound->Play(ESound::Shot);
    EXPECT_EQ(Playing().size(), 4u);
}

}  // namespace

// A level the bot plays headless is recorded at the input layer and played again in a new
// engine from the file alone: the replay ends in the very state of the recorded run, a window
// resized during it included, and the state hash tells a run whose input differed by one pixel
// from it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/input/RecordingInputSource.h"
#include "engine/input/ReplayFile.h"
#include "engine/input/ReplayInputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/MediationSdk.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/AutoplayLevels.h"
#include "game/scene/GameScene.h"
#include "game/scene/StateHash.h"

namespace {

using Velkor::AutoplayBot;
using Velkor::AutoplayLevels;

constexpr std::uint64_t kSeed = 5;
constexpr std::int64_t kStart = 1766563695;  // the calendar of both runs

// The headless game scene as the program runs it, with its input from `source`.
struct GameRun {
    engine::Engine engine;
    engine::LogCapture log;

    explicit GameRun(const engine::InputRecording& from)
        : engine([&] {
              engine::EngineConfig config;
              config.seed = from.seed;
              config.startTime = from.startTime;
              return config;
          }()) {
        engine::Screen::SetSize(from.screenWidth, from.screenHeight);
        engine.Module<engine::ui::UiSystem>().SetScreenSize(from.screenWidth, from.screenHeight);
        engine.Module<engine::InputModule>().FeedUi(engine.Module<engine::ui::UiEventSystem>());
        engine.InstallModule(std::make_unique<Orvane::MediationSdk>(Orvane::EAdsPolicy::Watch));
        for (const auto& [key, value] : from.preferences) engine.GetPrefs().SetString(key, value);
    }
    void Load(std::shared_ptr<engine::InputSource> source) {
        engine.Module<engine::InputModule>().SetSource(std::move(source));
        Velkor::RegisterGameScene(engine.Scenes(), 0, GAME_ASSETS_DIR);
        engine.LoadSceneNow(0);
    }
    std::uint64_t Hash() { return Velkor::StateHash::Of(engine.GetScene()); }
    // What the window does when the player resizes it: the screen and the UI take the new size.
    void ResizeWindow(int width, int height) {
        engine::Screen::SetSize(width, height);
        engine.Module<engine::ui::UiSystem>().SetScreenSize(width, height);
    }
    // As the program replays: the frame takes the recorded size exactly, and each new one.
    void ReplayFrameSize(int width, int height) {
        engine::Screen::FixFrame(width, height);
        engine.Module<engine::ui::UiSystem>().SetScreenSize(width, height);
    }
    /// The state hash after replaying up to frame `until` (the recording's end by default).
    std::uint64_t Replay(const engine::InputRecording& recording, std::uint64_t until = 0) {
        ReplayFrameSize(recording.screenWidth, recording.screenHeight);
        Load(std::make_shared<engine::ReplayInputSource>(
            recording.events, recording.resizes,
            [this](int width, int height) { ReplayFrameSize(width, height); }));
        const std::uint64_t end = until ? until : recording.endFrame;
        while (engine.GetClock().FrameCount() < end) engine.Frame();
        return Hash();
    }
};

class Replay : public testing::Test {
protected:
    void SetUp() override {
        file_ = std::filesystem::temp_directory_path() /
                ("replay_test_" + std::to_string(::getpid()) + ".txt");
    }
    void TearDown() override {
        std::filesystem::remove(file_);
        engine::Screen::FixFrame(0, 0);
        engine::Screen::SetSize(540, 960);
    }

    // Records one level of the bot, from the drawing to the outcome and the result panels'
    // first seconds, the window resized as `resize` says if given; the file's text.
    engine::InputRecording RecordOneLevel(std::optional<engine::RecordedResize> resize = {}) {
        engine::InputRecording start;
        start.version = "test";
        start.seed = kSeed;
        start.startTime = kStart;
        // A player with progress: the record the level is chosen from comes with the file.
        start.preferences = {{"saveKey", "{\"completedLevelCount\":2}"}};
        GameRun run(start);
        auto& levels = run.engine.InstallModule(
            std::make_unique<AutoplayLevels>(1, 120.0, AutoplayLevels::Report{}));
        std::string error;
        auto recorder = engine::RecordingInputSource::Open(
            file_, start, std::make_shared<AutoplayBot>(AutoplayBot::WholeLevels()), error);
        EXPECT_TRUE(recorder) << error;
        if (!recorder) return start;
        recorder->FollowFrameSize([] {
            return glm::ivec2{engine::Screen::Width(), engine::Screen::Height()};
        });
        run.Load(recorder);
        decidedFrame_ = 0;
        while (!levels.Finished()) {
            if (!decidedFrame_ && !levels.Levels().empty())
                decidedFrame_ = run.engine.GetClock().FrameCount();
            // Between frames, where the window's events are handled.
            if (resize && run.engine.GetClock().FrameCount() + 1 == resize->frame)
                run.ResizeWindow(resize->width, resize->height);
            run.engine.Frame();
        }
        // On into the result panels, where the bot presses buttons.
        run.engine.RunFrames(240);
        EXPECT_NE(levels.Levels().front().outcome, "unfinished");
        EXPECT_TRUE(recorder->Finish(run.engine.GetClock().FrameCount(), run.Hash()));
        EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0);
        engine::ReplayFile::Result read = engine::ReplayFile::Read(file_);
        EXPECT_TRUE(read.recording) << read.error;
        return read.recording.value_or(start);
    }

    std::filesystem::path file_;
    std::uint64_t decidedFrame_ = 0;  // the recorded run's frame when its level was decided
};

TEST_F(Replay, ABotLevelPlaysAgainFromItsFileToTheSameStateHash) {
    const engine::InputRecording recorded = RecordOneLevel();
    ASSERT_TRUE(recorded.hash);
    ASSERT_GT(recorded.events.size(), 100u);
    EXPECT_EQ(recorded.preferences.at("saveKey"), "{\"completedLevelCount\":2}");

    EXPECT_EQ(GameRun(recorded).Replay(recorded), *recorded.hash);

    // The hash sees a difference: the same run with its first stroke one pixel higher, compared
    // as the level is decided, while the fight's bodies are still there (a fight that ends at the
    // same frame with the same rewards leaves the next level's scene alike).
    ASSERT_GT(decidedFrame_, 0u);
    engine::InputRecording nudged = recorded;
    for (size_t i = 0; i < nudged.events.size() && i < 40; ++i)
        nudged.events[i].event.position.y += 1.0f;
    const std::uint64_t original = GameRun(recorded).Replay(recorded, decidedFrame_);
    EXPECT_NE(GameRun(nudged).Replay(nudged, decidedFrame_), original);
}

// The window is resized while the bot draws, to another shape: the drawing, the buttons and so
// where each tap lands move with it. The replay resizes at the same frame and ends in the same
// state; without the resize the same taps make another run.
TEST_F(Replay, ARunWithAResizedWindowPlaysAgainToTheSameStateHash) {
    const engine::RecordedResize resize{120, 600, 1000};
    const engine::InputRecording recorded = RecordOneLevel(resize);
    ASSERT_TRUE(recorded.hash);
    ASSERT_EQ(recorded.resizes.size(), 1u);
    EXPECT_EQ(recorded.resizes[0].frame, resize.frame);
    EXPECT_EQ(recorded.resizes[0].width, resize.width);
    EXPECT_EQ(recorded.resizes[0].height, resize.height);

    EXPECT_EQ(GameRun(recorded).Replay(recorded), *recorded.hash);

    engine::InputRecording unresized = recorded;
    unresized.resizes.clear();
    EXPECT_NE(GameRun(unresized).Replay(unresized), *recorded.hash);
}

}  // namespace

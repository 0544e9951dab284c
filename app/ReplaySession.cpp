/*
 * Sets a run up to be recorded or replayed, in three calls that must come in order. Prepare
 * changes the configuration before the engine exists, Start puts the recording or replaying input
 * source into the engine, and Finish reads the final state. They share replay_, filled by Prepare,
 * and recorder_, opened by Start when there is no replay; Finish takes its branches from these
 * two. A run with neither file passes through unchanged.
 */
#include "app/ReplaySession.h"

#include <chrono>
#include <cstdio>

#include "engine/input/InputModule.h"
#include "engine/input/ReplayFile.h"
#include "engine/input/ReplayInputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/scene/StateHash.h"

namespace {

// The game's frame at the recorded size, to the pixel: the layout, and so where each recorded
// tap lands, follow it. In a window the frame keeps that size centred, however the window is.
void ReplayFrameSize(engine::Engine& engine, int width, int height) {
    engine::Screen::FixFrame(width, height);
    engine.Module<engine::ui::UiSystem>().SetScreenSize(width, height);
}

}  // namespace

// For a replay, both checks come before the first change to app, config or options, so an exit
// code leaves them as they were.
std::optional<int> ReplaySession::Prepare(engine::AppOptions& app, engine::EngineConfig& config,
                                          Options& options) {
    if (!Replaying()) {
        if (recordFile.empty()) return std::nullopt;
        // A start time already given is kept. Otherwise the present second is fixed here, so that
        // Start writes into the file the same time the run uses.
        if (!config.startTime)
            config.startTime = std::chrono::duration_cast<std::chrono::seconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
        app.simulatedClock = true;
        return std::nullopt;
    }
    engine::ReplayFile::Result read = engine::ReplayFile::Read(replayFile);
    if (!read.recording) {
        std::fprintf(stderr, "%s\n", read.error.c_str());
        return 2;
    }
    replay_ = std::move(read.recording);
    if (replay_->version != GAME_VERSION) {
        std::fprintf(stderr,
                     "the replay '%s' was recorded by version %s of the game; this is version "
                     "%s, which cannot play it the same way\n",
                     replayFile.c_str(), replay_->version.c_str(), GAME_VERSION);
        return 2;
    }
    config.seed = replay_->seed;
    config.startTime = replay_->startTime;
    config.dataFolder.clear();
    app.simulatedClock = true;
    app.frames = static_cast<int>(replay_->endFrame);
    // The recorded length takes the place of the caller's stop condition, which could end the run
    // at another frame.
    app.stopWhen = nullptr;
    // Pointer positions are pixels of the game's frame: it must have the recorded size.
    app.window.width = replay_->screenWidth;
    app.window.height = replay_->screenHeight;
    // Without a window nothing else would give the screen the recorded size.
    if (app.headless) engine::Screen::SetSize(replay_->screenWidth, replay_->screenHeight);
    // Replaces the caller's map as a whole; the caller then takes its scene and ads policy from
    // it.
    options = replay_->options;
    return std::nullopt;
}

std::optional<int> ReplaySession::Start(engine::Engine& engine, const Options& options) {
    auto& input = engine.Module<engine::InputModule>();
    if (replay_) {
        // Other keys are not cleared here, so the store must hold nothing else for the replay to
        // begin from the recorded state. Prepare emptied the data folder's path before the engine
        // was made.
        for (const auto& [key, value] : replay_->preferences)
            engine.GetPrefs().SetString(key, value);
        ReplayFrameSize(engine, replay_->screenWidth, replay_->screenHeight);
        // The callback keeps a reference to the engine, so the source must not play events once
        // the engine is gone.
        input.SetSource(std::make_shared<engine::ReplayInputSource>(
            replay_->events, replay_->resizes,
            [&engine](int width, int height) { ReplayFrameSize(engine, width, height); }));
        return std::nullopt;
    }
    if (recordFile.empty()) return std::nullopt;
    engine::InputRecording start;
    start.version = GAME_VERSION;
    start.seed = engine.Config().seed;
    start.screenWidth = engine::Screen::Width();
    start.screenHeight = engine::Screen::Height();
    // Prepare has fixed the time of a recorded run; 0 is just the fallback.
    start.startTime = engine.Config().startTime.value_or(0);
    start.options = options;
    // Taken before the scene loads and can change them: these are the values a replay puts back.
    start.preferences = engine.GetPrefs().Values();
    std::string error;
    // Wraps the source in place at this moment, so the bot must be set before. A source set later
    // would replace the recorder, and its events would not reach the file.
    recorder_ = engine::RecordingInputSource::Open(recordFile, start, input.SharedSource(), error);
    if (!recorder_) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // A resized window changes the layout: the replay must resize at the same frame.
    recorder_->FollowFrameSize([] {
        return glm::ivec2{engine::Screen::Width(), engine::Screen::Height()};
    });
    // Shared with recorder_, which Finish needs after the last frame.
    input.SetSource(recorder_);
    return std::nullopt;
}

int ReplaySession::Finish(engine::Engine& engine) {
    // The hash walks every body and record: only when it is printed, recorded or checked.
    if (!printHash && !recorder_ && !replay_) return 0;
    // Computed once, so that the printed, recorded and compared values are the same.
    const std::uint64_t hash = Velkor::StateHash::Of(engine.GetScene());
    const std::uint64_t frames = engine.GetClock().FrameCount();
    if (printHash) std::printf("state hash %s\n", engine::ReplayFile::HashText(hash).c_str());
    int code = 0;
    if (recorder_ && !recorder_->Finish(frames, hash)) {
        std::fprintf(stderr, "%s\n", recorder_->Error().c_str());
        code = 1;
    }
    if (recorder_ && code == 0)
        std::printf("recorded %llu frames to %s\n", static_cast<unsigned long long>(frames),
                    recordFile.c_str());
    // A run stopped early is in another state by nature, so its hash is not compared: at frame 200
    // of 600 this prints the notice and leaves the code at 0. A recording without a hash is not
    // compared either.
    if (replay_ && frames < replay_->endFrame) {
        std::printf("the replay was stopped at frame %llu of %llu\n",
                    static_cast<unsigned long long>(frames),
                    static_cast<unsigned long long>(replay_->endFrame));
    } else if (replay_ && replay_->hash) {
        if (*replay_->hash != hash) {
            std::fprintf(stderr,
                         "the replay ended in another state than the recorded run: hash %s, "
                         "recorded %s\n",
                         engine::ReplayFile::HashText(hash).c_str(),
                         engine::ReplayFile::HashText(*replay_->hash).c_str());
            code = 1;
        } else {
            std::printf("the replay ended in the recorded state\n");
        }
    }
    return code;
}

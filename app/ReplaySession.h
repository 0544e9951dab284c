#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputRecording.h"
#include "engine/input/RecordingInputSource.h"
#include "engine/platform/Application.h"

/// `--record`, `--replay` and `--hash` of one run. A recorded run and a replay both run on the
/// simulated clock with a fixed calendar start, so that the same file gives the same game; a
/// replay keeps the player's data in memory (it starts from the record stored in the file and
/// never touches the real save) and checks at its end that it reached the recorded state. A
/// recording follows the window's resizes; a replay plays them at their frames.
class ReplaySession {
public:
    /// The program's options that change a run, by name (what `option` lines hold).
    using Options = std::map<std::string, std::string>;

    std::string recordFile;
    std::string replayFile;
    bool printHash = false;

    bool Replaying() const { return !replayFile.empty(); }
    /// Before the application exists: reads the replay and takes its seed, screen, calendar and
    /// length into the run (its options into `options`), or fixes the calendar of a recording.
    /// An exit code when the run must not start (the message is printed).
    std::optional<int> Prepare(engine::AppOptions& app, engine::EngineConfig& config,
                               Options& options);
    /// Once the input source of the run is in place and before the scene loads: starts the
    /// recording around that source with `options`, or puts the replay's record and events in.
    std::optional<int> Start(engine::Engine& engine, const Options& options);
    /// After the run: ends the recording, prints the state hash, compares it in a replay. The
    /// exit code: 0, or 1 when the recording could not be written or the replay went elsewhere.
    int Finish(engine::Engine& engine);

private:
    std::optional<engine::InputRecording> replay_;
    std::shared_ptr<engine::RecordingInputSource> recorder_;
};

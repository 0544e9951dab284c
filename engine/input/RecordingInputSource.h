#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/InputRecording.h"
#include "engine/input/InputSource.h"

namespace engine {

/// Passes on the events of another source (the window, the bot) and writes each one, with its
/// frame, to a replay file as it goes, so that what a run received survives even a crash.
class RecordingInputSource : public InputSource {
public:
    /// Writes the header of `start` (its events and end are not used) to `file` and records
    /// what `inner` gives from then on; null and `error` set when the file cannot be written.
    static std::shared_ptr<RecordingInputSource> Open(const std::filesystem::path& file,
                                                      const InputRecording& start,
                                                      std::shared_ptr<InputSource> inner,
                                                      std::string& error);

    std::vector<PointerEvent> Collect(std::uint64_t frame) override;
    /// Writes the end line; false (and Error() set) when any write of the file failed.
    bool Finish(std::uint64_t endFrame, std::optional<std::uint64_t> hash);
    const std::string& Error() const { return error_; }
    const std::shared_ptr<InputSource>& Inner() const { return inner_; }

private:
    RecordingInputSource() = default;
    bool Check();

    std::filesystem::path file_;
    std::ofstream out_;
    std::shared_ptr<InputSource> inner_;
    std::string error_;
};

}  // namespace engine

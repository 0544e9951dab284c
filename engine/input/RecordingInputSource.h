#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/InputRecording.h"
#include "engine/input/InputSource.h"

namespace engine {

/// Passes on the events of another source (the window, the bot) and writes each one, with its
/// frame, to a replay file as it goes, so that what a run received survives even a crash. Given
/// the size of the game's frame, it also writes each new size at the frame it first holds for.
class RecordingInputSource : public InputSource {
public:
    /// Writes the header of `start` (its events and end are not used) to `file` and records
    /// what `inner` gives from then on; null and `error` set when the file cannot be written.
    static std::shared_ptr<RecordingInputSource> Open(const std::filesystem::path& file,
                                                      const InputRecording& start,
                                                      std::shared_ptr<InputSource> inner,
                                                      std::string& error);

    /// The size of the game's frame, asked at the start of every frame; a size other than the
    /// last one (at first the size `Open` was given) is recorded as a resize.
    void FollowFrameSize(std::function<glm::ivec2()> frameSize) {
        frameSize_ = std::move(frameSize);
    }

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
    std::function<glm::ivec2()> frameSize_;
    glm::ivec2 lastSize_{0};
    std::string error_;
};

}  // namespace engine

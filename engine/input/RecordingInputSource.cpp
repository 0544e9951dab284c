/*
 * Passes events through unchanged while appending them to a file as text lines. Open writes the
 * header, each Collect adds the lines of its frame, and Finish adds the end line and closes the
 * file. The first failure stays in error_, so it still counts when Finish reports.
 */
#include "engine/input/RecordingInputSource.h"

#include "engine/input/ReplayFile.h"

namespace engine {

std::shared_ptr<RecordingInputSource> RecordingInputSource::Open(const std::filesystem::path& file,
                                                                 const InputRecording& start,
                                                                 std::shared_ptr<InputSource> inner,
                                                                 std::string& error) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<RecordingInputSource> source(new RecordingInputSource());
    source->file_ = file;
    source->inner_ = std::move(inner);
    source->lastSize_ = {start.screenWidth, start.screenHeight};
    source->out_.open(file, std::ios::binary | std::ios::trunc);
    source->out_ << ReplayFile::Header(start);
    // A file that did not open leaves the stream failed, so this one check covers opening and
    // writing.
    if (!source->Check()) {
        error = source->error_;
        return nullptr;
    }
    return source;
}

bool RecordingInputSource::Check() {
    out_.flush();
    if (!out_ && error_.empty())
        error_ = "the recording '" + file_.string() + "' cannot be written";
    return error_.empty();
}

std::vector<PointerEvent> RecordingInputSource::Collect(std::uint64_t frame) {
    // The window's size changes between frames, so the frame about to run is the first to see it.
    bool resized = false;
    if (frameSize_) {
        const glm::ivec2 size = frameSize_();
        if (size != lastSize_) {
            // Written before the events are collected: the reader refuses a resize that follows an
            // event of its own frame.
            out_ << ReplayFile::ResizeLine({frame, size.x, size.y});
            lastSize_ = size;
            resized = true;
        }
    }
    std::vector<PointerEvent> events;
    if (inner_) events = inner_->Collect(frame);
    for (const PointerEvent& e : events) out_ << ReplayFile::EventLine({frame, e});
    // One flush per frame that had something: a crash loses at most the frame it happened in.
    if (resized || !events.empty()) Check();
    return events;
}

bool RecordingInputSource::Finish(std::uint64_t endFrame, std::optional<std::uint64_t> hash) {
    out_ << ReplayFile::EndLine(endFrame, hash);
    const bool ok = Check();
    // Closing can fail too, so the stream is asked once more afterwards.
    out_.close();
    return ok && out_.good();
}

}  // namespace engine

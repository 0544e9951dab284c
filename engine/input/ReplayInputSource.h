#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/input/InputRecording.h"
#include "engine/input/InputSource.h"

namespace engine {

/// Plays recorded events back, each at the frame it was recorded at, in the recorded order; a
/// recorded resize is handed to `resize` at its frame, before that frame's events.
class ReplayInputSource : public InputSource {
public:
    using Resize = std::function<void(int width, int height)>;

    explicit ReplayInputSource(std::vector<RecordedEvent> events,
                               std::vector<RecordedResize> resizes = {}, Resize resize = {})
        : events_(std::move(events)), resizes_(std::move(resizes)), resize_(std::move(resize)) {}

    std::vector<PointerEvent> Collect(std::uint64_t frame) override;
    bool Finished() const { return next_ == events_.size() && nextResize_ == resizes_.size(); }

private:
    std::vector<RecordedEvent> events_;
    std::vector<RecordedResize> resizes_;
    Resize resize_;
    size_t next_ = 0;
    size_t nextResize_ = 0;
};

}  // namespace engine

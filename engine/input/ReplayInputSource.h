#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/InputRecording.h"
#include "engine/input/InputSource.h"

namespace engine {

/// Plays recorded events back, each at the frame it was recorded at, in the recorded order.
class ReplayInputSource : public InputSource {
public:
    explicit ReplayInputSource(std::vector<RecordedEvent> events) : events_(std::move(events)) {}

    std::vector<PointerEvent> Collect(std::uint64_t frame) override;
    bool Finished() const { return next_ == events_.size(); }

private:
    std::vector<RecordedEvent> events_;
    size_t next_ = 0;
};

}  // namespace engine

/*
 * Hands out recorded resizes, then events, up to the asked frame through two forward-only cursors,
 * so both lists must be in frame order.
 */
#include "engine/input/ReplayInputSource.h"

namespace engine {

std::vector<PointerEvent> ReplayInputSource::Collect(std::uint64_t frame) {
    for (; nextResize_ < resizes_.size() && resizes_[nextResize_].frame <= frame; ++nextResize_)
        if (resize_) resize_(resizes_[nextResize_].width, resizes_[nextResize_].height);
    std::vector<PointerEvent> out;
    while (next_ < events_.size() && events_[next_].frame <= frame)
        out.push_back(events_[next_++].event);
    return out;
}

}  // namespace engine

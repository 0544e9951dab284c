/*
 * Frame times gather in one vector that is the current window: an empty vector marks the start of
 * a new one, and flushing prints the summary and empties it.
 */
#include "engine/platform/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void FrameStats::Add(double frameSeconds, double nowSeconds, int drawCalls, long long triangles) {
    if (times_.empty()) windowStart_ = nowSeconds - frameSeconds;
    times_.push_back(frameSeconds);
    drawCalls_ = drawCalls;
    triangles_ = triangles;
    if (nowSeconds - windowStart_ >= period_) Flush();
}

std::string FrameStats::Summary() const {
    if (times_.empty()) return {};
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    char line[200];
    // An even count takes the upper middle: of 4 sorted times, the one at index 2.
    std::snprintf(
        line, sizeof line,
        "frame ms: median %.2f, worst %.2f over %zu frames | draw calls %d | triangles %lld",
        sorted[sorted.size() / 2] * 1000.0, sorted.back() * 1000.0, sorted.size(), drawCalls_,
        triangles_);
    return line;
}

void FrameStats::Flush() {
    if (times_.empty()) return;
    std::printf("%s\n", Summary().c_str());
    std::fflush(stdout);
    times_.clear();
}

}  // namespace engine

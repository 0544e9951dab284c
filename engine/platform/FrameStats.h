#pragma once

#include <string>
#include <vector>

namespace engine {

/// Collects frame times and render figures and prints a line every `period` seconds of the clock
/// on the wall: median and worst frame time, draw calls and triangles of the last frame.
class FrameStats {
public:
    explicit FrameStats(double period = 3.0) : period_(period) {}
    /// Adds one frame that took `frameSeconds` and ended at `nowSeconds` (a steady clock); prints
    /// and starts a new window once `period` seconds have gone since the window's first frame
    /// began. Paced frames (the browser's, a synced swap) spend most of each period waiting.
    void Add(double frameSeconds, double nowSeconds, int drawCalls, long long triangles);
    /// Prints what was collected since the last line, if anything.
    void Flush();
    /// The line that would be printed now.
    std::string Summary() const;

private:
    double period_;
    double windowStart_ = 0.0;  // when the first frame of the window began
    std::vector<double> times_;
    int drawCalls_ = 0;
    long long triangles_ = 0;
};

}  // namespace engine

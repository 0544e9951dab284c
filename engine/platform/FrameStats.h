#pragma once

#include <string>
#include <vector>

namespace engine {

/// Collects frame times and render figures and prints a line every `period` seconds of frames:
/// median and worst frame time, draw calls and triangles of the last frame.
class FrameStats {
public:
    explicit FrameStats(double period = 3.0) : period_(period) {}
    /// Adds one frame; prints and starts a new window once `period` seconds are covered.
    void Add(double frameSeconds, int drawCalls, long long triangles);
    /// Prints what was collected since the last line, if anything.
    void Flush();
    /// The line that would be printed now.
    std::string Summary() const;

private:
    double period_;
    double covered_ = 0.0;
    std::vector<double> times_;
    int drawCalls_ = 0;
    long long triangles_ = 0;
};

}  // namespace engine

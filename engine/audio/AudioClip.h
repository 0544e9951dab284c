#pragma once

#include <string>
#include <vector>

namespace engine {

/// A short mono sound held in memory: float samples from -1 to 1 at `sampleRate` per second.
struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    std::vector<float> samples;

    float Seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                              : 0.0f;
    }
};

}  // namespace engine

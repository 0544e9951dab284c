#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

/// A seedable random source (xoshiro128**) that gives the same numbers on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t NextU32();
    /// Integer in [min, max); `min` when max <= min.
    int Range(int min, int max);
    /// Float in [min, max], both ends included.
    float Range(float min, float max);
    /// Float in [0, 1], both ends included.
    float Value();
    /// A point inside the unit circle, uniform by area.
    glm::vec2 InsideUnitCircle();
    /// A point inside the unit sphere, uniform by volume.
    glm::vec3 InsideUnitSphere();

private:
    std::uint32_t s_[4];
};

/// The current engine's random source, as the game calls it.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
};

}  // namespace engine

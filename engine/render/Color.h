/*
 * Makes a colour a plain glm vector, so it can be scaled, mixed and passed to GL as four floats,
 * and names a few common ones.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine {

/// Linear RGBA, each channel 0..1.
using Color = glm::vec4;

namespace colors {
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
}  // namespace colors

}  // namespace engine

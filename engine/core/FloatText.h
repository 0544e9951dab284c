#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Floats as text with the fewest digits that read back as the same number, the same on every
/// build: std::to_chars where the C++ library has it for floats, and an equivalent where it
/// does not (the browser's), so that saved records and recordings match across builds.
class FloatText {
public:
    static std::string Shortest(float value);
    static std::string Shortest(double value);
    /// What std::from_chars takes (no leading space, '+' or hex); nullopt for anything else.
    static std::optional<float> ReadFloat(std::string_view text);
};

}  // namespace engine

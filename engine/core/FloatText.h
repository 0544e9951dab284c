#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Floats as text with the fewest digits that read back as the same number, the same on every
/// build: std::to_chars where the C++ library has it for floats, and the portable form where it
/// does not (the browser's), so that saved records and recordings match across builds.
class FloatText {
public:
    static std::string Shortest(float value);
    static std::string Shortest(double value);
    /// What std::from_chars takes (no leading space, '+' or hex); nullopt for anything else.
    static std::optional<float> ReadFloat(std::string_view text);
    /// True when `number` (JSON's form) is beyond what a double holds, either way (from_chars's
    /// result_out_of_range).
    static bool OutOfDoubleRange(std::string_view number);

    /// The portable forms: the correctly rounded text of each length in turn until one reads
    /// back as `value` (the nearest of the shortest, as to_chars gives), and a reader over
    /// strtof that takes what from_chars takes.
    static std::string PortableShortest(float value);
    static std::string PortableShortest(double value);
    static std::optional<float> PortableReadFloat(std::string_view text);
    static bool PortableOutOfDoubleRange(std::string_view number);
};

}  // namespace engine

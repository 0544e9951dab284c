/*
 * Converts floats to their shortest round-trip text and back, and tells whether a number's text
 * falls outside the range of a double. The portable functions are built on snprintf and strtof or
 * strtod and are compiled on every build. The preprocessor test then decides whether Shortest,
 * ReadFloat and OutOfDoubleRange use the charconv functions or forward to the portable ones.
 */
#include "engine/core/FloatText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
// What to_chars writes: the shortest digits that read back as `value`, in fixed notation when
// that is not longer than scientific (a whole number then shows all its digits).
template <class T>
std::string ShortestText(T value, int mostDigits, T (*read)(const char*, char**)) {
    std::array<char, 400> scientific{};
    int digits = 1;
    for (; digits <= mostDigits; ++digits) {
        // "%.*e" prints one digit before the point, so a precision of digits - 1 gives `digits`
        // significant digits.
        std::snprintf(scientific.data(), scientific.size(), "%.*e", digits - 1,
                      static_cast<double>(value));
        if (read(scientific.data(), nullptr) == value) break;
    }
    // A search without a match leaves digits one past mostDigits.
    digits = std::min(digits, mostDigits);
    const char* e = std::strchr(scientific.data(), 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    std::array<char, 400> fixed{};
    // Keeps the same significant digits in fixed notation: 0.25 is 2.5e-01, so digits 2 and
    // exponent -1 give 2 decimals. For 100 (1e+02) the result would be negative and is held at 0.
    const int decimals = std::max(0, digits - 1 - exponent);
    std::snprintf(fixed.data(), fixed.size(), "%.*f", decimals, static_cast<double>(value));
    // A tie goes to fixed: 0.001 and 1e-03 both take 5 characters, so "0.001" is returned, while
    // 0.0001 is longer than 1e-04 and stays scientific.
    return std::strlen(fixed.data()) <= std::strlen(scientific.data()) ? fixed.data()
                                                                       : scientific.data();
}

// "inf", "infinity" and "nan" (any case, after an optional '-'), which from_chars takes too.
bool IsSpecial(std::string_view text) {
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The prefix test also lets through text such as "nanx"; PortableReadFloat refuses that later,
    // because strtof stops before the end.
    return lower == "inf" || lower == "infinity" || lower.rfind("nan", 0) == 0;
}

#if defined(__cpp_lib_to_chars)
template <class T>
std::string ToChars(T value) {
    std::array<char, 64> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return ec == std::errc() ? std::string(buf.data(), end) : "0";
}
#endif
}  // namespace

std::string FloatText::PortableShortest(float value) {
    // Handled ahead of the digit search, which relies on equality: a NaN never equals itself, and
    // infinity has no exponent to parse.
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    return ShortestText(value, 9, &std::strtof);
}

std::string FloatText::PortableShortest(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    return ShortestText(value, 17, &std::strtod);
}

std::optional<float> FloatText::PortableReadFloat(std::string_view text) {
    // strtof alone would skip leading spaces and accept '+' and hex. The first-character test
    // stops the first two, and the character set leaves out the 'x' of hex.
    const bool plain =
        !text.empty() &&
        (text[0] == '-' || text[0] == '.' || std::isdigit(static_cast<unsigned char>(text[0]))) &&
        text.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
    if (!plain && !IsSpecial(text)) return std::nullopt;
    // strtof needs a terminating zero, which a string_view doesn't promise.
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    // Requires the whole text to be consumed, so "1.5-2" is refused although its characters are
    // all allowed.
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

bool FloatText::PortableOutOfDoubleRange(std::string_view number) {
    const std::string copy(number);
    // strtod sets errno on a range error but never clears it, so an older ERANGE would otherwise
    // be reported here.
    errno = 0;
    std::strtod(copy.c_str(), nullptr);
    return errno == ERANGE;
}

#if defined(__cpp_lib_to_chars)
bool FloatText::OutOfDoubleRange(std::string_view number) {
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    return result.ec == std::errc::result_out_of_range;
}

std::string FloatText::Shortest(float value) { return ToChars(value); }
std::string FloatText::Shortest(double value) { return ToChars(value); }

std::optional<float> FloatText::ReadFloat(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars accepts a valid prefix, so ptr must reach the end: "1.5x" parses as 1.5 but is
    // refused.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
#else
bool FloatText::OutOfDoubleRange(std::string_view number) {
    return PortableOutOfDoubleRange(number);
}

std::string FloatText::Shortest(float value) { return PortableShortest(value); }
std::string FloatText::Shortest(double value) { return PortableShortest(value); }
std::optional<float> FloatText::ReadFloat(std::string_view text) { return PortableReadFloat(text); }
#endif

}  // namespace engine

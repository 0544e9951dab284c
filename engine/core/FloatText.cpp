#include "engine/core/FloatText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

#if defined(__cpp_lib_to_chars)
namespace {
template <class T>
std::string ToChars(T value) {
    std::array<char, 64> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return ec == std::errc() ? std::string(buf.data(), end) : "0";
}
}  // namespace

std::string FloatText::Shortest(float value) { return ToChars(value); }
std::string FloatText::Shortest(double value) { return ToChars(value); }

std::optional<float> FloatText::ReadFloat(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
#else
namespace {
// The correctly rounded text of each length in turn, until one reads back as `value`: the
// nearest of the shortest, as to_chars gives.
template <class T>
std::string ShortestDigits(T value, int mostDigits, T (*read)(const char*, char**)) {
    std::array<char, 64> buf{};
    for (int digits = 1; digits <= mostDigits; ++digits) {
        std::snprintf(buf.data(), buf.size(), "%.*g", digits, static_cast<double>(value));
        if (read(buf.data(), nullptr) == value) break;
    }
    return buf.data();
}
}  // namespace

std::string FloatText::Shortest(float value) { return ShortestDigits(value, 9, &std::strtof); }
std::string FloatText::Shortest(double value) { return ShortestDigits(value, 17, &std::strtod); }

std::optional<float> FloatText::ReadFloat(std::string_view text) {
    const bool plain =
        !text.empty() &&
        (text[0] == '-' || text[0] == '.' || std::isdigit(static_cast<unsigned char>(text[0]))) &&
        text.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
    if (!plain) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}
#endif

}  // namespace engine

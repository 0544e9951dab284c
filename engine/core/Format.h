#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Text of a value as the game's messages print it: booleans "True"/"False", floats with up to
/// 7 significant digits ("0.45", "1E+10"), doubles with up to 15, vectors "(1.00, 2.00, 3.00)".
std::string ToLogString(bool v);
std::string ToLogString(float v);
std::string ToLogString(double v);
std::string ToLogString(const std::string& v);
std::string ToLogString(std::string_view v);
std::string ToLogString(const char* v);
std::string ToLogString(const glm::vec2& v);
std::string ToLogString(const glm::vec3& v);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string ToLogString(T v) { return std::to_string(v); }

namespace detail {
template <class T>
concept HasToString = requires(const T& t) {
    { ToString(t) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasMemberToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
std::string Stringify(const T& v) {
    if constexpr (HasToString<T>) {
        return ToString(v);  // an enum's names, found next to the enum
    } else if constexpr (HasMemberToString<T>) {
        return v.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(v));
    } else {
        return ToLogString(v);
    }
}

std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args);
}  // namespace detail

/// Fills `{0}`, `{1}`, ... with the arguments (`{0:F2}` for two decimals; `{{` and `}}` for
/// braces). A placeholder without an argument is left as written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return detail::FormatIndexed(pattern, {detail::Stringify(args)...});
}

}  // namespace engine

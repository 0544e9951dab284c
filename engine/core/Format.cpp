/*
 * Turns values into message text and fills numbered placeholders in a pattern. Numbers go through
 * C formatting and are then reshaped. Arguments reach the pattern scan already as strings, so a
 * precision spec has to parse its number back out of the text. Inserted text is not scanned again,
 * so braces inside an argument come out literally.
 */
#include "engine/core/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// "%g" output reshaped to the platform's general format: exponent "E+10"/"E-05".
std::string General(double v, int digits) {
    // Handled first because printf spells these values differently, such as "nan" and "inf".
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    std::string s = buf;
    const size_t e = s.find('e');
    // Without an exponent the text is final, except that negative zero drops its sign.
    if (e == std::string::npos) return s == "-0" ? "0" : s;
    // 12345678 at 7 digits arrives as "1.234568e+07" and leaves as "1.234568E+07".
    std::string mantissa = s.substr(0, e);
    const char sign = s[e + 1];
    std::string exp = s.substr(e + 2);
    while (exp.size() > 2 && exp[0] == '0') exp.erase(0, 1);
    // Padded by building a new string: GCC 12 at -O3 misreads an insert at 0 as an overlapping
    // copy (-Werror=restrict) and the release build stops.
    if (exp.size() < 2) exp = std::string(2 - exp.size(), '0') + exp;
    return mantissa + "E" + sign + exp;
}

// Floats arrive already rounded by ToLogString: 1234.5678f comes in as "1234.568", so four
// decimals give "1234.5680". Text that does not start with a number, such as "True", is returned
// unchanged.
std::string Fixed(const std::string& value, int decimals) {
    char* end = nullptr;
    const double v = std::strtod(value.c_str(), &end);
    if (end == value.c_str()) return value;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string ApplySpec(const std::string& value, std::string_view spec) {
    if (spec.size() >= 1 && (spec[0] == 'F' || spec[0] == 'f')) {
        const int decimals = spec.size() > 1 ? std::atoi(std::string(spec.substr(1)).c_str()) : 2;
        return Fixed(value, decimals);
    }
    return value;
}

}  // namespace

std::string ToLogString(bool v) { return v ? "True" : "False"; }
// 0.45f widens to about 0.44999999; rounding to 7 digits hides that and prints "0.45".
std::string ToLogString(float v) { return General(static_cast<double>(v), 7); }
std::string ToLogString(double v) { return General(v, 15); }
std::string ToLogString(const std::string& v) { return v; }
std::string ToLogString(std::string_view v) { return std::string(v); }
std::string ToLogString(const char* v) { return v ? v : ""; }

std::string ToLogString(const glm::vec2& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y));
    return buf;
}

std::string ToLogString(const glm::vec3& v) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return buf;
}

namespace detail {

std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Escapes are tested before placeholders, so "{{0}}" gives "{0}" and not the argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                const std::string_view inside = pattern.substr(i + 1, close - i - 1);
                const size_t colon = inside.find(':');
                const std::string_view number = inside.substr(0, colon);
                // An empty number, as in "{}" or "{:F2}", does not count as a placeholder.
                bool digits = !number.empty();
                for (char d : number) digits = digits && d >= '0' && d <= '9';
                if (digits) {
                    const size_t index = std::strtoul(std::string(number).c_str(), nullptr, 10);
                    if (index < args.size()) {
                        out += colon == std::string_view::npos
                                   ? args[index]
                                   : ApplySpec(args[index], inside.substr(colon + 1));
                        // The loop's own increment then steps past the closing brace.
                        i = close;
                        continue;
                    }
                }
            }
        }
        // A brace that opened no usable placeholder lands here too; only the brace is copied, and
        // the scan goes on with the next character.
        out += c;
    }
    return out;
}

}  // namespace detail
}  // namespace engine

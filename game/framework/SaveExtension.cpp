#include "game/framework/SaveExtension.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <system_error>

#include "engine/core/FloatText.h"
#include "engine/core/Log.h"

namespace Velkor {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Length of the JSON number that `text` starts with; 0 when it starts with none.
size_t JsonNumberLength(std::string_view text) {
    size_t i = 0;
    const auto digits = [&] {
        const size_t from = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    if (i < text.size() && text[i] == '0')
        ++i;
    else if (digits() == 0)
        return 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0) return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return 0;
    }
    return i;
}

// The power of ten of the first significant digit of a JSON number (its exponent saturated far
// beyond any double's); nothing counts for a zero.
long long LeadingPowerOfTen(std::string_view number) {
    constexpr long long kFar = 1'000'000'000;
    long long beforePoint = 0, firstSignificant = -1, digitsSeen = 0;
    size_t i = number.front() == '-' ? 1 : 0;
    bool afterPoint = false;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            afterPoint = true;
            continue;
        }
        if (firstSignificant < 0 && number[i] != '0') firstSignificant = digitsSeen;
        ++digitsSeen;
        if (!afterPoint) ++beforePoint;
    }
    long long exponent = 0;
    bool negative = false;
    if (i < number.size()) {
        ++i;
        if (number[i] == '+' || number[i] == '-') negative = number[i++] == '-';
        for (; i < number.size() && exponent < kFar; ++i)
            exponent = exponent * 10 + (number[i] - '0');
    }
    if (firstSignificant < 0) return -kFar;
    return beforePoint - 1 - firstSignificant + (negative ? -exponent : exponent);
}

// Too large for a double, as opposed to too small (1e-999 reads as 0).
bool TooLargeForADouble(std::string_view number) {
    return engine::FloatText::OutOfDoubleRange(number) && LeadingPowerOfTen(number) > 0;
}

// The JSON reader gives up on a whole text for one number too large for a double (1e999). Each
// such number is written as the largest double of its sign instead: no field of a record takes
// that, so only its own field starts over and every other field is read.
std::string CapNumbersTooLarge(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString || c == '"') {
            if (inString && c == '\\' && i + 1 < text.size()) {
                out.append(text.substr(i, 2));
                i += 2;
                continue;
            }
            inString = inString ? c != '"' : true;
            out += c;
            ++i;
            continue;
        }
        const size_t length = (c == '-' || IsDigit(c)) ? JsonNumberLength(text.substr(i)) : 0;
        if (length == 0) {
            out += c;
            ++i;
            continue;
        }
        const std::string_view number = text.substr(i, length);
        if (TooLargeForADouble(number))
            out += c == '-' ? "-1.7976931348623157e308" : "1.7976931348623157e308";
        else
            out.append(number);
        i += length;
    }
    return out;
}

}  // namespace

std::string SaveExtension::Dump(const nlohmann::ordered_json& json) {
    // Indent -1 keeps everything on one line; with the default error handler, invalid UTF-8 would
    // throw instead of being replaced.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string SaveExtension::KeepAside(const std::string& id, const std::string& text) {
    std::string key = id + ".unreadable";
    // If "saveKey.unreadable" holds other text, "saveKey.unreadable.2" is tried next, then ".3",
    // until a key is free or holds this very text.
    for (int n = 2; engine::Prefs::HasKey(key); ++n) {
        // The same text kept by an earlier start (no save came in between) is kept once.
        if (engine::Prefs::GetString(key) == text) return key;
        key = id + ".unreadable." + std::to_string(n);
    }
    engine::Prefs::SetString(key, text);
    return key;
}

std::optional<nlohmann::ordered_json> SaveExtension::ParseStored(const std::string& id,
                                                                 const std::string& text) {
    std::string problem;
    try {
        auto json = nlohmann::ordered_json::parse(CapNumbersTooLarge(text));
        if (json.is_object()) return json;
        problem = "it is not a JSON object";
    } catch (const nlohmann::json::exception& e) {
        problem = e.what();
    }
    const std::string aside = KeepAside(id, text);
    engine::Log::ErrorF(
        "The saved record \"{0}\" could not be read ({1}); its text was kept under \"{2}\" and "
        "a new record is used.",
        id, problem, aside);
    return std::nullopt;
}

void SaveExtension::ReportWrongTypes(const std::string& id, const std::string& text,
                                     const std::vector<std::string>& fields) {
    std::string list;
    for (const std::string& f : fields) list += (list.empty() ? "" : ", ") + f;
    const std::string aside = KeepAside(id, text);
    engine::Log::ErrorF(
        "The saved record \"{0}\" has values of the wrong type or out of range in {1}; those "
        "fields "
        "start from new values, and its text was kept under \"{2}\".",
        id, list, aside);
}

}  // namespace Velkor

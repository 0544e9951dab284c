/*
 * Turns fields of an AssetReader into checked values: vectors, colours, bounded numbers, names and
 * layers. A failed check ends in one of the reader's Fail calls, which throw, so the code after a
 * check can rely on it. Forms with a fallback accept a missing field but still reject a malformed
 * one. Forms without a fallback either call Require and then pass a placeholder to the fallback
 * form, or use the reader's required accessors. Limits come from the caller, apart from the fixed
 * ones for names and layers.
 */
#include "game/framework/AssetValues.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

namespace Velkor::AssetValues {

namespace {

using Json = nlohmann::json;

// The array of `count` numbers in field `name`, or null when the field is missing.
const Json* Numbers(const AssetReader& reader, std::string_view name, size_t count,
                    const char* expected) {
    // Null means just that the field is missing; a field of the wrong shape throws below instead,
    // so callers can answer null with their fallback.
    if (!reader.Has(name)) return nullptr;
    const Json& value = reader.Node().at(std::string(name));
    bool ok = value.is_array() && value.size() == count;
    // `ok` in the loop condition keeps the elements from being read when the value is not an array
    // of the right size, and stops at the first one that is not a number.
    for (size_t i = 0; ok && i < count; ++i) ok = value[i].is_number();
    if (!ok) reader.Fail(name, std::string("expected ") + expected);
    return &value;
}

// Gives 0 to 15, or -1 for a character that is not a hex digit: 'B' is lowered to 'b' and gives 1
// + 10 = 11. The cast to unsigned char is needed because std::tolower is undefined for negative
// values.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

void Require(const AssetReader& reader, std::string_view name, const char* expected) {
    if (!reader.Has(name)) reader.Fail(name, std::string("is missing (expected ") + expected + ")");
}

}  // namespace

// The limit applies to each component on both sides of zero. The fallback is returned as given,
// without a check against it.
glm::vec2 Vector2(const AssetReader& reader, std::string_view name, glm::vec2 fallback,
                  float limit) {
    const Json* value = Numbers(reader, name, 2, "[x, y]");
    if (!value) return fallback;
    return {reader.NumberIn(name, (*value)[0], -limit, limit),
            reader.NumberIn(name, (*value)[1], -limit, limit)};
}

glm::vec3 Vector3(const AssetReader& reader, std::string_view name, glm::vec3 fallback,
                  float limit) {
    const Json* value = Numbers(reader, name, 3, "[x, y, z]");
    if (!value) return fallback;
    return {reader.NumberIn(name, (*value)[0], -limit, limit),
            reader.NumberIn(name, (*value)[1], -limit, limit),
            reader.NumberIn(name, (*value)[2], -limit, limit)};
}

engine::Color HexColor(const AssetReader& reader, std::string_view name, engine::Color fallback) {
    if (!reader.Has(name)) return fallback;
    const std::string text = reader.String(name);
    // Allowing just these two lengths guarantees that the loop below reads whole pairs of digits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        reader.Fail(name, "\"" + text + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Starting from white leaves the alpha of kWhite in place when the text has six digits.
    engine::Color color = engine::colors::kWhite;
    // Channel n reads characters 1 + 2n and 2 + 2n. "#FF8000" has 7 characters, so the loop stops
    // at channel 3. Its second pair, "80", gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    for (size_t channel = 0; 1 + 2 * channel < text.size(); ++channel) {
        const int high = HexDigit(text[1 + 2 * channel]);
        const int low = HexDigit(text[2 + 2 * channel]);
        if (high < 0 || low < 0)
            reader.Fail(name, "\"" + text + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        color[static_cast<glm::length_t>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return color;
}

// The zero vector passed on is not a default: Require has already thrown if the field is missing.
glm::vec2 Vector2(const AssetReader& reader, std::string_view name, float limit) {
    Require(reader, name, "[x, y]");
    return Vector2(reader, name, glm::vec2(0.0f), limit);
}

glm::vec3 Vector3(const AssetReader& reader, std::string_view name, float limit) {
    Require(reader, name, "[x, y, z]");
    return Vector3(reader, name, glm::vec3(0.0f), limit);
}

engine::Color HexColor(const AssetReader& reader, std::string_view name) {
    Require(reader, name, "a colour \"#RRGGBB\"");
    return HexColor(reader, name, engine::colors::kWhite);
}

float Number(const AssetReader& reader, std::string_view name, float min, float max) {
    const float value = reader.Float(name);
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // rejected too.
    if (!(value >= min && value <= max)) reader.FailRange(name, min, max);
    return value;
}

int Integer(const AssetReader& reader, std::string_view name, int min, int max) {
    const int value = reader.Int(name);
    // Both ends are allowed.
    if (value < min || value > max) reader.FailRange(name, min, max);
    return value;
}

// The fallback goes through the same checks as a read value, so a caller must pass one above 0 and
// not over `max`.
float Positive(const AssetReader& reader, std::string_view name, float fallback, float max) {
    const float value = reader.Float(name, fallback);
    if (value <= 0.0f) reader.Fail(name, "must be above 0");
    if (value > max) {
        // A stream prints a limit of 100 as "100", where std::to_string would write "100.000000".
        std::ostringstream text;
        text << "must be at most " << max;
        reader.Fail(name, text.str());
    }
    return value;
}

// The 1.0f only fills the fallback parameter; a missing field has thrown before it could be used.
float Positive(const AssetReader& reader, std::string_view name, float max) {
    Require(reader, name, "a number");
    return Positive(reader, name, 1.0f, max);
}

// Vector2 has already held each side within the limit, so what passes here is above 0 and at most
// `limit`.
glm::vec2 PositiveVector2(const AssetReader& reader, std::string_view name, float limit) {
    const glm::vec2 size = Vector2(reader, name, limit);
    if (size.x <= 0.0f || size.y <= 0.0f) reader.Fail(name, "every side must be above 0");
    return size;
}

glm::vec3 PositiveVector3(const AssetReader& reader, std::string_view name, float limit) {
    const glm::vec3 size = Vector3(reader, name, limit);
    if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f)
        reader.Fail(name, "every side must be above 0");
    return size;
}

std::string Name(const AssetReader& reader, std::string_view name) {
    std::string text = reader.String(name);
    // std::all_of is true for an empty range, so this catches an empty string as well as one made
    // of spaces. Spaces around other text are kept in the result.
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0;
    });
    if (blank) reader.Fail(name, "must not be empty");
    // The size counts bytes, not characters: in UTF-8 an accented letter takes two or more.
    if (text.size() > kMostNameBytes)
        reader.Fail(name, "must be at most " + std::to_string(kMostNameBytes) + " bytes long");
    return text;
}

// Both 0 and 31 are accepted.
int Layer(const AssetReader& reader, std::string_view name) {
    const int layer = reader.Int(name);
    if (layer < 0 || layer > 31) reader.Fail(name, "must be from 0 to 31");
    return layer;
}

// The field must be present, but an empty list is accepted and gives an empty vector.
std::vector<glm::vec2> Vector2List(const AssetReader& reader, std::string_view name, float limit,
                                   size_t most) {
    Require(reader, name, "a list of [x, y]");
    const Json& list = reader.Node().at(std::string(name));
    if (!list.is_array()) reader.Fail(name, "expected a list of [x, y]");
    // Checked before the entries are read, so an overlong list is refused without being converted.
    if (list.size() > most) reader.Fail(name, "has more than " + std::to_string(most) + " entries");
    std::vector<glm::vec2> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& value = list[i];
        // The index goes into the field name so that an error points at the entry: the third entry
        // of "points" is reported as "points[2]".
        const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
        if (!value.is_array() || value.size() != 2) reader.Fail(field, "expected [x, y]");
        out.emplace_back(reader.NumberIn(field, value[0], -limit, limit),
                         reader.NumberIn(field, value[1], -limit, limit));
    }
    return out;
}

}  // namespace Velkor::AssetValues

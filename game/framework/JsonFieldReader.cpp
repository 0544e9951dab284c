/*
 * Copies values out of a parsed JSON record into typed fields, changing a field only once its
 * stored value has passed the checks on it. The Read overloads share one course: Find looks the
 * key up, a missing key returns at once, a refused value goes to Note, and an accepted one is
 * assigned last. Numbers pass through WholeNumber or FloatNumber, which answer nothing instead of
 * clamping.
 */
#include "game/framework/JsonFieldReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Velkor {

// The pointer leads into `object` itself, so it is good only while that document lives unchanged.
// In a value that is not an object, find reaches end(), so its keys read as absent.
const JsonFieldReader::Json* JsonFieldReader::Find(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void JsonFieldReader::Note(std::string_view key) {
    std::string full;
    // With "DailyInfo" and "CurrentMissions[2]" on the path, the key "currentCnt" is noted as
    // "DailyInfo.CurrentMissions[2].currentCnt".
    for (const std::string& part : path_) full += part + ".";
    problems_.push_back(full + std::string(key));
}

std::optional<int> JsonFieldReader::WholeNumber(std::int64_t value, IntRange range) {
    if (value < range.min || value > range.max) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> JsonFieldReader::WholeNumber(const Json& value, IntRange range) {
    // Must come before is_number_integer, which also holds for unsigned values: taken as signed
    // 64-bit, 18446744073709551615 would turn into -1.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return WholeNumber(static_cast<std::int64_t>(v), range);
    }
    if (value.is_number_integer()) return WholeNumber(value.get<std::int64_t>(), range);
    if (!value.is_number_float()) return std::nullopt;
    // A count written by another writer as 410.7 still holds 410 whole coins; -0.5 is below 0.
    const double v = value.get<double>();
    const double whole = std::trunc(v);
    // The lower bound meets the full value, the upper bound the truncated one: 5.9 fits a maximum
    // of 5, 6.0 does not. Passing both keeps the cast to int defined.
    if (!std::isfinite(v) || v < range.min || whole > range.max) return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<float> JsonFieldReader::FloatNumber(const Json& value, FloatRange range) {
    if (!value.is_number()) return std::nullopt;
    const double v = value.get<double>();
    if (!std::isfinite(v) || v < range.min || v > range.max) return std::nullopt;
    return static_cast<float>(v);
}

void JsonFieldReader::Read(const Json& object, std::string_view key, bool& field) {
    const Json* value = Find(object, key);
    if (!value) return;
    if (!value->is_boolean()) return Note(key);
    field = value->get<bool>();
}

void JsonFieldReader::Read(const Json& object, std::string_view key, int& field, IntRange range) {
    const Json* value = Find(object, key);
    if (!value) return;
    const std::optional<int> number = WholeNumber(*value, range);
    if (!number) return Note(key);
    field = *number;
}

void JsonFieldReader::Read(const Json& object, std::string_view key, float& field,
                           FloatRange range) {
    const Json* value = Find(object, key);
    if (!value) return;
    const std::optional<float> number = FloatNumber(*value, range);
    if (!number) return Note(key);
    field = *number;
}

void JsonFieldReader::Read(const Json& object, std::string_view key, std::string& field) {
    const Json* value = Find(object, key);
    if (!value) return;
    if (!value->is_string()) return Note(key);
    field = value->get<std::string>();
}

void JsonFieldReader::Read(const Json& object, std::string_view key, std::vector<int>& field,
                           IntRange range) {
    const Json* value = Find(object, key);
    if (!value) return;
    if (!value->is_array()) return Note(key);
    // Filled aside, so one refused element leaves the old list whole; an empty array passes and
    // clears the field.
    std::vector<int> list;
    for (const Json& e : *value) {
        const std::optional<int> number = WholeNumber(e, range);
        if (!number) return Note(key);
        list.push_back(*number);
    }
    field = std::move(list);
}

void JsonFieldReader::Read(const Json& object, std::string_view key,
                           std::vector<std::string>& field) {
    const Json* value = Find(object, key);
    if (!value) return;
    if (!value->is_array() || !AllOf(*value, [](const Json& e) { return e.is_string(); })) {
        return Note(key);
    }
    std::vector<std::string> list;
    for (const Json& e : *value) list.push_back(e.get<std::string>());
    field = std::move(list);
}

}  // namespace Velkor

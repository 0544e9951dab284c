/*
 * Turns JSON values into typed fields without ever converting a wrong type silently. Each Read
 * follows the same path: look the key up, leave quietly if it is absent, test the value, and only
 * then assign; a failed test records the key's path and leaves the field untouched. The path comes
 * from the enclosing ReadObject and ReadObjectList calls.
 */
#include "game/framework/JsonFieldReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Velkor {

const JsonFieldReader::Json* JsonFieldReader::Find(const Json& object, std::string_view key) {
    auto it = object.find(key);
    // The pointer refers into `object`, so it is valid only while that object lives unchanged.
    return it == object.end() ? nullptr : &*it;
}

void JsonFieldReader::Note(std::string_view key) {
    std::string full;
    // With a path of "Items[2]" and the key "Count" this gives "Items[2].Count".
    for (const std::string& part : path_) full += part + ".";
    problems_.push_back(full + std::string(key));
}

bool JsonFieldReader::FitsInt(const Json& value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    // Must come before the signed test, which also accepts unsigned values: 18446744073709551615
    // read as a signed 64-bit number would become -1 and pass.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        return v >= lo && v <= hi;
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // Whole numbers written as decimals are accepted: 3.0 passes, 3.5 and 2147483648.0 do not.
        return std::isfinite(v) && std::floor(v) == v && v >= static_cast<double>(lo) &&
               v <= static_cast<double>(hi);
    }
    return false;
}

bool JsonFieldReader::FitsFloat(const Json& value) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    // Tested as a double, before narrowing: 1e39 is finite here but too large for a float.
    constexpr double most = std::numeric_limits<float>::max();
    return std::isfinite(v) && v >= -most && v <= most;
}

void JsonFieldReader::Read(const Json& object, std::string_view key, bool& field) {
    const Json* value = Find(object, key);
    if (!value) return;
    if (!value->is_boolean()) return Note(key);
    field = value->get<bool>();
}

void JsonFieldReader::Read(const Json& object, std::string_view key, int& field) {
    const Json* value = Find(object, key);
    if (!value) return;
    if (!FitsInt(*value)) return Note(key);
    // Every int is exact in a double, so this one conversion serves signed, unsigned and decimal
    // values alike.
    field = static_cast<int>(value->get<double>());
}

void JsonFieldReader::Read(const Json& object, std::string_view key, float& field) {
    const Json* value = Find(object, key);
    if (!value) return;
    if (!FitsFloat(*value)) return Note(key);
    field = static_cast<float>(value->get<double>());
}

void JsonFieldReader::Read(const Json& object, std::string_view key, std::string& field) {
    const Json* value = Find(object, key);
    if (!value) return;
    if (!value->is_string()) return Note(key);
    field = value->get<std::string>();
}

void JsonFieldReader::Read(const Json& object, std::string_view key, std::vector<int>& field) {
    const Json* value = Find(object, key);
    if (!value) return;
    // One bad element rejects the whole list: [1, 2.5] notes the key once and keeps the old
    // values. An empty array passes and empties the field.
    if (!value->is_array() || !AllOf(*value, FitsInt)) return Note(key);
    std::vector<int> list;
    for (const Json& e : *value) list.push_back(static_cast<int>(e.get<double>()));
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

#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Velkor {

/// The values a whole-number field of a stored record accepts, both ends included.
struct StoredIntRange {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};

/// The values a float field of a stored record accepts, both ends included.
struct StoredFloatRange {
    float min = -std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::max();
};

/// Reads the fields of a stored record one by one. A key that is absent leaves its field as it
/// is; a key whose value has the wrong JSON type, or a number out of the field's range, also
/// leaves it, and is noted as a problem (by its path, "DailyInfo.CurrentMissions") so that the
/// caller can report it. A whole-number field given a fraction keeps its whole part. Unknown
/// keys are ignored.
class JsonFieldReader {
public:
    using Json = nlohmann::ordered_json;

    using IntRange = StoredIntRange;
    using FloatRange = StoredFloatRange;
    /// Counts and indices: nothing below zero.
    static constexpr IntRange kCount{0, std::numeric_limits<int>::max()};

    void Read(const Json& object, std::string_view key, bool& field);
    void Read(const Json& object, std::string_view key, int& field, IntRange range = {});
    void Read(const Json& object, std::string_view key, float& field, FloatRange range = {});
    void Read(const Json& object, std::string_view key, std::string& field);
    void Read(const Json& object, std::string_view key, std::vector<int>& field,
              IntRange range = {});
    void Read(const Json& object, std::string_view key, std::vector<std::string>& field);

    /// Reads a sub-record: `readFields(subObject)` runs with the path extended by `key`.
    template <class ReadFields>
    void ReadObject(const Json& object, std::string_view key, ReadFields&& readFields) {
        const Json* value = Find(object, key);
        if (!value) return;
        if (!value->is_object()) {
            Note(key);
            return;
        }
        path_.emplace_back(key);
        readFields(*value);
        path_.pop_back();
    }

    /// Replaces a list of sub-records as a whole; `readElement(elementObject, element)` fills
    /// each new element. A value that is not a list of objects leaves the list as it was.
    template <class T, class ReadElement>
    void ReadObjectList(const Json& object, std::string_view key, std::vector<T>& field,
                        ReadElement&& readElement) {
        const Json* value = Find(object, key);
        if (!value) return;
        if (!value->is_array() || !AllOf(*value, [](const Json& e) { return e.is_object(); })) {
            Note(key);
            return;
        }
        std::vector<T> list(value->size());
        for (size_t i = 0; i < list.size(); ++i) {
            path_.push_back(std::string(key) + "[" + std::to_string(i) + "]");
            readElement((*value)[i], list[i]);
            path_.pop_back();
        }
        field = std::move(list);
    }

    /// Paths of the fields whose stored values had the wrong type, in reading order.
    const std::vector<std::string>& Problems() const { return problems_; }

    /// The whole part of `value` when it is a number within `range` (a fraction below the
    /// range's least value is out of it), else nothing.
    static std::optional<int> WholeNumber(const Json& value, IntRange range = {});
    /// `value` as a float when it is a number within `range`, else nothing.
    static std::optional<float> FloatNumber(const Json& value, FloatRange range = {});

private:
    static std::optional<int> WholeNumber(std::int64_t value, IntRange range);
    static const Json* Find(const Json& object, std::string_view key);
    template <class Pred>
    static bool AllOf(const Json& array, Pred pred) {
        for (const Json& e : array) {
            if (!pred(e)) return false;
        }
        return true;
    }
    void Note(std::string_view key);

    std::vector<std::string> path_;
    std::vector<std::string> problems_;
};

}  // namespace Velkor

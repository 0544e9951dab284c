#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/framework/AssetError.h"

namespace Velkor {

/// Reads the fields of one JSON object of a data asset. Every failure throws an AssetError that
/// names the file and the full field path ("elements[1].missionReward.Ammount"). The reader
/// remembers which fields were read, so RejectUnknownFields can catch misspelt ones.
/// A reader refers to the JSON document it was made from, which must outlive it.
class AssetReader {
public:
    /// Reads `node` of asset `file`; `path` is the node's own field path (empty at the root).
    AssetReader(const nlohmann::json& node, std::string file, std::string path = {});

    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }
    const nlohmann::json& Node() const { return *node_; }
    bool Has(std::string_view name) const;

    /// Required fields: a missing field or one of another type is an error.
    int Int(std::string_view name) const;
    float Float(std::string_view name) const;
    bool Bool(std::string_view name) const;
    std::string String(std::string_view name) const;
    /// Optional fields: `fallback` when missing; present with another type is still an error.
    int Int(std::string_view name, int fallback) const;
    float Float(std::string_view name, float fallback) const;
    bool Bool(std::string_view name, bool fallback) const;
    std::string String(std::string_view name, std::string fallback) const;
    /// Optional fields with the range of sane values: outside [min, max] is an error.
    int Int(std::string_view name, int fallback, int min, int max) const;
    float Float(std::string_view name, float fallback, float min, float max) const;
    /// `value` (found under field `name`) as a float within [min, max], or an error.
    float NumberIn(std::string_view name, const nlohmann::json& value, float min, float max) const;

    /// An enumeration written by name: one of `names`, or an error listing the choices.
    template <class E>
    E Enum(std::string_view name,
           std::initializer_list<std::pair<std::string_view, E>> names) const {
        const std::string text = String(name);
        for (const auto& [label, value] : names) {
            if (label == text) return value;
        }
        std::string choices;
        for (const auto& entry : names)
            choices += (choices.empty() ? "" : ", ") + std::string(entry.first);
        Fail(name, "\"" + text + "\" is not one of: " + choices);
    }

    /// A required nested object.
    AssetReader Child(std::string_view name) const;
    /// A required array of objects, one reader per element ("name[i]").
    std::vector<AssetReader> Items(std::string_view name) const;

    /// Throws the AssetError for field `name` of this object (empty: the object itself).
    [[noreturn]] void Fail(std::string_view name, const std::string& problem) const;
    /// Throws "must be from <min> to <max>" for field `name`.
    [[noreturn]] void FailRange(std::string_view name, double min, double max) const;
    /// Throws for the first field, of this object or of any object read through it, that no
    /// accessor asked for.
    void RejectUnknownFields() const;

private:
    struct Visit;

    const nlohmann::json& Field(std::string_view name, nlohmann::json::value_t expected,
                                const char* expectedText) const;
    const nlohmann::json* Find(std::string_view name) const;
    std::string FieldPath(std::string_view name) const;
    AssetReader ChildReader(const nlohmann::json& node, std::string path) const;

    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
    std::shared_ptr<Visit> visit_;  // fields read and child readers, shared by copies
};

}  // namespace Velkor

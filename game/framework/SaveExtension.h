#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/PrefsStore.h"
#include "game/framework/JsonFieldReader.h"
#include "game/framework/PlayerDataJson.h"

namespace Velkor {

/// Records kept as JSON text in the stored preferences. A record type T provides
/// `ToSavedJson(const T&)` and `FromSavedJson(json, T&, JsonFieldReader&)` next to it.
/// A stored text that cannot be read is never lost: it is logged, kept under another key
/// ("<id>.unreadable") and the record starts from its new values (field by field for values
/// of the wrong type or out of range).
class SaveExtension {
public:
    /// Replaces the text under `id` with `value` as compact JSON.
    template <class T>
    static void Save(const T& value, const std::string& id) {
        engine::Prefs::SetString(id, Dump(ToSavedJson(value)));
    }

    /// Overwrites the fields of `value` from the text under `id`, if there is one; returns
    /// `value` itself.
    template <class T>
    static T& Override(const std::string& id, T& value) {
        if (!engine::Prefs::HasKey(id)) return value;
        const std::string text = engine::Prefs::GetString(id);
        std::optional<nlohmann::ordered_json> json = ParseStored(id, text);
        if (!json) return value;
        JsonFieldReader reader;
        FromSavedJson(*json, value, reader);
        if (!reader.Problems().empty()) ReportWrongTypes(id, text, reader.Problems());
        return value;
    }

    /// A new record read from the text under `id`, or `defaultValue` when there is none or it
    /// cannot be read at all.
    template <class T>
    static T Load(const std::string& id, T defaultValue) {
        if (!engine::Prefs::HasKey(id)) return defaultValue;
        const std::string text = engine::Prefs::GetString(id);
        std::optional<nlohmann::ordered_json> json = ParseStored(id, text);
        if (!json) return defaultValue;
        T loaded{};
        JsonFieldReader reader;
        FromSavedJson(*json, loaded, reader);
        if (!reader.Problems().empty()) ReportWrongTypes(id, text, reader.Problems());
        return loaded;
    }

    /// Compact JSON text (no white space); text fields that are not valid UTF-8 are mended.
    static std::string Dump(const nlohmann::ordered_json& json);
    /// Keeps `text` under "<id>.unreadable" (".2", ".3", ... when taken by other text) and
    /// returns that key.
    static std::string KeepAside(const std::string& id, const std::string& text);

private:
    static std::optional<nlohmann::ordered_json> ParseStored(const std::string& id,
                                                             const std::string& text);
    static void ReportWrongTypes(const std::string& id, const std::string& text,
                                 const std::vector<std::string>& fields);
};

}  // namespace Velkor

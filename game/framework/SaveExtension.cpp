/*
 * Handles the text side of stored records: writing JSON, parsing it and rescuing what cannot be
 * read. Override and Load call ParseStored first and ReportWrongTypes after the fields are read.
 * Both copy the text aside before logging, because the next Save replaces what is under the
 * original key.
 */
#include "game/framework/SaveExtension.h"

#include "engine/core/Log.h"

namespace Velkor {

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
        auto json = nlohmann::ordered_json::parse(text);
        // Text such as 5 or [] parses without an exception, so it has to be turned away here.
        if (json.is_object()) return json;
        problem = "it is not a JSON object";
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax: a number too large for a double (1e999) is an out-of-range error.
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

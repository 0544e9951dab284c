#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetResult.h"

namespace Velkor {

/// Loads a database asset, a JSON object whose "elements" array holds the records in order:
///   { "elements": [ { "key": "pop_balls", "DesiredCnt": 30 }, ... ] }
/// Each record is read by `void ReadAsset(const AssetReader&, Record&)`, declared next to the
/// record type. A database with fields of its own (a catalogue's key) declares
/// `void ReadAsset(const AssetReader&, TDatabase&)` too; it reads the same root object. A field
/// that nobody reads, a missing or mistyped field, or an empty list is an error naming the file
/// and the field, as the game relies on every database holding at least one record.
template <class TDatabase>
class DatabaseLoader {
public:
    using Record = typename std::remove_reference_t<
        decltype(std::declval<TDatabase&>().GetElements())>::value_type;

    [[nodiscard]] static AssetResult<std::shared_ptr<TDatabase>> Load(
        const std::filesystem::path& file) {
        auto document = AssetLoader::ReadJson(file);
        if (!document) return document.Error();
        return FromJson(document.Value(), file.generic_string());
    }
    [[nodiscard]] static AssetResult<std::shared_ptr<TDatabase>> Parse(
        std::string_view text, const std::string& fileName) {
        auto document = AssetLoader::ParseJson(text, fileName);
        if (!document) return document.Error();
        return FromJson(document.Value(), fileName);
    }
    [[nodiscard]] static AssetResult<std::shared_ptr<TDatabase>> FromJson(
        const nlohmann::json& document, const std::string& fileName) {
        static_assert(
            requires(const AssetReader& r, Record& record) { ReadAsset(r, record); },
            "declare void ReadAsset(const AssetReader&, Record&) next to the record type");
        try {
            const AssetReader root(document, fileName);
            auto database = std::make_shared<TDatabase>();
            if constexpr (requires(const AssetReader& r, TDatabase& db) { ReadAsset(r, db); }) {
                ReadAsset(root, *database);
            }
            const auto items = root.Items("elements");
            if (items.empty()) root.Fail("elements", "must hold at least one record");
            for (const AssetReader& item : items) {
                Record record{};
                ReadAsset(item, record);
                database->GetElements().push_back(std::move(record));
            }
            root.RejectUnknownFields();
            return database;
        } catch (const AssetError& error) {
            return error;
        }
    }
};

}  // namespace Velkor

/*
 * Turns the key's JSON into a KeysData, from the file or from text. Both ways end in FromDocument,
 * so the same limits hold for either, and a failed read or parse throws before any field is looked
 * at.
 */
#include "game/scene/KeysData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

constexpr float kMostDistance = 1000.0f;

// A new setting needs its read here, before the check for unknown fields.
KeysData FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, KeysData::kFile);
    KeysData data;
    data.position = AssetValues::Vector3(reader, "position", kMostDistance);
    data.watcher._checkBallRadius = AssetValues::Positive(reader, "checkBallRadius", 100.0f);
    data.size = AssetValues::Positive(reader, "size", 100.0f);
    data.color = AssetValues::HexColor(reader, "color");
    data.watcher._timeForShowingCounter =
        AssetValues::Number(reader, "timeForShowingCounter", 0.0f, 60.0f);
    data.slots = AssetValues::Integer(reader, "slots", 1, 10);
    ReadAsset(reader.Child("glow"), data.glow);
    ReadAsset(reader.Child("burst"), data.burst);
    // Goes last, once the known fields have been asked for, so that a misspelt name is reported
    // and not ignored.
    reader.RejectUnknownFields();
    return data;
}

}  // namespace

KeysData KeysData::Load(const std::filesystem::path& assetsFolder) {
    return FromDocument(AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow());
}

KeysData KeysData::Parse(std::string_view text) {
    return FromDocument(AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Velkor

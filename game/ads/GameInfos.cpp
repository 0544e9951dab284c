/*
 * Turns the ad settings document into a GameInfos, from a file or from text. Both ways end in
 * FromDocument, so the same checks apply to each. Both platform entries must hold all four
 * identifiers, and a bad one is reported under its field name.
 */
#include "game/ads/GameInfos.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"

namespace Orvane {

namespace {

using Velkor::AssetReader;

// Identifiers and keys are short printable text; anything else is a slip of the pen.
constexpr size_t kMostIdLength = 256;

std::string Identifier(const AssetReader& reader, std::string_view name) {
    std::string text = reader.String(name);
    if (text.empty()) reader.Fail(name, "must not be empty");
    // The length is in bytes: 256 passes, 257 fails.
    if (text.size() > kMostIdLength)
        reader.Fail(name, "must be at most " + std::to_string(kMostIdLength) + " characters");
    for (const char c : text) {
        // The range runs from '!' to '~' in ASCII, so a space (0x20), a tab or a line break fails.
        // Bytes of a multi-byte UTF-8 character fail too: they are negative where char is signed
        // and above 0x7e where it is not.
        if (c < 0x21 || c > 0x7e) reader.Fail(name, "must be printable text without spaces");
    }
    return text;
}

GameConfiguration ReadConfiguration(const AssetReader& reader) {
    GameConfiguration c;
    c.MediationAppId = Identifier(reader, "MediationAppId");
    c.BannerId = Identifier(reader, "BannerId");
    c.InterstitialId = Identifier(reader, "InterstitialId");
    c.RewardedVideoId = Identifier(reader, "RewardedVideoId");
    return c;
}

GameInfos FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, GameInfos::kFile);
    GameInfos infos;
    infos.Android = ReadConfiguration(reader.Child("Android"));
    infos.Other = ReadConfiguration(reader.Child("Other"));
    reader.RejectUnknownFields();
    return infos;
}

}  // namespace

std::optional<GameInfos> GameInfos::Load(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path file = assetsFolder / kFile;
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be checked counts as absent.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    return FromDocument(Velkor::AssetLoader::ReadJson(file).ValueOrThrow());
}

GameInfos GameInfos::Parse(std::string_view text) {
    return FromDocument(Velkor::AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Orvane

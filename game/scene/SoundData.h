#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "game/framework/SoundBank.h"

namespace Velkor {

/// The game's sound effects as designers tune them in "sound/sounds.json": each a few tones
/// (waveform, pitch slide, start, length, loudness) synthesised into a clip once, at start-up,
/// with its loudness and the least time between two starts.
struct SoundData {
    static constexpr const char* kFile = "sound/sounds.json";

    std::shared_ptr<const SoundBank> bank;

    /// Reads `assetsFolder`/kFile and makes the clips; a missing file, a missing sound or a bad
    /// field throws the AssetError naming it.
    [[nodiscard]] static SoundData Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text.
    [[nodiscard]] static SoundData Parse(std::string_view text);
};

}  // namespace Velkor

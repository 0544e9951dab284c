#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/framework/AssetResult.h"

namespace Velkor {

/// Reads the JSON text of data assets. Failures name the file (as given) and what went wrong.
class AssetLoader {
public:
    /// The largest asset file read: a thousand times the largest shipped one. A longer file (or
    /// a device such as /dev/zero given as an asset) is an error, not a process that grows.
    static constexpr std::size_t kMostBytes = 4u * 1024u * 1024u;

    /// The text of `file`, or an error naming `fileName` when it is missing, a folder, longer
    /// than kMostBytes or unreadable.
    [[nodiscard]] static AssetResult<std::string> ReadText(const std::filesystem::path& file,
                                                           const std::string& fileName);
    /// The parsed document of `file`, or an error when it cannot be read or is not valid JSON.
    [[nodiscard]] static AssetResult<nlohmann::json> ReadJson(const std::filesystem::path& file);
    /// The parsed document of `text`; `fileName` is only used in messages.
    [[nodiscard]] static AssetResult<nlohmann::json> ParseJson(std::string_view text,
                                                               const std::string& fileName);
};

}  // namespace Velkor

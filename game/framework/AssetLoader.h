#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/framework/AssetResult.h"

namespace Velkor {

/// Reads the JSON text of data assets. Failures name the file (as given) and what went wrong.
class AssetLoader {
public:
    /// The parsed document of `file`, or an error when it cannot be read or is not valid JSON.
    [[nodiscard]] static AssetResult<nlohmann::json> ReadJson(const std::filesystem::path& file);
    /// The parsed document of `text`; `fileName` is only used in messages.
    [[nodiscard]] static AssetResult<nlohmann::json> ParseJson(std::string_view text,
                                                               const std::string& fileName);
};

}  // namespace Velkor

#include "game/framework/AssetLoader.h"

#include <fstream>
#include <iterator>

namespace Velkor {

AssetResult<nlohmann::json> AssetLoader::ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return AssetError(file.generic_string(), {}, "cannot be read");
    return ParseJson(text, file.generic_string());
}

AssetResult<nlohmann::json> AssetLoader::ParseJson(std::string_view text,
                                                   const std::string& fileName) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        return AssetError(fileName, {}, std::string("is not valid JSON: ") + error.what());
    }
}

}  // namespace Velkor

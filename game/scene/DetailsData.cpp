/*
 * Loads the details, the level sets and the enemy, either from a folder or from text in memory.
 * Load and Parse differ only in the three readers they pass to Assemble, which fixes the order and
 * the checks for both. Errors come out as exceptions, so a caller gets a complete DetailsData or
 * none.
 */
#include "game/scene/DetailsData.h"

namespace Velkor {

namespace {
// Files are named in messages as they are written in the data ("details/levels.json").
template <class T>
T OrThrow(AssetResult<T> result, const char* file) {
    // `result` is this function's own copy, so its value can be moved out. On failure the field
    // and the problem are kept, and only the file name is replaced.
    if (result) return std::move(result.Value());
    const AssetError& error = result.Error();
    throw AssetError(file, error.Field(), error.Problem());
}
// The three files in order, each read by `readDetails`, `readLevels` (given the details) and
// `readEnemy`; the first bad one throws.
template <class ReadDetails, class ReadLevels, class ReadEnemy>
DetailsData Assemble(ReadDetails&& readDetails, ReadLevels&& readLevels, ReadEnemy&& readEnemy) {
    // The order matters: the level reader needs the finished details, and the mounting check needs
    // all three results.
    DetailsData data;
    data.details = OrThrow(readDetails(), DetailsData::kDetailsFile);
    data.levels = OrThrow(readLevels(data.details), DetailsData::kLevelsFile);
    data.enemy = OrThrow(readEnemy(), DetailsData::kEnemyFile);
    if (auto error = DetailsAsset::CheckEnemyMounting(data.levels, DetailsData::kLevelsFile,
                                                      data.details, data.enemy))
        throw *error;
    return data;
}
}  // namespace

DetailsData DetailsData::Load(const std::filesystem::path& assetsFolder, const DetailKinds& kinds) {
    return Assemble([&] { return DetailsAsset::ReadDetails(assetsFolder / kDetailsFile, kinds); },
                    [&](const auto& definitions) {
                        return DetailsAsset::ReadLevels(assetsFolder / kLevelsFile, definitions);
                    },
                    [&] { return DetailsAsset::ReadEnemy(assetsFolder / kEnemyFile, kinds); });
}

DetailsData DetailsData::Parse(std::string_view detailsText, std::string_view levelsText,
                               std::string_view enemyText, const DetailKinds& kinds) {
    // Nothing is read from disk here; the file names only label the texts.
    return Assemble([&] { return DetailsAsset::ParseDetails(detailsText, kDetailsFile, kinds); },
                    [&](const auto& definitions) {
                        return DetailsAsset::ParseLevels(levelsText, kLevelsFile, definitions);
                    },
                    [&] { return DetailsAsset::ParseEnemy(enemyText, kEnemyFile, kinds); });
}

}  // namespace Velkor

#include "game/scene/DetailsData.h"

namespace Velkor {

namespace {
// Files are named in messages as they are written in the data ("details/levels.json").
template <class T>
T OrThrow(AssetResult<T> result, const char* file) {
    if (result) return std::move(result.Value());
    const AssetError& error = result.Error();
    throw AssetError(file, error.Field(), error.Problem());
}
}  // namespace

DetailsData DetailsData::Load(const std::filesystem::path& assetsFolder) {
    DetailsData data;
    data.details = OrThrow(DetailsAsset::ReadDetails(assetsFolder / kDetailsFile), kDetailsFile);
    data.levels =
        OrThrow(DetailsAsset::ReadLevels(assetsFolder / kLevelsFile, data.details), kLevelsFile);
    data.enemy = OrThrow(DetailsAsset::ReadEnemy(assetsFolder / kEnemyFile), kEnemyFile);
    if (auto error =
            DetailsAsset::CheckEnemyMounting(data.levels, kLevelsFile, data.details, data.enemy))
        throw *error;
    return data;
}

}  // namespace Velkor

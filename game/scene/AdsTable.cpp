/*
 * Adds BannerSystem to the drawing state's setuper under the name "BannerSystem".
 */
#include "game/scene/AdsTable.h"

#include "game/ads/BannerSystem.h"
#include "game/scene/SceneStartup.h"

namespace Velkor::AdsTable {

void AddAdsSystems(GameStateSetuper& drawing) {
    SceneStartup::AddSystem<Orvane::BannerSystem>(drawing, "BannerSystem");
}

}  // namespace Velkor::AdsTable

/*
 * Creates the mission screen and the daily reward panel on the drawing screen and stores their
 * views in GameSceneParts, where MissionsTable picks them up. The tuning decides their size: a row
 * per concurrent mission and a card per rewarded day.
 */
#include "game/scene/MissionsBuilder.h"

#include "game/scene/DailyRewardLayout.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/MissionScreenLayout.h"
#include "game/scene/SkinPictures.h"

namespace Velkor {

namespace {

constexpr int kRewardPictureSize = 110;

}  // namespace

void MissionsBuilder::Build(const MissionsData& data, GameSceneParts& parts) {
    parts.missions.data = &data;
    parts.missions.view = Screens::BuildMissionScreen(&parts.drawing.screen->screen->transform(),
                                                      data.missions.concurrentActiveMissionsCnt);
    // The lambda keeps a copy of this pointer and no reference to `parts`, so it stays valid as
    // long as the reward data does.
    const ShopCatalogue* catalogue = &parts.rewards.data->catalogue;
    parts.missions.view.rewardPictureOf = [catalogue](const std::string& name) {
        return Screens::SkinPictures::Find(name, *catalogue, kRewardPictureSize);
    };
    // Built after the mission screen, so it covers it too.
    parts.missions.dailyReward = Screens::BuildDailyRewardPanel(
        &parts.drawing.screen->screen->transform(), static_cast<int>(data.dailyRewardCoins.size()));
}

}  // namespace Velkor

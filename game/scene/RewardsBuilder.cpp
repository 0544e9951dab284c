/*
 * Fills `parts.rewards`: the coin template is made here from the first currency mission's icon,
 * while the coin target and the slide animator come from the HUD, so `parts.hud` and
 * `parts.templates` must be set before Build runs.
 */
#include "game/scene/RewardsBuilder.h"

#include "game/scene/GameSceneParts.h"
#include "game/scene/SkinPictures.h"
#include "game/scene/UiKit.h"

namespace Velkor {

namespace {

constexpr int kCoinSize = 120;  // pixels of the flying coin before its scale of 0.4

engine::GameObject* CoinTemplate(const RewardsData& data, engine::Transform* templates) {
    // Needs a currency mission in the database; its reward's icon becomes the coin's picture.
    const MissionReward& coins = data.dailyMissionsDB->FirstCurrencyMission()->missionReward;
    engine::ui::RectTransform* coin = Screens::Place(
        "Coin", templates, Screens::kCentre, Screens::kCentre, {0, 0}, {kCoinSize, kCoinSize});
    Screens::AddImage(coin, Screens::SkinPictures::Find(coins.Icon, data.catalogue, kCoinSize),
                      glm::vec4(1.0f));
    return coin->gameObject();
}

}  // namespace

void RewardsBuilder::Build(const RewardsData& data, GameSceneParts& parts) {
    parts.rewards.data = &data;
    parts.rewards.coinTemplate = CoinTemplate(data, parts.templates);
    const Screens::Hud& hud = parts.hud;
    parts.rewards.moneyHolder = hud.coinsTarget;
    parts.rewards.moneyCounterAnimator = hud.coinSlide;
}

}  // namespace Velkor

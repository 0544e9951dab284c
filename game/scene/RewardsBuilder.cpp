#include "game/scene/RewardsBuilder.h"

#include "game/scene/GameSceneParts.h"
#include "game/scene/SkinPictures.h"
#include "game/scene/UiKit.h"

namespace Velkor {

namespace {

constexpr int kCoinSize = 120;  // pixels of the flying coin before its scale of 0.4
// The balance, canvas units: the pill's size, its place once slid in (from the top left corner)
// and where its coin sits within it.
constexpr glm::vec2 kBalanceSize{350.0f, 96.0f};
constexpr glm::vec2 kBalanceIn{36.0f, -44.0f};
constexpr glm::vec2 kBalanceOut{-kBalanceSize.x - 40.0f, kBalanceIn.y};
constexpr glm::vec2 kBalanceCoin{44.0f, -kBalanceSize.y * 0.5f};
constexpr float kBalanceSlideSeconds = 0.35f;

engine::GameObject* CoinTemplate(const RewardsData& data, engine::Transform* templates) {
    const MissionReward& coins = data.dailyMissionsDB->FirstCurrencyMission()->missionReward;
    engine::ui::RectTransform* coin = Screens::Place(
        "Coin", templates, Screens::kCentre, Screens::kCentre, {0, 0}, {kCoinSize, kCoinSize});
    Screens::AddImage(coin, Screens::SkinPictures::Find(coins.Icon, data.catalogue, kCoinSize),
                      glm::vec4(1.0f));
    return coin->gameObject();
}

// The coin balance over every screen: a pill that slides in from the left. The coins fly to a
// point of its own holder that stays where the pill's coin is once in.
void BuildBalance(engine::Transform* canvas, RewardsSceneParts& rewards) {
    if (!canvas) return;
    using namespace Screens;
    RectTransform* area = Fill("Balance", canvas);
    RectTransform* slider =
        Place("BalanceCounter", T(area), kTopLeft, kTopLeft, kBalanceOut, kBalanceSize);
    rewards.balanceText = CoinCounter(T(slider), kCentre, kCentre, {0, 0}, "0");
    rewards.moneyCounterAnimator =
        AddSlideInOut(slider, kBalanceOut, kBalanceIn, kBalanceSlideSeconds);
    rewards.moneyHolder =
        T(Place("CoinsTarget", T(area), kTopLeft, kCentre, kBalanceIn + kBalanceCoin, {1, 1}));
}

}  // namespace

void RewardsBuilder::Build(const RewardsData& data, GameSceneParts& parts) {
    parts.rewards.data = &data;
    parts.rewards.coinTemplate = CoinTemplate(data, parts.templates);
    BuildBalance(Screens::CanvasOf(parts.drawing.screen), parts.rewards);
}

}  // namespace Velkor

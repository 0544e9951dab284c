/*
 * Builds the daily reward panel as one hidden overlay: a dim backing, a centred panel, a ribbon, a
 * grid of day cards, the streak line and the claim button. BuildDailyRewardPanel sizes the panel
 * from the number of days, then BuildDay places each card by its index alone. Nothing is filled in
 * here: the view that is returned carries the texts, images and button still to be set, along with
 * the three card colours for claimed, today and later days.
 */
#include "game/scene/DailyRewardLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

namespace {

constexpr int kPerRow = 4;
constexpr glm::vec2 kCard{200, 250};
constexpr float kGap = 24.0f;
constexpr float kCardsTop = 190.0f;  // from the panel's top edge to the first row

// Each row is centred by the cards it really holds, so a short last row sits in the middle. With 7
// days, index 4 is row 1, column 0: inRow is 3, width is 3 * 224 - 24 = 648, x is -324 + 100 =
// -224 and y is -190 - 274 = -464.
DailyRewardDayView BuildDay(engine::Transform* panel, int index, int days) {
    const int row = index / kPerRow, column = index % kPerRow;
    const int inRow = std::min(kPerRow, days - row * kPerRow);
    const float width = static_cast<float>(inRow) * (kCard.x + kGap) - kGap;
    const float x = -width * 0.5f + kCard.x * 0.5f + static_cast<float>(column) * (kCard.x + kGap);
    const float y = -kCardsTop - static_cast<float>(row) * (kCard.y + kGap);
    DailyRewardDayView day;
    RectTransform* card = Place("Day", panel, kTop, kTop, {x, y}, kCard);
    day.back = AddImage(card, SpriteFactory::RoundedRect(34), P::kPanelTint);
    RectTransform* title = Place("Title", T(card), kTop, kTop, {0, -10}, {190, 56});
    day.title = AddText(title, "", 38, P::kInk, Anchor::MiddleCenter, true);
    IconImage(T(card), kCentre, kCentre, {0, 4}, 96,
              SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 96));
    RectTransform* coins = Place("Coins", T(card), kBottom, kBottom, {0, 8}, {190, 60});
    day.coins = AddText(coins, "", 44, P::kInk, Anchor::MiddleCenter, true);
    RectTransform* check = Place("Check", T(card), kTopRight, kCentre, {-14, -14}, {66, 66});
    AddImage(check, SpriteFactory::Circle(66), P::kGreen);
    IconImage(T(check), kCentre, kCentre, {0, 0}, 50, Icons::Check(50));
    day.check = check->gameObject();
    check->gameObject()->SetActive(false);
    return day;
}

}  // namespace

DailyRewardView BuildDailyRewardPanel(engine::Transform* drawingContent, int days) {
    DailyRewardView view;
    // Over the whole drawing screen; the dim backing takes every press that misses the panel.
    RectTransform* overlay = Fill("DailyRewardOverlay", drawingContent);
    AddImage(overlay, SpriteFactory::White(), P::kDim, true);
    view.panel = overlay->gameObject();
    const int rows = (days + kPerRow - 1) / kPerRow;
    // Must grow with the same row step as BuildDay; the last 300 units hold the streak line and
    // the button. 7 days make 2 rows and a height of 190 + 548 + 300 = 1038.
    const float height = kCardsTop + static_cast<float>(rows) * (kCard.y + kGap) + 300.0f;
    RectTransform* panel = Panel("DailyRewardPanel", T(overlay), kCentre, kCentre, {0, 0},
                                 {980, height}, P::kPanel, 56);
    RectTransform* ribbon = Place("Title", T(panel), kTop, kCentre, {0, -10}, {640, 130});
    AddImage(ribbon, SpriteFactory::RoundedRect(50), P::kOrange);
    Label(T(ribbon), "DAILY REWARD", 60, P::kWhite, true, Anchor::MiddleCenter, P::kOrangeEdge);
    // Pushed in index order, so view.days[i] is the card of day i.
    for (int i = 0; i < days; ++i) view.days.push_back(BuildDay(T(panel), i, days));
    RectTransform* streak = Place("Streak", T(panel), kBottom, kBottom, {0, 190}, {900, 70});
    view.streakText = AddText(streak, "", 44, P::kInk, Anchor::MiddleCenter, true);
    view.claimButton = ChunkyButton("ClaimDaily", T(panel), kBottom, kBottom, {0, 50}, {520, 120},
                                    P::kGreen, P::kGreenEdge, "CLAIM", 60, Icons::Check(84));
    view.claimedColor = {0.84f, 0.96f, 0.8f, 1.0f};
    view.todayColor = P::kGold;
    view.laterColor = P::kPanelTint;
    overlay->gameObject()->SetActive(false);
    return view;
}

}  // namespace Velkor::Screens

/*
 * Builds the result screen with its win and lose panels as siblings under one content object.
 * Widgets that the screen itself handles go into ResultUIScreen's fields, while the reward amount
 * and the skin progress go into the returned layout. Both panels are complete before ShowWinPanel
 * picks the one to start with.
 */
#include "game/scene/ResultScreenLayout.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/SpriteFactory.h"
#include "game/framework/UIScaleMathWideScreen.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

namespace {

// A panel's own backdrop: the sunset gradient, dimmed a little, over the whole screen.
void AddBackdrop(RectTransform* panel) {
    // Two layers: the gradient, and over it a dark tint at a quarter opacity. It has to be the
    // first thing added to a panel, because later siblings are drawn over it.
    RectTransform* backdrop = Fill("Backdrop", T(panel));
    AddImage(backdrop, Icons::Gradient({0.98f, 0.76f, 0.5f, 1}, {0.56f, 0.42f, 0.92f, 1}),
             P::kWhite);
    AddImage(Fill("Dim", T(backdrop)), SpriteFactory::White(),
             glm::vec4(0.1f, 0.05f, 0.25f, 0.25f));
}

}  // namespace

ResultScreenLayout BuildResultScreen(engine::Transform* canvas) {
    ResultScreenLayout layout;
    // Registers the screen for the Result state; both panels go under `content`.
    auto [screen, content] = MakeScreen<ResultUIScreen>("ResultScreen", canvas, EGamestate::Result);
    // The battle shows through until a panel comes up: each panel brings its own backdrop, so
    // the end of the fight plays in the open.
    screen->useBackground = false;

    // Win: stars, the banked coins, the multiplier wheel's bar, the skin progress and the claim.
    RectTransform* win = Fill("WinPanel", content);
    screen->winPanel = win->gameObject();
    AddBackdrop(win);
    RectTransform* ribbon = Place("Ribbon", T(win), kTop, kTop, {0, -250}, {860, 170});
    AddImage(ribbon, SpriteFactory::RoundedRect(50), P::kOrange);
    Label(T(ribbon), "VICTORY!", 96, P::kWhite, true, Anchor::MiddleCenter, P::kOrangeEdge);
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x = -230, 0 and 230. The middle one is 230 units wide against 180 and
        // is centred 30 lower, so the tops nearly line up: -415 against -410.
        const float x = -230.0f + 230.0f * static_cast<float>(i);
        const float size = i == 1 ? 230.0f : 180.0f;
        IconImage(T(win), kTop, kCentre, {x, i == 1 ? -530.0f : -500.0f}, size,
                  Icons::Star(static_cast<int>(size), P::kGold));
    }
    // The card's children are placed by offsets inside its 900 by 640. The scaling component below
    // goes on the card's parent, so the card and its contents shrink together.
    RectTransform* card =
        Panel("Rewards", T(win), kCentre, kCentre, {0, -80}, {900, 640}, P::kPanel, 56);
    // Shrinks a little on screens shorter than 9:18, where the claim button needs the room.
    card->transform().Parent()->gameObject()->AddComponent<UIScaleMathWideScreen>();
    RectTransform* reward = Place("Reward", T(card), kTop, kTop, {0, -30}, {500, 120});
    IconImage(T(reward), kLeft, kLeft, {40, 0}, 110,
              SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 110));
    RectTransform* amount = Place("Amount", T(reward), kLeft, kLeft, {170, 0}, {320, 120});
    layout.rewardAmount = AddText(amount, "", 84, P::kInk, Anchor::MiddleLeft, true);

    RectTransform* bar = Place("Multiplier", T(card), kTop, kTop, {0, -190}, {800, 90});
    // The group sets the segments in a row, so their own positions do not matter. At the width
    // asked for they fit the bar: 5 * 150 + 4 * 8 = 782 of 800 units.
    auto* group = bar->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    group->spacing = 8;
    group->childControlWidth = true;
    group->childControlHeight = true;
    // These labels are fixed text, not read from ResultPanelsData::Multiplier, so a change to the
    // zones there needs a matching change here. The same goes for the "CLAIM x5" caption below.
    const std::array<std::pair<const char*, glm::vec4>, 5> segments = {
        std::pair("x2", P::kBlue), std::pair("x3", P::kGreen), std::pair("x5", P::kOrange),
        std::pair("x3", P::kGreen), std::pair("x2", P::kBlue)};
    for (const auto& [text, color] : segments) {
        RectTransform* seg = Place("Segment", T(bar), kCentre, kCentre, {0, 0}, {150, 90});
        AddImage(seg, SpriteFactory::RoundedRect(24), color);
        Label(T(seg), text, 44, P::kWhite, true);
    }
    // A child of the card and not of the bar, whose layout group would otherwise line it up as a
    // sixth segment. Its bottom edge is at -196 and the bar's top at -190, so the needle reaches 6
    // units into the bar.
    RectTransform* needle = Place("Needle", T(card), kTop, kBottom, {0, -196}, {64, 64});
    AddImage(needle, Icons::Needle(64), P::kInk);

    // Progress towards the next skin: a radial fill over the skin's picture.
    RectTransform* skin = Place("SkinProgress", T(card), kLeft, kCentre, {200, -110}, {220, 220});
    AddImage(skin, SpriteFactory::Circle(220), glm::vec4(0.85f, 0.88f, 0.96f, 1));
    // Lies between the pale circle and the pilot picture, so the order of these calls matters:
    // added later, the fill would cover the picture.
    Image* fill = AddImage(Fill("Fill", T(skin)), SpriteFactory::Circle(220), P::kPurple);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Radial360);
    fill->SetFillOrigin(Image::kRadialTop);
    // Starts empty; the layout hands the image out as skinFill so that the progress can be set
    // from outside.
    fill->SetFillAmount(0.0f);
    layout.skinFill = fill;
    IconImage(T(skin), kCentre, kCentre, {0, 0}, 170, Icons::Pilot(170, P::kGreen));
    RectTransform* pct = Place("Percent", T(card), kLeft, kLeft, {340, -80}, {500, 80});
    layout.skinPercent = AddText(pct, "", 50, P::kInk, Anchor::MiddleLeft, true);
    screen->GetSkinBtn = ChunkyButton("GetSkin", T(card), kLeft, kLeft, {340, -180}, {300, 96},
                                      P::kPurple, P::kPurpleEdge, "Soon", 44);
    screen->GetSkinBtn->SetInteractable(false);
    screen->GetChestBtn = ChunkyButton("Chest", T(card), kRight, kRight, {-40, -180}, {200, 96},
                                       P::kOrange, P::kOrangeEdge, "", 40, Icons::Chest(110));

    // The three choices stack up from the bottom edge: the plain claim takes 60 to 160, the skip
    // 190 to 280 and this button 330 to 490. Moving or enlarging one can make it overlap its
    // neighbour and take its presses.
    screen->GetExtraRewardBtn =
        ChunkyButton("Claim", T(win), kBottom, kBottom, {0, 330}, {720, 160}, P::kGreen,
                     P::kGreenEdge, "CLAIM x5", 72, Icons::Video(110));
    RectTransform* skip = Place("Skip", T(win), kBottom, kBottom, {0, 190}, {500, 90});
    AddImage(skip, nullptr, glm::vec4(0.0f), true);  // takes the finger, draws nothing
    Label(T(skip), "No, thanks", 48, glm::vec4(1, 1, 1, 0.95f), true);
    screen->SkipExtraRewardBtn = skip->gameObject()->AddComponent<engine::ui::Button>();
    screen->ClaimRewardBtn = ChunkyButton("ClaimPlain", T(win), kBottom, kBottom, {0, 60},
                                          {420, 100}, P::kBlue, P::kBlueEdge, "CLAIM", 52);
    // Hidden at first, so the panel opens with the multiplied claim and the skip as its choices.
    screen->ClaimRewardBtn->gameObject()->SetActive(false);

    // Lose: a plain panel with the retry button.
    RectTransform* lose = Fill("LosePanel", content);
    screen->losePanel = lose->gameObject();
    AddBackdrop(lose);
    RectTransform* loseCard =
        Panel("Card", T(lose), kCentre, kCentre, {0, 100}, {860, 700}, P::kPanel, 56);
    Label(T(loseCard), "DEFEAT", 110, P::kRed, true, Anchor::UpperCenter, P::kRedEdge);
    // Measured from the card's top, the cause line takes 150 to 230, the pilot 260 to 480 and the
    // retry button 500 to 640 of the 700 units.
    RectTransform* cause = Place("Cause", T(loseCard), kTop, kTop, {0, -150}, {800, 80});
    screen->loseCauseText = AddText(cause, "", 56, P::kInk, Anchor::MiddleCenter, true);
    // The Image is fetched from the icon's object, so the picture can be swapped later; the blue
    // pilot is only the first one.
    screen->losePilotImage =
        IconImage(T(loseCard), kCentre, kCentre, {0, -20}, 220, Icons::Pilot(220, P::kBlue))
            ->gameObject()
            ->GetComponent<Image>();
    screen->RetryBtn = ChunkyButton("Retry", T(loseCard), kBottom, kBottom, {0, 60}, {520, 140},
                                    P::kOrange, P::kOrangeEdge, "RETRY", 64, Icons::Restart(100));
    // Called last, once winPanel and losePanel are both set.
    screen->ShowWinPanel();
    layout.screen = screen;
    return layout;
}

}  // namespace Velkor::Screens

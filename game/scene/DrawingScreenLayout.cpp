#include "game/scene/DrawingScreenLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteFactory.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

namespace {

// The opponent's card: a camera's view of it, and its name.
void BuildOpponentCard(DrawingUIScreen& screen, engine::Transform* content) {
    RectTransform* card =
        Panel("Opponent", content, kTopRight, kTopRight, {-40, -280}, {300, 280}, P::kPanel, 36);
    RectTransform* view = Place("EnemyView", T(card), kTop, kTop, {0, -16}, {268, 200});
    auto* raw = view->gameObject()->AddComponent<engine::ui::RawImage>();
    raw->SetRaycastTarget(false);
    raw->SetColor({0.8f, 0.88f, 0.98f, 1.0f});  // the sky behind the enemy until it is shown
    screen.SetEnemieRawImage(raw);
    RectTransform* bot = Place("BotName", T(card), kBottom, kBottom, {0, 6}, {280, 60});
    screen.SetBotText(AddText(bot, "", 40, P::kInk, Anchor::MiddleCenter, true));
    RectTransform* vs = Place("Versus", T(card), kLeft, kCentre, {-10, 40}, {96, 96});
    AddImage(vs, SpriteFactory::Circle(96), P::kRed);
    Label(T(vs), "VS", 40, P::kWhite, true);
}

// The ball budget: a ball, its caption and the ink slider.
engine::ui::Text* BuildBudget(DrawingUIScreen& screen, engine::Transform* content) {
    RectTransform* budget = Place("Budget", content, kTopLeft, kTopLeft, {40, -290}, {620, 130});
    IconImage(T(budget), kLeft, kLeft, {0, 12}, 88, Icons::Ball(88, P::kOrange));
    RectTransform* caption = Place("Caption", T(budget), kTopLeft, kTopLeft, {104, 0}, {500, 56});
    screen.SetBallCountSlider(BarSlider("BallCount", T(budget), kBottomLeft, kBottomLeft, {104, 14},
                                        {500, 50}, P::kGreen, 1.0f));
    return AddText(caption, "", 42, P::kWhite, Anchor::MiddleLeft, true, P::kBlueEdge);
}

// The free middle area between the budget and the menu, over the drawing surface: the markers of
// the check points and the drawing tutorial's pointer (hidden until a tutorial shows it).
RectTransform* BuildField(DrawingUIScreen& screen, engine::Transform* content) {
    RectTransform* field = Place("Field", content, kCentre, kCentre, {0, 12}, {1000, 776});
    RectTransform* markers = Fill("CheckConnection", T(field));
    screen.SetCheckConnectionParent(T(markers));
    RectTransform* hand = IconImage(T(field), kCentre, kCentre, {330, -190}, 170, Icons::Hand(170));
    hand->gameObject()->SetActive(false);
    screen.SetTutorialPointerImage(hand->gameObject()->GetComponent<Image>());
    return field;
}

// The tutorials' hint, over the level's title and above the budget and the opponent's card: the
// whole drawing surface stays in sight, balls drawn at its top edge too. Hidden until a tutorial
// shows it, when the title is the least needed thing on the screen.
void BuildHint(DrawingUIScreen& screen, engine::Transform* content) {
    Image* hint = Bubble(content, kTop, {0, -236}, {880, 160}, "Draw to the last foot!", 44);
    hint->transform().Parent()->gameObject()->SetActive(false);
    screen.SetTutorialHelperTextImage(hint);
}

// The detail menu: two rows of slots and the start button. The button shows once every detail
// is placed, when the rows are empty, so it may stand where the second row is: above the ad
// banner's strip along the bottom of the screen (BannerHeight in ads/OrvaneConstants.json).
constexpr float kMenuBottom = 24.0f;
constexpr float kBannerStrip = 150.0f;
constexpr float kStartAboveBanner = 24.0f;

std::array<engine::Transform*, 2> BuildMenu(DrawingUIScreen& screen, engine::Transform* content) {
    RectTransform* menu =
        Panel("Menu", content, kBottom, kBottom, {0, kMenuBottom}, {1040, 560}, P::kPanel, 56);
    RectTransform* items = Fill("Items", T(menu));
    screen.SetItemsContainer(T(items));
    std::array<engine::Transform*, 2> rows{};
    for (size_t r = 0; r < rows.size(); ++r) {
        RectTransform* row = Place("Row", T(items), kTop, kTop,
                                   {0, -26.0f - 186.0f * static_cast<float>(r)}, {1000, 170});
        auto* group = row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
        group->spacing = 14;
        group->childAlignment = Anchor::MiddleCenter;
        group->childForceExpandWidth = false;
        rows[r] = T(row);
    }
    const float startY = kBannerStrip + kStartAboveBanner - kMenuBottom;
    screen.SetStartGameButton(ChunkyButton("Start", T(menu), kBottom, kBottom, {0, startY},
                                           {560, 130}, P::kGreen, P::kGreenEdge, "FIGHT!", 64,
                                           SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 90)));
    return rows;
}

}  // namespace

DrawingScreenLayout BuildDrawingScreen(engine::Transform* canvas) {
    auto [screen, content] =
        MakeScreen<DrawingUIScreen>("DrawingScreen", canvas, EGamestate::Drawing);
    screen->backgroundSprite = Icons::Gradient({0.78f, 0.93f, 1.0f, 1}, {0.36f, 0.66f, 0.98f, 1});
    DrawingScreenLayout layout;
    layout.screen = screen;
    RectTransform* title = Place("Level", content, kTop, kTop, {0, -160}, {420, 100});
    layout.levelTitle = AddText(title, "", 72, P::kWhite, Anchor::MiddleCenter, true, P::kBlueEdge);
    BuildOpponentCard(*screen, content);
    layout.ballCaption = BuildBudget(*screen, content);
    layout.field = BuildField(*screen, content);
    BuildHint(*screen, content);
    layout.menuRows = BuildMenu(*screen, content);
    return layout;
}

RectTransform* AddMenuSlot(engine::Transform* row, const MenuSlotLook& look, int count) {
    RectTransform* slot = Place("Slot", row, kCentre, kCentre, {0, 0}, {150, 170});
    AddImage(slot, SpriteFactory::RoundedRect(30), P::kPanelTint, true);
    RectTransform* icon = Place("Icon", T(slot), kTop, kTop, {0, -10}, {112, 112});
    AddImage(icon, look.icon, look.locked ? glm::vec4(1, 1, 1, 0.35f) : P::kWhite)
        ->SetPreserveAspect(true);
    RectTransform* label = Place("Name", T(slot), kBottom, kBottom, {0, 6}, {150, 46});
    AddText(label, look.name, 28, P::kInk, Anchor::MiddleCenter, true);
    if (look.locked) {
        IconImage(T(slot), kCentre, kCentre, {0, 18}, 64,
                  SpriteFactory::MakeIcon(SpriteFactory::Icon::Lock, 64), P::kInk);
    } else {
        RectTransform* badge = Place("Count", T(slot), kTopRight, kCentre, {-12, -12}, {54, 54});
        AddImage(badge, SpriteFactory::Circle(54), P::kOrange);
        Label(T(badge), std::to_string(count), 30, P::kWhite, true);
    }
    slot->gameObject()->AddComponent<engine::ui::Button>();
    return slot;
}

}  // namespace Velkor::Screens

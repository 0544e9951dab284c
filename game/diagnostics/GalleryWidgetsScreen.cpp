/*
 * Assembles one screen that exhibits the UI kit's widgets on a sheet, with a confirmation dialog
 * above it. A single y value runs down the sheet and each block is placed from it, so changing one
 * step moves everything below. The dialog is wired up here but opened elsewhere:
 * GalleryDialogSystem reaches it through ConfirmPanel::Instance.
 */
#include "game/diagnostics/GalleryWidgetsScreen.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteFactory.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/UiKit.h"
#include "game/shop/ConfirmPanel.h"

namespace Velkor::Gallery {

namespace {
using namespace Screens;
}  // namespace

UIScreen* BuildWidgetsScreen(engine::Transform* canvas) {
    auto [screen, content] = MakeScreen<UIScreen>("WidgetsScreen", canvas, EGamestate::Pause);
    screen->useBackground = true;
    screen->backgroundSprite = Icons::Gradient({0.93f, 0.95f, 1.0f, 1}, {0.7f, 0.8f, 1.0f, 1});

    RectTransform* sheet =
        Panel("Sheet", content, kCentre, kCentre, {0, -60}, {1000, 1560}, P::kPanel, 56);
    // Measured from the sheet's top edge and negative downwards; each block lowers it before the
    // next is placed.
    float y = -40.0f;
    const std::array<std::pair<int, const char*>, 6> sizes = {
        std::pair(96, "Title 96"),
        std::pair(72, "Heading 72"),
        std::pair(54, "Label 54 coins"),
        std::pair(40, "Body 40: draw a hull to the pilot"),
        std::pair(30, "Small 30: details snap onto the balls you drew"),
        std::pair(24, "Tiny 24: the quick brown fox jumps over the lazy dog")};
    for (const auto& [size, sample] : sizes) {
        // A line is 1.2 times its font size, plus a gap of 4: size 96 takes 119.2, so the second
        // line starts at -159.2. After all six, y is -443.2.
        const float height = static_cast<float>(size) * 1.2f;
        RectTransform* line = Place("Size", T(sheet), kTopLeft, kTopLeft, {50, y}, {900, height});
        AddText(line, sample, size, P::kInk, Anchor::MiddleLeft, size >= 54);
        y -= height + 4.0f;
    }

    // Buttons: plain, with an icon, not interactable.
    y -= 40.0f;
    // The three buttons share y but hang from the left, centre and right of the 1000 wide sheet.
    // They cover 50 to 330, 360 to 640 and 670 to 950, leaving gaps of 30.
    ChunkyButton("Normal", T(sheet), kTopLeft, kTopLeft, {50, y}, {280, 110}, P::kGreen,
                 P::kGreenEdge, "OK", 52);
    ChunkyButton("Icon", T(sheet), kTop, kTop, {0, y}, {280, 110}, P::kBlue, P::kBlueEdge, "GO", 52,
                 SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 80));
    auto* off = ChunkyButton("Disabled", T(sheet), kTopRight, kTopRight, {-50, y}, {280, 110},
                             P::kOrange, P::kOrangeEdge, "Off", 52);
    off->SetInteractable(false);

    y -= 170.0f;
    BarSlider("Slider", T(sheet), kTop, kTop, {0, y}, {840, 60}, P::kOrange, 0.45f, true);

    // Fills: a horizontal bar and a radial ring.
    y -= 110.0f;
    RectTransform* barBack = Place("FillBar", T(sheet), kTopLeft, kTopLeft, {50, y}, {560, 70});
    AddImage(barBack, SpriteFactory::RoundedRect(35), P::kPill);
    Image* bar = AddImage(Fill("Fill", T(barBack), 6), SpriteFactory::White(), P::kGreen);
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // Set apart from the "70%" label, so both need the same change.
    bar->SetFillAmount(0.7f);
    Label(T(barBack), "70%", 40, P::kWhite, true);
    // Raised by 20 because the ring is taller than the bar beside it. It ends at y - 150, and the
    // step of 200 that follows leaves 50 free before the icons.
    RectTransform* radial =
        Place("Radial", T(sheet), kTopRight, kTopRight, {-110, y + 20}, {170, 170});
    AddImage(radial, SpriteFactory::Ring(170, 26), glm::vec4(0.85f, 0.88f, 0.96f, 1));
    // Same diameter and thickness as the pale ring beneath, so the coloured part covers its track
    // exactly.
    Image* ring = AddImage(Fill("Fill", T(radial)), SpriteFactory::Ring(170, 26), P::kPurple);
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillOrigin(Image::kRadialTop);
    ring->SetFillAmount(0.65f);
    Label(T(radial), "65%", 44, P::kInk, true);

    // Icons in a layout row.
    y -= 200.0f;
    RectTransform* icons = Place("Icons", T(sheet), kTop, kTop, {0, y}, {920, 110});
    auto* row = icons->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    // Eight chips of 108 and seven gaps of 6 take 906 of the row's 920, so a ninth chip would not
    // fit at this size.
    row->spacing = 6;
    row->childAlignment = Anchor::MiddleCenter;
    row->childForceExpandWidth = false;
    const std::array<engine::ui::SpriteRef, 8> sprites = {
        SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 100),
        Icons::Star(100, P::kGold),
        Icons::Chest(100),
        Icons::Ball(100, P::kBlue),
        Icons::Pilot(100, P::kOrange),
        Icons::Saw(100),
        Icons::Gun(100),
        Icons::TopPropeller(100)};
    for (const auto& sprite : sprites) {
        // The position is left at zero because the layout group arranges the chips.
        RectTransform* chip = Place("Chip", T(icons), kCentre, kCentre, {0, 0}, {108, 108});
        AddImage(chip, sprite, P::kWhite)->SetPreserveAspect(true);
    }
    // Placed at y - 120, which is 10 below the 110 high first row, without lowering y. The later
    // step of 270 therefore covers both rows and leaves 50 beneath them.
    RectTransform* white = Place("WhiteIcons", T(sheet), kTop, kTop, {0, y - 120}, {920, 100});
    auto* whiteRow = white->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    whiteRow->spacing = 10;
    whiteRow->childAlignment = Anchor::MiddleCenter;
    whiteRow->childForceExpandWidth = false;
    const std::array<engine::ui::SpriteRef, 8> symbols = {
        SpriteFactory::MakeIcon(SpriteFactory::Icon::Key, 80),
        SpriteFactory::MakeIcon(SpriteFactory::Icon::Lock, 80),
        SpriteFactory::MakeIcon(SpriteFactory::Icon::Cart, 80),
        SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 80),
        SpriteFactory::MakeIcon(SpriteFactory::Icon::Gear, 80),
        Icons::Restart(80),
        Icons::Video(80),
        Icons::Cross(80)};
    for (const auto& sprite : symbols) {
        RectTransform* chip = Place("Chip", T(white), kCentre, kCentre, {0, 0}, {100, 100});
        // Each symbol gets a blue plate of its own, which the sprites in the first row do without.
        AddImage(chip, SpriteFactory::RoundedRect(28), P::kBlue);
        IconImage(T(chip), kCentre, kCentre, {0, 0}, 76, sprite);
    }

    // A raw image (what shows a camera's picture) and the confirmation dialog over everything.
    y -= 270.0f;
    // By now y is -1233.2, so this 230 high view ends at -1463.2, about 97 above the bottom of the
    // 1560 high sheet. That is all the room left for further blocks.
    RectTransform* view = Place("RawImage", T(sheet), kTopLeft, kTopLeft, {50, y}, {360, 230});
    view->gameObject()->AddComponent<engine::ui::RawImage>()->SetImage(
        Icons::EnemyPortrait(360, 230));

    RectTransform* dialog = Fill("Dialog", content);
    // Kept inactive while the panel component is added and given its buttons and window, then
    // activated at the end, so that it does not wake up half wired.
    dialog->gameObject()->SetActive(false);
    auto* confirm = dialog->gameObject()->AddComponent<ConfirmPanel>();
    RectTransform* window = Fill("Window", T(dialog));
    RectTransform* box =
        Panel("Box", T(window), kBottomRight, kBottomRight, {-60, 140}, {500, 340}, P::kWhite, 48);
    RectTransform* question = Place("Question", T(box), kTop, kTop, {0, -24}, {460, 140});
    AddText(question, "Buy this skin\nfor 500 coins?", 44, P::kInk, Anchor::MiddleCenter, true);
    confirm->agreeBtn = ChunkyButton("Yes", T(box), kBottomLeft, kBottomLeft, {30, 36}, {200, 100},
                                     P::kGreen, P::kGreenEdge, "YES", 46);
    confirm->declineBtn = ChunkyButton("No", T(box), kBottomRight, kBottomRight, {-30, 36},
                                       {200, 100}, P::kRed, P::kRedEdge, "NO", 46);
    // The window is a child of the object that carries the component, so switching the window off
    // leaves the component's own object active and able to show it again.
    confirm->turnMeOnOff = window->gameObject();
    confirm->showTime = 0.2f;
    confirm->hideTime = 0.15f;
    dialog->gameObject()->SetActive(true);
    return screen;
}

}  // namespace Velkor::Gallery

#include "game/scene/ShopScreenLayout.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteFactory.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

ShopScreenLayout BuildShopScreen(engine::Transform* canvas, engine::Transform* templates) {
    auto [screen, content] = MakeScreen<ShopUIScreen>("ShopScreen", canvas, EGamestate::Shop);
    screen->backgroundSprite = Icons::Gradient({0.62f, 0.86f, 1.0f, 1}, {0.5f, 0.45f, 0.95f, 1});

    RectTransform* title = Place("Title", content, kTop, kTop, {0, -110}, {600, 130});
    AddText(title, "SHOP", 96, P::kWhite, Anchor::MiddleCenter, true, P::kPurpleEdge);
    screen->SetCloseButton(RoundButton("Close", content, kTopRight, kTopRight, {-36, -36}, 116,
                                       P::kRed, P::kRedEdge, Icons::Cross(90)));

    // The preview of the tapped skin on its platform.
    RectTransform* platform = Place("Platform", content, kTop, kCentre, {0, -470}, {380, 90});
    AddImage(platform, SpriteFactory::Circle(256), glm::vec4(0.2f, 0.22f, 0.5f, 0.35f));

    // Tabs.
    RectTransform* tabs = Place("Tabs", content, kTop, kTop, {0, -530}, {980, 100});
    auto* tabRow = tabs->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    tabRow->spacing = 20;
    tabRow->childControlWidth = true;
    tabRow->childControlHeight = true;
    screen->SetBtnsParent(tabRow);
    const std::array<std::pair<const char*, bool>, 2> tabNames = {std::pair("Balls", true),
                                                                  std::pair("Pilots", false)};
    for (const auto& [name, chosen] : tabNames) {
        RectTransform* tab = Place("Tab", T(tabs), kCentre, kCentre, {0, 0}, {480, 100});
        AddImage(tab, SpriteFactory::RoundedRect(36),
                 chosen ? P::kOrange : glm::vec4(1, 1, 1, 0.55f), true);
        Label(T(tab), name, 52, chosen ? P::kWhite : P::kInk, true);
        tab->gameObject()->AddComponent<engine::ui::Button>();
    }

    // The paged grid: a masked viewport, the strip, pages of 3 x 3 tiles and the dots.
    RectTransform* panels = Place("Panels", content, kBottom, kBottom, {0, 320}, {1000, 960});
    screen->SetPanelsParent(T(panels));
    AddImage(panels, SpriteFactory::RoundedRect(56), glm::vec4(1, 1, 1, 0.35f));
    // Pages hang from the strip's left edge and everything pivots on its right edge, so that a
    // page's anchored position (one width per page, counted from one) matches its rest place.
    RectTransform* viewport = Place("Viewport", T(panels), kRight, kRight, {0, 25}, {1000, 900});
    viewport->gameObject()->AddComponent<engine::ui::RectMask>();
    RectTransform* dots = Place("Dots", T(panels), kBottom, kBottom, {0, 12}, {110, 44});
    AddImage(dots, SpriteFactory::RoundedRect(22), P::kPill);
    auto* dotRow = dots->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    dotRow->spacing = 14;
    dotRow->padding = {12, 12, 7, 7};
    dotRow->childAlignment = Anchor::MiddleCenter;
    dotRow->childForceExpandWidth = false;
    RectTransform* pageTemplate = Place("Page", templates, kLeft, kRight, {0, 0}, {1000, 900});
    AddImage(pageTemplate, nullptr, glm::vec4(0.0f), true);  // the strip's drag surface
    RectTransform* dotTemplate = Place("Dot", templates, kCentre, kCentre, {0, 0}, {30, 30});
    AddImage(dotTemplate, SpriteFactory::Circle(30), P::kWhite);
    RectTransform* tileTemplate = Place("Tile", templates, kCentre, kCentre, {0, 0}, {290, 280});
    AddImage(tileTemplate, SpriteFactory::RoundedRect(40), P::kWhite, true);
    tileTemplate->gameObject()->AddComponent<engine::ui::Button>();

    RectTransform* strip = Place("Strip", T(viewport), kRight, kRight, {0, 0}, {1000, 900});
    auto* swiper = strip->gameObject()->AddComponent<PageSwiper>();  // wakes with the content
    swiper->PageIndexersParent = T(dots);
    swiper->PageIndexerPrefab = dotTemplate->gameObject();
    swiper->PagePlacesParent = T(strip);
    swiper->PagePlaceAndPagePrefab = pageTemplate->gameObject();
    swiper->GetPageWithRectTransform = viewport;
    swiper->activePageColor = P::kOrange;

    screen->SetBuyButton(ChunkyButton("Buy", content, kBottom, kBottom, {-250, 110}, {440, 140},
                                      P::kGreen, P::kGreenEdge, "BUY 500", 56,
                                      SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 96)));
    screen->SetMoneyButton(ChunkyButton("Money", content, kBottom, kBottom, {250, 110}, {440, 140},
                                        P::kPurple, P::kPurpleEdge, "+300", 56, Icons::Video(96)));
    return {screen, swiper, tileTemplate};
}

}  // namespace Velkor::Screens

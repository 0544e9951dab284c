/*
 * Builds the shop's UI tree in code and hands back the pointers that other code fills or listens
 * to. BuildShopScreen hangs the visible parts from the screen's content, while the tile, page
 * panel and tab are made under a separate holder, to be copied later. The tile comes before the
 * panel because the panel keeps a pointer to it. The helpers mostly wire components: they create
 * images, texts and buttons and store them in the fields of PanelItem, ShopPanel, PageSwiper or
 * ConfirmPanel. The purchase dialog is added to the content last, after the parts it has to cover.
 */
#include "game/scene/ShopScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteFactory.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

namespace {

// The panel is 60 units taller than a page. The viewport sits 25 above the panel's middle, which
// leaves 5 units over it and 55 under it; the row of dots stands there, from 12 to 56 above the
// bottom edge.
constexpr glm::vec2 kPanelSize{1000, 960};
constexpr glm::vec2 kPageSize{1000, 900};

ChoosePanelBtn* TabTemplate(engine::Transform* templates) {
    RectTransform* tab = Place("Tab", templates, kCentre, kCentre, {0, 0}, {480, 100});
    AddImage(tab, nullptr, glm::vec4(0.0f), true);  // takes the press
    auto* button = tab->gameObject()->AddComponent<engine::ui::Button>();
    auto* choose = tab->gameObject()->AddComponent<ChoosePanelBtn>();
    choose->chooseBtn = button;
    // Both looks fill the same rectangle and have a label each, so a caption must be set in both
    // texts, and the two parent objects let one look be shown without the other.
    RectTransform* chosen = Fill("Chosen", T(tab));
    AddImage(chosen, SpriteFactory::RoundedRect(36), P::kOrange);
    choose->textChosen = Label(T(chosen), "", 52, P::kWhite, true);
    choose->chooseParent = chosen->gameObject();
    RectTransform* other = Fill("NotChosen", T(tab));
    AddImage(other, SpriteFactory::RoundedRect(36), glm::vec4(1, 1, 1, 0.55f));
    choose->textNOTChosen = Label(T(other), "", 52, P::kInk, true);
    choose->NOTChosenParent = other->gameObject();
    return choose;
}

// The icon, price and lock texts start as placeholders that are set per copy; a new part must also
// be stored in a PanelItem field if it is to change with the item.
PanelItem* TileTemplate(engine::Transform* templates) {
    RectTransform* tile = Place("Tile", templates, kCentre, kCentre, {0, 0}, {290, 280});
    AddImage(tile, SpriteFactory::RoundedRect(40), P::kWhite, true);
    auto* item = tile->gameObject()->AddComponent<PanelItem>();
    item->button = tile->gameObject()->AddComponent<engine::ui::Button>();
    RectTransform* border = Fill("Border", T(tile), -8);
    // The two borders share one sprite and differ only in colour. The default colour is fully
    // clear, so selecting a tile shows the ring without moving or resizing anything.
    item->selectedBorder = item->defaultBorder = SpriteFactory::RoundedRect(46, 10);
    item->selectedBorderColor = P::kOrange;
    item->defaultBorderColor = glm::vec4(0.0f);
    item->borderImage = AddImage(border, item->defaultBorder, item->defaultBorderColor);
    RectTransform* icon = Place("Icon", T(tile), kTop, kTop, {0, -22}, {170, 170});
    item->iconImage = AddImage(icon, nullptr, P::kWhite);

    // The price pill, the checkmark and the lock's text all stand 14 units above the tile's bottom
    // edge. They would overlap if shown together, which is why each has its own holder object to
    // switch.
    RectTransform* price = Place("Price", T(tile), kBottom, kBottom, {0, 14}, {210, 62});
    AddImage(price, SpriteFactory::RoundedRect(31), P::kPill);
    IconImage(T(price), kLeft, kLeft, {6, 0}, 54,
              SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 54));
    RectTransform* amount = Place("Amount", T(price), kRight, kRight, {-18, 0}, {140, 60});
    item->priceText = AddText(amount, "0", 40, P::kWhite, Anchor::MiddleCenter, true);
    item->priceHolder = price->gameObject();

    RectTransform* check = Place("Check", T(tile), kBottom, kBottom, {0, 14}, {70, 70});
    AddImage(check, SpriteFactory::Circle(70), P::kGreen);
    IconImage(T(check), kCentre, kCentre, {0, 0}, 56, Icons::Check(56));
    item->checkmark = check->gameObject();

    // The lock covers the whole tile with a veil of 60% white, so the icon stays faintly visible
    // under it. The text hangs from the lock and therefore hides with it.
    RectTransform* lock = Fill("Lock", T(tile));
    AddImage(lock, SpriteFactory::RoundedRect(40), glm::vec4(1, 1, 1, 0.6f));
    IconImage(T(lock), kCentre, kCentre, {0, 30}, 100,
              SpriteFactory::MakeIcon(SpriteFactory::Icon::Lock, 100), P::kInk);
    RectTransform* earn = Place("Earn", T(lock), kBottom, kBottom, {0, 14}, {270, 62});
    item->lockText = AddText(earn, "", 38, P::kInk, Anchor::MiddleCenter, true);
    item->lockView = lock->gameObject();
    return item;
}

// A masked viewport, the strip of pages and the dots. Pages hang from the strip's left edge and
// everything pivots on its right edge, so that a page's anchored position (one width per page,
// counted from one) matches its rest place.
ShopPanel* PanelTemplate(engine::Transform* templates, PanelItem* tile) {
    RectTransform* panel = Place("Panel", templates, kCentre, kCentre, {0, 0}, kPanelSize);
    auto* shopPanel = panel->gameObject()->AddComponent<ShopPanel>();
    shopPanel->panelUIItem = tile;
    RectTransform* viewport = Place("Viewport", T(panel), kRight, kRight, {0, 25}, kPageSize);
    viewport->gameObject()->AddComponent<engine::ui::RectMask>();
    RectTransform* dots = Place("Dots", T(panel), kBottom, kBottom, {0, 12}, {110, 44});
    AddImage(dots, SpriteFactory::RoundedRect(22), P::kPill);
    auto* dotRow = dots->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    dotRow->spacing = 14;
    // The padding leaves 44 - 7 - 7 = 30 units of height, exactly one dot. Without forced
    // expansion the dots stay 14 units apart around the middle instead of spreading over the pill.
    dotRow->padding = {12, 12, 7, 7};
    dotRow->childAlignment = Anchor::MiddleCenter;
    dotRow->childForceExpandWidth = false;
    // At x = 1000 the first page's right edge is one width from the strip's left edge, so it
    // covers the strip exactly; the second, at 2000, lies wholly to the right, where the
    // viewport's mask hides it.
    RectTransform* pageTemplate = Place("Page", templates, kLeft, kRight, {0, 0}, kPageSize);
    AddImage(pageTemplate, nullptr, glm::vec4(0.0f), true);  // the strip's drag surface
    RectTransform* dotTemplate = Place("Dot", templates, kCentre, kCentre, {0, 0}, {30, 30});
    AddImage(dotTemplate, SpriteFactory::Circle(30), P::kWhite);

    // The strip is inside the mask and carries the pages, so moving it slides them past a viewport
    // that stays still. The dots hang from the panel instead and are neither moved nor clipped.
    RectTransform* strip = Place("Strip", T(viewport), kRight, kRight, {0, 0}, kPageSize);
    auto* swiper = strip->gameObject()->AddComponent<PageSwiper>();  // wakes with the content
    swiper->PageIndexersParent = T(dots);
    swiper->PageIndexerPrefab = dotTemplate->gameObject();
    swiper->PagePlacesParent = T(strip);
    swiper->PagePlaceAndPagePrefab = pageTemplate->gameObject();
    swiper->GetPageWithRectTransform = viewport;
    swiper->activePageColor = P::kOrange;
    shopPanel->pageSwiper = swiper;
    return shopPanel;
}

// The question before a purchase, over the whole shop; the dim backdrop takes every press while
// the box grows and shrinks over it.
void ConfirmDialog(engine::Transform* content, ShopScreenLayout& layout) {
    // ConfirmPanel sits on the outer object and switches the window below it. On the window
    // itself, it would be made inactive together with what it has to show again.
    RectTransform* dialog = Fill("Dialog", content);
    auto* confirm = dialog->gameObject()->AddComponent<ConfirmPanel>();
    RectTransform* window = Fill("Window", T(dialog));
    AddImage(window, nullptr, P::kDim, true);
    RectTransform* box =
        Panel("Box", T(window), kCentre, kCentre, {0, 0}, {760, 420}, P::kWhite, 56);
    RectTransform* question = Place("Question", T(box), kTop, kTop, {0, -40}, {700, 180});
    layout.confirmQuestion =
        AddText(question, "Buy this skin?", 56, P::kInk, Anchor::MiddleCenter, true);
    confirm->agreeBtn = ChunkyButton("Yes", T(box), kBottomLeft, kBottomLeft, {50, 50}, {300, 120},
                                     P::kGreen, P::kGreenEdge, "YES", 56);
    confirm->declineBtn = ChunkyButton("No", T(box), kBottomRight, kBottomRight, {-50, 50},
                                       {300, 120}, P::kRed, P::kRedEdge, "NO", 56);
    confirm->turnMeOnOff = window->gameObject();
    confirm->popUp = box->transform().Parent();  // the box with its shadow
    confirm->showTime = 0.2f;
    confirm->hideTime = 0.15f;
    // Switched off only once everything is wired, so the shop opens without the question.
    window->gameObject()->SetActive(false);
    layout.confirm = confirm;
}

}  // namespace

ShopScreenLayout BuildShopScreen(engine::Transform* canvas, engine::Transform* templates) {
    ShopScreenLayout layout;
    auto [screen, content] = MakeScreen<ShopUIScreen>("ShopScreen", canvas, EGamestate::Shop);
    layout.screen = screen;
    screen->useBackground = true;
    screen->backgroundSprite = Icons::Gradient({0.62f, 0.86f, 1.0f, 1}, {0.5f, 0.45f, 0.95f, 1});

    RectTransform* title = Place("Title", content, kTop, kTop, {0, -110}, {600, 130});
    AddText(title, "SHOP", 96, P::kWhite, Anchor::MiddleCenter, true, P::kPurpleEdge);
    screen->SetCloseButton(RoundButton("Close", content, kTopRight, kTopRight, {-36, -36}, 116,
                                       P::kRed, P::kRedEdge, Icons::Cross(90)));
    layout.balance = CoinCounter(content, kTopLeft, kTopLeft, {36, -50}, "0");

    // The preview stand's picture on its platform, between the title and the tabs: a pilot's cap
    // reaches the top of the picture, so the picture starts below the title.
    RectTransform* platform = Place("Platform", content, kTop, kCentre, {0, -478}, {380, 70});
    AddImage(platform, SpriteFactory::Circle(256), glm::vec4(0.2f, 0.22f, 0.5f, 0.35f));
    // The picture covers 228 to 488 units below the top and the platform 443 to 513, so the
    // picture's lower end overlaps the ellipse made before it and the model seems to stand there.
    // Its 400 by 260 equals the default pictureSize in ShopData; another ratio would stretch the
    // image.
    RectTransform* preview = Place("Preview", content, kTop, kCentre, {0, -358}, {400, 260});
    layout.preview = preview->gameObject()->AddComponent<engine::ui::RawImage>();
    layout.preview->SetColor(glm::vec4(0.0f));  // until a stand's camera is shown

    // Two tabs of the template's 480 units and the gap of 20 fill the row's 980 exactly.
    RectTransform* tabs = Place("Tabs", content, kTop, kTop, {0, -530}, {980, 100});
    auto* tabRow = tabs->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    tabRow->spacing = 20;
    tabRow->childControlWidth = true;
    tabRow->childControlHeight = true;
    screen->SetBtnsParent(tabRow);

    // The tabs are measured from the top and end at 630, while this frame is measured from the
    // bottom and reaches 320 + 960 = 1280. The canvas must therefore be at least 1910 units high,
    // or the two overlap.
    RectTransform* panels = Place("Panels", content, kBottom, kBottom, {0, 320}, kPanelSize);
    AddImage(panels, SpriteFactory::RoundedRect(56), glm::vec4(1, 1, 1, 0.35f));
    screen->SetPanelsParent(T(panels));
    layout.tileTemplate = TileTemplate(templates);
    layout.panelTemplate = PanelTemplate(templates, layout.tileTemplate);
    layout.tabTemplate = TabTemplate(templates);

    // Buy and Money mirror each other around the middle: at 440 wide and 250 off centre they leave
    // 60 units between them.
    screen->SetBuyButton(ChunkyButton("Buy", content, kBottom, kBottom, {-250, 110}, {440, 140},
                                      P::kGreen, P::kGreenEdge, "BUY", 56,
                                      SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 96)));
    screen->SetMoneyButton(ChunkyButton("Money", content, kBottom, kBottom, {250, 110}, {440, 140},
                                        P::kPurple, P::kPurpleEdge, "+300", 56, Icons::Video(96)));
    ConfirmDialog(content, layout);
    return layout;
}

}  // namespace Velkor::Screens

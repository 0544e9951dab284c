/*
 * Builds the widgets of the chest panel under the win screen and wires them into a
 * ChestCompositePanel. Add makes a root that fills the screen and a card of fixed size; the key
 * slots, the prize and the grid go on the card, the buttons on the root. The helpers store
 * pointers to their widgets in the panel or in a ChestObject, so the panel component has to exist
 * before they run. Pictures and amounts start empty and the keys unfilled. The tuning is copied
 * over last, while the skin catalogue is kept by pointer.
 */
#include "game/scene/ChestPanelLayout.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "game/scene/ChestPictures.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/SkinPictures.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

namespace {

// The card does not grow with the grid. Three rows take 3 * 224 - 24 = 648 units and start 175
// below the card's top, so they end at 823 of its 880; a larger cell or gap has to fit in what
// remains.
constexpr float kCell = 200.0f;  // a chest's square, canvas units
constexpr float kGap = 24.0f;
constexpr float kKeySize = 96.0f;
constexpr int kContentPicture = 104;  // coins or a skin shown over an open chest

const glm::vec4 kCellFace{0.93f, 0.95f, 1.0f, 1.0f};
const glm::vec4 kCellOpen{1.0f, 0.95f, 0.8f, 1.0f};

// The key slots at the card's upper left: a dark key for an empty slot, a gold one filling over
// it for a key.
void AddKeySlots(ChestCompositePanel& panel, engine::Transform* card, int slots) {
    // The slots start at 160, just past the caption's 150, and step by 112. Three of them stand at
    // 160, 272 and 384 and end at 480, inside the row's 520.
    RectTransform* row = Place("Keys", card, kTopLeft, kTopLeft, {40, -30}, {520, 110});
    Label(T(Place("Caption", T(row), kLeft, kLeft, {0, 0}, {150, 110})), "KEYS", 46, P::kInk);
    const engine::ui::SpriteRef key = SpriteFactory::MakeIcon(SpriteFactory::Icon::Key, 96);
    for (int i = 0; i < slots; ++i) {
        const float x = 160.0f + static_cast<float>(i) * (kKeySize + 16.0f);
        RectTransform* slot = Place("Slot", T(row), kLeft, kLeft, {x, 0}, {kKeySize, kKeySize});
        AddImage(slot, key, glm::vec4(0.16f, 0.18f, 0.32f, 0.2f));
        // The same sprite in the same rectangle as the dark key, so the gold covers it exactly as
        // the fill amount rises from 0 to 1.
        Image* fill = AddImage(Fill("Key", T(slot)), key, P::kGold);
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Horizontal);
        fill->SetFillAmount(0.0f);
        // Stored from left to right, so an index in this list is the slot's number, which the
        // pause between fills counts by.
        panel.keysFillImages.emplace_back(fill);
    }
}

// The grid's best prize at the card's upper right: the icon of the skin one chest holds.
void AddTopReward(ChestCompositePanel& panel, engine::Transform* card) {
    RectTransform* prize = Place("TopReward", card, kTopRight, kTopRight, {-40, -20}, {300, 130});
    Label(T(Place("Caption", T(prize), kLeft, kLeft, {0, 0}, {170, 130})), "PRIZE", 44, P::kPurple);
    RectTransform* back = Place("Back", T(prize), kRight, kRight, {0, 0}, {130, 130});
    AddImage(back, SpriteFactory::Circle(130), glm::vec4(0.6f, 0.4f, 0.95f, 0.18f));
    RectTransform* icon = Fill("Icon", T(back), 10);
    // No sprite yet: the skin is not known while the layout is built. Keeping the aspect stops its
    // picture from being stretched to the square.
    panel.topRewardImg = AddImage(icon, nullptr, P::kWhite);
    panel.topRewardImg->SetPreserveAspect(true);
}

// What an open chest shows over its opened picture: a picture (coins or a skin) and, for coins,
// the amount.
engine::GameObject* Contents(const char* name, engine::Transform* cell, bool withAmount,
                             Image** picture, Text** amount) {
    // Fills the whole cell, so its back covers the closed chest beneath it.
    RectTransform* panel = Fill(name, cell);
    AddImage(Fill("Back", T(panel), 6), SpriteFactory::RoundedRect(30), kCellOpen);
    // The opened chest sits low; what it held floats above its thrown-back lid.
    IconImage(T(panel), kCentre, kCentre, {0, -26}, 150, ChestPictures::Open(150));
    RectTransform* shown =
        Place("Picture", T(panel), kCentre, kCentre, {0, 34}, {kContentPicture, kContentPicture});
    *picture = AddImage(shown, nullptr, P::kWhite);
    (*picture)->SetPreserveAspect(true);
    RectTransform* label = Place("Label", T(panel), kBottom, kBottom, {0, 2}, {190, 64});
    // `amount` is written only on this branch, while `picture` is set for both kinds of contents.
    if (withAmount)
        *amount = AddText(label, "", 52, P::kWhite, Anchor::MiddleCenter, true, P::kOrangeEdge);
    else
        Label(T(label), "NEW!", 44, P::kWhite, true, Anchor::MiddleCenter, P::kPurpleEdge);
    return panel->gameObject();
}

// Centres the grid on its parent and counts rows downwards, so y falls as the row grows. With 3
// columns and 3 rows, index 5 is column 2 of row 1 and lands at (224, 0); index 0 lands at (-224,
// 224).
ChestObject* AddChest(engine::Transform* grid, int index, int columns, int rows) {
    const int column = index % columns, row = index / columns;
    const glm::vec2 at{
        (static_cast<float>(column) - 0.5f * static_cast<float>(columns - 1)) * (kCell + kGap),
        (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * (kCell + kGap)};
    const std::string name = "Chest" + std::to_string(index + 1);
    RectTransform* cell = Place(name.c_str(), grid, kCentre, kCentre, at, {kCell, kCell});
    // The tile takes the finger for the whole chest.
    AddImage(cell, SpriteFactory::RoundedRect(30), kCellFace, true);
    auto* chest = cell->gameObject()->AddComponent<ChestObject>();
    RectTransform* closed =
        IconImage(T(cell), kCentre, kCentre, {0, 0}, 176, ChestPictures::Closed(176));
    chest->chestIcon = closed->gameObject()->GetComponent<Image>();
    Image* coins = nullptr;
    Text* amount = nullptr;
    // Both content panels are made after the closed picture, which puts them later among the
    // cell's children and so on top of it.
    chest->countableRewardPanel = Contents("Coins", T(cell), true, &coins, &amount);
    chest->countableRewardImg = coins;
    chest->ammountText = amount;
    Image* skin = nullptr;
    // Passing `amount` again is harmless: without an amount Contents never touches it, and the
    // coin text was stored above.
    chest->uncountablerewardPanel = Contents("Skin", T(cell), false, &skin, &amount);
    chest->uncountableRewardImg = skin;
    return chest;
}

void AddGrid(engine::Transform* card, const ChestPanelData& data) {
    // Rounds up, so a part-filled last row gets its space: 9 chests in 3 columns give 3 rows, 10
    // give 4. ChestPanelData reads `columns` with a minimum of 1, which keeps the division valid.
    const int rows = (data.chests + data.columns - 1) / data.columns;
    // Counts one gap per column and takes the last one off again, as no cell follows it.
    const float width = static_cast<float>(data.columns) * (kCell + kGap) - kGap;
    const float height = static_cast<float>(rows) * (kCell + kGap) - kGap;
    RectTransform* grid = Place("Grid", card, kTop, kTop, {0, -175}, {width, height});
    for (int i = 0; i < data.chests; ++i) AddChest(T(grid), i, data.columns, rows);
}

// The claim and continue buttons share one place at the bottom of the screen, so showing both at
// once would stack them.
void AddButtons(ChestCompositePanel& panel, engine::Transform* root, int keysForVideo) {
    panel.claimExtraKeysBtn = ChunkyButton(
        "ClaimKeys", root, kBottom, kBottom, {0, 250}, {720, 150}, P::kGreen, P::kGreenEdge,
        engine::Format("+{0} KEYS", keysForVideo), 68, Icons::Video(100));
    // A soft glow behind the claim button, shown with it.
    RectTransform* shadow = Place("ClaimKeysGlow", root, kBottom, kBottom, {0, 235}, {800, 190});
    AddImage(shadow, SpriteFactory::RoundedRect(80), glm::vec4(1.0f, 0.95f, 0.6f, 0.35f));
    // Taking the button's own index pushes the button one place later, so the glow is drawn behind
    // it. Left at the end, where it was created, it would cover the button. This needs the button
    // to be made first.
    shadow->transform().SetSiblingIndex(panel.claimExtraKeysBtn->transform().GetSiblingIndex());
    panel.claimBtnShadow = shadow->gameObject();
    panel.refuseBtn = TextButton("RefuseKeys", root, {0, 130}, "No, thanks");
    panel.NextBtn = ChunkyButton("NextChests", root, kBottom, kBottom, {0, 250}, {600, 150},
                                 P::kGreen, P::kGreenEdge, "CONTINUE", 64);
}

}  // namespace

// `rewards` must outlive the panel, because the picture lookup below keeps a pointer into it.
ChestCompositePanel* ChestPanelLayout::Add(engine::Transform* win, const ChestPanelData& data,
                                           const RewardsData& rewards) {
    RectTransform* root = Fill("ChestPanel", win);
    RectTransform* card =
        Panel("Card", T(root), kCentre, kCentre, {0, -110}, {920, 880}, P::kPanel, 56);
    auto* panel = root->gameObject()->AddComponent<ChestCompositePanel>();
    AddKeySlots(*panel, T(card), data.keySlots);
    AddTopReward(*panel, T(card));
    AddGrid(T(card), data);
    AddButtons(*panel, T(root), data.keyForChest);
    panel->fillAmmountDuration = data.fillAmmountDuration;
    panel->fillAmmountPause = data.fillAmmountPause;
    panel->skinsPerGrid = data.skinsPerGrid;
    panel->minGold = data.minGold;
    panel->maxGold = data.maxGold;
    panel->percision = data.percision;
    panel->prizeCoins = data.prizeCoins;
    panel->keyForChest = data.keyForChest;
    panel->shopItemsDBs = rewards.catalogue.shopItemDBs;
    panel->dailyMissionDB = rewards.dailyMissionsDB;
    const ShopCatalogue* catalogue = &rewards.catalogue;
    // Looks a skin's picture up by name when it is called, not now, and asks for the size of the
    // square that Contents reserves. It captures the pointer, so the catalogue is not copied.
    panel->pictureOf = [catalogue](const std::string& name) {
        return SkinPictures::Find(name, *catalogue, kContentPicture);
    };
    return panel;
}

}  // namespace Velkor::Screens

/*
 * Registers the shop's systems in the Drawing state and fills their fields from the parts built
 * earlier. AddShopSystems fixes the order: unlocks, preview, loader, then the switch to the shop.
 * Preview and loader share one set of skin looks, and the unlock system and the loader take their
 * skins from the same catalogue.
 */
#include "game/scene/ShopTable.h"

#include "game/scene/SceneStartup.h"
#include "game/scene/SkinPictures.h"
#include "game/shop/ShopLoaderSystem.h"
#include "game/shop/ShopPreviewSystem.h"
#include "game/shop/SkinUnlockSystem.h"
#include "game/shop/SwitchingShopSystem.h"

namespace Velkor::ShopTable {

namespace {

using SceneStartup::AddSystem;
using SceneStartup::After;

// Equals the 170 by 170 icon box of the tile template, so a picture is drawn at its shown size;
// change both together.
constexpr int kTilePicturePixels = 170;  // drawn size of a tile's picture

void AddPreview(GameStateSetuper& drawing, const GameSceneParts& parts) {
    const ShopSceneParts& shop = parts.shop;
    auto* preview = AddSystem<ShopPreviewSystem>(drawing, "ShopPreviewSystem");
    preview->looks = parts.skins.looks;
    preview->BallPreviewRenderersParent = shop.preview.balls;
    preview->CharacterPreviewParentsArr = {shop.preview.pilot};
    // The entries keep the order of the pages, balls at 0 and the pilot at 1, so an index means
    // the same page in both lists.
    for (engine::GameObject* page : shop.preview.pages) preview->disableEnable.emplace_back(page);
    preview->changeSkinPS = shop.preview.changeSkin;
    preview->buyNewPS = shop.preview.buyNew;
}

void AddLoader(GameStateSetuper& drawing, const GameSceneParts& parts) {
    const ShopSceneParts& shop = parts.shop;
    const RewardsData& data = *parts.rewards.data;
    auto* loader =
        AddSystem<ShopLoaderSystem>(drawing, "ShopLoaderSystem", After<ShopPreviewSystem>{});
    // The position in the catalogue decides the kind: list 0 is balls, list 1 is pilots. With
    // fewer than two lists, at() throws instead of reading past the end.
    loader->ballSkinDB = data.catalogue.shopItemDBs.at(0);
    loader->characterSkinDB = data.catalogue.shopItemDBs.at(1);
    loader->dailyMissionsDB = data.dailyMissionsDB;
    loader->looks = parts.skins.looks;
    loader->shopPanelPrefab = shop.layout.panelTemplate;
    loader->chooseBtnPrefab = shop.layout.tabTemplate;
    loader->confirmPanel = shop.layout.confirm;
    loader->confirmQuestion = shop.layout.confirmQuestion;
    loader->balanceText = shop.layout.balance;
    loader->videoCoins = shop.videoCoins;
    // The lambda holds a reference to the catalogue, not a copy, so the rewards data must outlive
    // the loader.
    loader->findPicture = [&catalogue = data.catalogue](const std::string& name) {
        return Screens::SkinPictures::Find(name, catalogue, kTilePicturePixels);
    };
}

}  // namespace

void AddShopSystems(GameStateSetuper& drawing, const GameSceneParts& parts) {
    // The milestones reached are written before the shop reads the unlocked list.
    AddSystem<SkinUnlockSystem>(drawing, "SkinUnlockSystem")->shopItemDBs =
        parts.rewards.data->catalogue.shopItemDBs;
    // The preview listens before the loader shows the skins worn.
    AddPreview(drawing, parts);
    AddLoader(drawing, parts);
    auto* switching = AddSystem<SwitchingShopSystem>(drawing, "SwitchingShopSystem");
    switching->_platformGO = parts.shop.preview.stand;
    switching->_shopScreen = parts.shop.layout.screen;
}

}  // namespace Velkor::ShopTable

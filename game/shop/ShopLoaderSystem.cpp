/*
 * Runs the shop from the saved record to the tiles on screen. OnInit binds inventory and equipment
 * to the player record, builds a tab per catalogue, settles each tile's status and opens the first
 * tab. A tap goes through OnItemPressed to TryEquip, which equips owned items and previews any
 * item; for one not owned, TryBuy decides which button shows. The last tapped item and its
 * catalogue are shared state: the buy path acts on them, and a change of tab resets them. Item
 * keys index single maps over both catalogues, so they must be unique across the two.
 */
#include "game/shop/ShopLoaderSystem.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "game/ads/OrvaneSDK.h"
#include "game/catalogue/EquipmentManager.h"
#include "game/catalogue/InventoryManager.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/GameData.h"
#include "game/framework/MissionOverArgs.h"
#include "game/framework/PlayerData.h"
#include "game/rewards/CoinsSpawner.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/MissionHooksSystem.h"
#include "game/rewards/RewardCreator.h"

namespace Velkor {

namespace {

void Show(engine::ui::Button* button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}

engine::ui::Text* LabelOf(engine::ui::Button* button) {
    return button ? button->gameObject()->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
}

}  // namespace

void ShopLoaderSystem::OnInit() {
    if (!ballSkinDB || !characterSkinDB || !screen) {
        engine::Log::Error("ShopLoaderSystem has no catalogues or no shop screen");
        return;
    }
    // Subscribed before SetActivePanel(0) below, whose announcement sets the first chosen item and
    // hides the buy buttons.
    game->shopCallBacks.OnChangeShopPanel.Add([this](int ind) { OnChangePanel(ind); }, this);
    if (engine::ui::Button* buy = screen->BuyButton())
        buy->onClick().AddListener([this] { OnBuyTapped(); });
    if (engine::ui::Button* money = screen->MoneyButton())
        money->onClick().AddListener([this] { OnMoneyButtonPressed(); });
    // The coin button names what a video gives.
    if (engine::ui::Text* label = LabelOf(screen->MoneyButton())) {
        // Appended rather than "+" + number: GCC's optimiser warns of an overlap on the latter.
        std::string coins = "+";
        coins += std::to_string(videoCoins);
        label->SetText(coins);
    }
    player->Currencies.OnMoneyChange.Add([this](int money) { ShowBalance(money); }, this);
    ShowBalance(Money());
    // The order matters: LoadEquipment checks ownership against the inventory, and CreateUI reads
    // both to settle the tiles.
    LoadInventory();
    LoadEquipment();
    CreateUI();
    SetActivePanel(0);
    // Keeps what the loading changed, such as default items handed out and equipment slots
    // emptied.
    Bootstrap::SaveGame();
}

void ShopLoaderSystem::OnDestroy() {
    // The player record outlives this scene's shop.
    if (player) player->Currencies.OnMoneyChange.RemoveOwner(this);
}

void ShopLoaderSystem::LoadInventory() {
    // The callback holds its own share of the record, so a key can still be added after this
    // system has let go of it.
    std::shared_ptr<PlayerData> record = player;
    InventoryManager::GetInstance().Init(
        record->Inventory, [record](const std::string& key) { record->Inventory.push_back(key); },
        record->UnlockedItems);
}

// Each saved entry is moved to the slot of the catalogue that holds it; an entry no catalogue
// holds is dropped, and an empty slot reads "".
void ShopLoaderSystem::LoadEquipment() {
    const std::vector<const ShopItemDB*> slots = {ballSkinDB.get(), characterSkinDB.get()};
    std::vector<std::string> list = player->Equipment;
    // Fixed before the loop changes the list; at least one step per catalogue, so the list ends
    // with a place for every slot.
    const size_t n = std::max<size_t>(list.size(), slots.size());
    for (size_t i = 0; i < n; ++i) {
        if (i >= list.size()) {
            list.emplace_back();
            continue;
        }
        if (list[i].empty()) continue;
        const auto holder = std::find_if(slots.begin(), slots.end(),
                                         [&](const ShopItemDB* db) { return db->Holds(list[i]); });
        if (holder == slots.end()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // At i = 0 this wraps to the largest size_t, and the loop's ++i brings it back to 0,
            // which is well defined for unsigned numbers.
            --i;  // the next entry now stands here
            continue;
        }
        // An empty entry pushes the item one place on: a list holding only a pilot skin becomes ""
        // and that skin, and the next step finds it at index 1, where it belongs.
        if (static_cast<size_t>(holder - slots.begin()) != i)
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), "");
    }
    // A slot worn with an item the player does not own would show nothing and never get its
    // default again: it is emptied (a hand-edited or older record).
    const InventoryManager& inventory = InventoryManager::GetInstance();
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (list[slot].empty() || inventory.HasItem(list[slot])) continue;
        engine::Log::Warning("Saved equipment '" + list[slot] + "' is not owned; slot " +
                             slots[slot]->DBKey() + " is emptied");
        list[slot].clear();
    }
    player->Equipment = list;
    std::shared_ptr<PlayerData> record = player;
    // The last argument shares ownership of the whole record while pointing at its Equipment, so
    // the list stays valid for as long as that pointer is held.
    EquipmentManager::GetInstance().Init(
        {ballSkinDB->DBKey(), characterSkinDB->DBKey()},
        [this](const std::string& slotKey, const std::string& itemKey) {
            OnEquipped(slotKey, itemKey);
        },
        std::shared_ptr<std::vector<std::string>>(record, &record->Equipment));
}

void ShopLoaderSystem::OnEquipped(const std::string& slotKey, const std::string& itemKey) {
    MarkWorn(slotKey, itemKey);
    // An item that is not in the dictionary is not announced, so a catalogue's entries have to be
    // registered before its items are equipped.
    if (itemsDataDict.contains(itemKey) && looks)
        looks->AnnounceEquipped(game->shopCallBacks, slotKey, itemKey);
}

// Skins are also worn from outside the shop (a skin worn from the start, a reward) and without an
// un-equip callback of ours: on every equip the slot's tiles are brought into line, the item's
// tile marked worn and any other tile of the slot giving the mark up.
void ShopLoaderSystem::MarkWorn(const std::string& slotKey, const std::string& itemKey) {
    for (const auto& panel : shopPanels) {
        if (!panel || panel->Key() != slotKey) continue;
        for (const auto& tile : panel->GetUIItems()) {
            // Only a tile marked worn is turned back to owned; locked and unbought tiles of the
            // slot keep their look.
            if (!tile) continue;
            if (tile->ItemKey() == itemKey)
                SetItemStatus(itemKey, EEquipmentStatus::Equipped);
            else if (tile->Status() == EEquipmentStatus::Equipped)
                SetItemStatus(tile->ItemKey(), EEquipmentStatus::Bought);
        }
    }
}

void ShopLoaderSystem::CreateUI() {
    CreateUI(*ballSkinDB);
    CreateUI(*characterSkinDB);
}

void ShopLoaderSystem::CreateUI(const ShopItemDB& db) {
    // Without both prefabs there are no tabs, and the default items are not handed out either, as
    // that happens while tiles get their status.
    if (!shopPanelPrefab || !chooseBtnPrefab) return;
    // These point at the catalogue's own entries, so the catalogue must neither go away nor move
    // its entries while the shop is in use.
    for (const ShopItemData& item : db.GetElements()) itemsDataDict[item.ItemKey()] = &item;
    auto* panel = engine::Instantiate(*shopPanelPrefab->gameObject(), screen->PanelsParent())
                      ->GetComponent<ShopPanel>();
    auto* button =
        engine::Instantiate(*chooseBtnPrefab->gameObject(), &screen->BtnsParent()->transform())
            ->GetComponent<ChoosePanelBtn>();
    button->SetName(db.DisplayName);
    // Set before InitPanel, so that the picture finder is in place when the panel receives its
    // items.
    panel->findPicture = findPicture;
    panel->InitPanel(db.GetElements(), db.DBKey());
    // Both lists grow together, as SetActivePanel pairs a tab with its button by index. The panel
    // must be listed before SetBtnsInputs, which may equip an item and so lead MarkWorn to search
    // this list.
    shopPanels.emplace_back(panel);
    choosePanelBtns.emplace_back(button);
    SetBtnsInputs(*panel, *button, db.DBKey());
}

void ShopLoaderSystem::SetBtnsInputs(ShopPanel& panel, ChoosePanelBtn& button,
                                     const std::string& dbKey) {
    button.OnChoosePressed = [this, dbKey] { SetActivePanel(dbKey); };
    for (const auto& tile : panel.GetUIItems()) {
        tile->AddOnClick([this, dbKey](const std::string& key) { OnItemPressed(key, dbKey); });
        // Every tile is registered before the statuses are settled below, because SetItemStatus
        // finds tiles through this map.
        shopUIItemsDict[tile->ItemKey()] = tile;
    }
    SetItemsInitialStatus(panel.GetUIItems(), dbKey);
}

void ShopLoaderSystem::SetItemsInitialStatus(const std::vector<engine::Ref<PanelItem>>& tiles,
                                             const std::string& dbKey) {
    for (const auto& tile : tiles) {
        const std::string key = tile->ItemKey();
        const EEquipmentStatus status = GetItemStatus(key, dbKey);
        // Needed even when the item is already worn in the record: equipping it again is what
        // sends a saved skin to its listeners. It also fills an empty slot with an owned item,
        // which GetItemStatus reports as worn without equipping it.
        if (status == EEquipmentStatus::Equipped) TryEquip(key, dbKey);
        SetItemStatus(key, status);
    }
}

// The first owned or default item met while its slot is empty becomes the one worn.
EEquipmentStatus ShopLoaderSystem::GetItemStatus(const std::string& itemKey,
                                                 const std::string& dbKey) {
    InventoryManager& inventory = InventoryManager::GetInstance();
    const std::string equipped = EquipmentManager::GetInstance().EquippedAtSlot(dbKey);
    // at() throws for an unknown key, so the item must already be in itemsDataDict.
    const ShopItemData& data = *itemsDataDict.at(itemKey);
    const bool owned = inventory.HasItem(itemKey);
    // An item neither owned nor default is locked only while its catalogue entry says so and the
    // player has not unlocked it; otherwise it is for sale.
    if (!data.IsDefault() && !owned) {
        return data.IsLockedByDefault() && !inventory.IsUnlocked(itemKey)
                   ? EEquipmentStatus::Locked
                   : EEquipmentStatus::NotBought;
    }
    // Another item holds the slot. With "a" worn, an owned "b" gets Bought; with the slot empty,
    // it goes on to Equipped.
    if (itemKey != equipped && !equipped.empty()) return EEquipmentStatus::Bought;
    if (!owned) {
        // Added before TryEquip, which equips owned items only. TryEquip calls back into this
        // method, and ownership is also what stops that second call from coming here again.
        inventory.AddItem(itemKey);
        TryEquip(itemKey, dbKey);
    }
    return EEquipmentStatus::Equipped;
}

void ShopLoaderSystem::TryEquip(const std::string& itemKey, const std::string& dbKey) {
    if (InventoryManager::GetInstance().HasItem(itemKey)) {
        // The callback turns this item's tile back to merely owned when it is taken off later.
        EquipmentManager::GetInstance().Equip(
            itemKey, dbKey, [this, itemKey] { SetItemStatus(itemKey, EEquipmentStatus::Bought); });
        // Asked anew, since the slot now holds a different item than before the call.
        SetItemStatus(itemKey, GetItemStatus(itemKey, dbKey));
        Bootstrap::SaveGame();
    }
    // Reached for owned and unowned items alike, so an item can be looked at before it is bought.
    Preview(itemKey, dbKey);
}

void ShopLoaderSystem::Preview(const std::string& itemKey, const std::string& dbKey) {
    if (!looks) return;
    // Any key other than the ball catalogue's is taken for a pilot skin. A look that is not found
    // announces nothing.
    if (dbKey == ballSkinDB->DBKey()) {
        if (auto material = looks->BallMaterial(itemKey))
            game->shopCallBacks.OnPreviewBallSkinChagnge.Invoke(material.get());
    } else if (engine::GameObject* model = looks->PilotModel(itemKey)) {
        game->shopCallBacks.OnPreviewCharacterSkinChagnge.Invoke(model);
    }
}

void ShopLoaderSystem::SetItemStatus(const std::string& itemKey, EEquipmentStatus status) {
    const auto it = shopUIItemsDict.find(itemKey);
    if (it == shopUIItemsDict.end() || !it->second) return;
    PanelItem& tile = *it->second;
    switch (status) {
        case EEquipmentStatus::NotBought: tile.SetNotBought(); break;
        case EEquipmentStatus::Equipped: tile.SetEquipped(); break;
        case EEquipmentStatus::Locked: tile.SetLocked(); break;
        // Covers Bought: owned but not worn.
        default: tile.SetNotEquipped(); break;
    }
}

PanelItem* ShopLoaderSystem::TileOf(const std::string& itemKey) const {
    const auto it = shopUIItemsDict.find(itemKey);
    return it == shopUIItemsDict.end() ? nullptr : it->second.get();
}

void ShopLoaderSystem::OnItemPressed(const std::string& itemKey, const std::string& dbKey) {
    if (!itemsDataDict.contains(itemKey)) return;
    lastChosenKey = itemKey;
    TryEquip(itemKey, dbKey);
    lastChosenDB = dbKey;
    // An owned item has just been equipped, so there is nothing to offer for sale.
    if (InventoryManager::GetInstance().HasItem(itemKey)) return;
    int price = 0;
    const bool canBuy = TryBuy(itemKey, price);
    ShowBuyButtons(canBuy, !canBuy);
}

// Only checks and quotes the price, changing neither balance nor inventory. `moneyChange` is 0
// whenever the answer is false. At price 500, a balance of 499 fails and 500 passes.
bool ShopLoaderSystem::TryBuy(const std::string& itemKey, int& moneyChange) const {
    moneyChange = 0;
    const auto it = itemsDataDict.find(itemKey);
    if (it == itemsDataDict.end()) return false;
    const ShopItemData& data = *it->second;
    const InventoryManager& inventory = InventoryManager::GetInstance();
    // Unlocking overrides the catalogue's lock, which by itself is never updated here.
    const bool buyable = inventory.IsUnlocked(itemKey) || !data.IsLockedByDefault();
    if (!buyable || Money() < data.Price() || inventory.HasItem(itemKey)) return false;
    moneyChange = data.Price();
    return true;
}

void ShopLoaderSystem::OnBuyTapped() {
    int price = 0;
    if (!TryBuy(lastChosenKey, price)) return;
    if (!confirmPanel) {
        OnBuyBtnPressed();
        return;
    }
    // A second tap while the question is up asks nothing more.
    if (ConfirmOpen()) return;
    // Copied, because lastChosenKey can change while the dialog is up; the agree callback then
    // buys nothing rather than an item the question did not name.
    const std::string key = lastChosenKey;
    if (confirmQuestion)
        confirmQuestion->SetText("Buy this skin\nfor " + std::to_string(price) + " coins?");
    confirmPanel->Show(
        [this, key] {
            if (lastChosenKey == key) OnBuyBtnPressed();
        },
        nullptr);
}

bool ShopLoaderSystem::ConfirmOpen() const {
    // Judged by the object the dialog switches on and off; without that object it counts as
    // closed.
    return confirmPanel && confirmPanel->turnMeOnOff && confirmPanel->turnMeOnOff->ActiveSelf();
}

void ShopLoaderSystem::OnBuyBtnPressed() {
    int price = 0;
    // Checked again, as the balance or the ownership may have changed since the question was
    // asked. This is also what makes a repeated call for the same item harmless: once owned, it
    // cannot be bought.
    if (!TryBuy(lastChosenKey, price)) return;
    // A balance of 1200 and a price of 500 leave 700. TryBuy has made sure that the result is not
    // negative.
    player->Currencies.SetMoney(Money() - price);
    InventoryManager::GetInstance().AddItem(lastChosenKey);
    // Counted here, where the skin is paid for: equipping it or tapping buy again never is.
    MissionHooksSystem::SkinBought(*game, this);
    game->shopCallBacks.OnBuyNewSkin.Invoke();
    // Comes after AddItem, since only an owned item is equipped. Its save also writes the payment
    // and the new item, so no separate save is made here.
    TryEquip(lastChosenKey, lastChosenDB);
    // The coins fly from the balance to the tile bought.
    PanelItem* tile = TileOf(lastChosenKey);
    if (balanceText && tile && game->CoinPrefab())
        CoinsSpawner::EezySpawnCoins(game->CoinPrefab(), &balanceText->transform(),
                                     tile->transform().Position());
}

// An index outside the list switches every tab off, and OnChangePanel then ignores the
// announcement, leaving the chosen item as it was.
void ShopLoaderSystem::SetActivePanel(int ind) {
    for (size_t i = 0; i < shopPanels.size(); ++i) {
        const bool chosen = static_cast<int>(i) == ind;
        if (shopPanels[i]) shopPanels[i]->gameObject()->SetActive(chosen);
        if (i < choosePanelBtns.size() && choosePanelBtns[i]) choosePanelBtns[i]->SetStatus(chosen);
    }
    game->shopCallBacks.OnChangeShopPanel.Invoke(ind);
}

void ShopLoaderSystem::SetActivePanel(const std::string& key) {
    const auto it = std::find_if(shopPanels.begin(), shopPanels.end(),
                                 [&](const auto& panel) { return panel && panel->Key() == key; });
    // An unknown key opens the first tab.
    SetActivePanel(it == shopPanels.end() ? 0 : static_cast<int>(it - shopPanels.begin()));
}

void ShopLoaderSystem::OnChangePanel(int panelInd) {
    if (panelInd < 0 || panelInd >= static_cast<int>(shopPanels.size())) return;
    lastChosenDB = shopPanels[static_cast<size_t>(panelInd)]->Key();
    // The choice falls back to the item worn in this tab, so the buy button can no longer act on a
    // tile tapped in another one. It is empty when the slot is.
    lastChosenKey = EquipmentManager::GetInstance().EquippedAtSlot(lastChosenDB);
    ShowBuyButtons(false, false);
}

void ShopLoaderSystem::OnMoneyButtonPressed() {
    auto* ads = Orvane::TamsaSDK::OrvaneSDK::Advertisement();
    if (!ads || videoPending) return;
    // Set before the request, so that a callback arriving during the call can still clear it.
    videoPending = true;
    // The video may end after this scene is gone (the level reloaded under it).
    ads->ShowRewardedVideo([self = engine::Ref<ShopLoaderSystem>(this)](bool watched) {
        if (!self) return;
        // Cleared whether or not the video was watched to the end; otherwise an aborted one would
        // block the button for good.
        self->videoPending = false;
        engine::ui::Button* button = self->screen ? self->screen->MoneyButton() : nullptr;
        if (watched && button) self->AddMoneyreward(self->videoCoins, &button->transform());
    });
}

void ShopLoaderSystem::AddMoneyreward(int addAmmount, engine::Transform* spawnTrans) {
    // The reward maker needs this database, so without it no coins are given or shown flying.
    if (!dailyMissionsDB) return;
    std::shared_ptr<MissionReward> changed;
    const RewardCreator::Callback grant = RewardCreator::GetRewardCallback(
        std::make_shared<MissionReward>(), {ballSkinDB, characterSkinDB}, *dailyMissionsDB,
        ERewardType::Currency, changed, addAmmount);
    // The maker may return an empty callback, and calling that would throw.
    if (grant) {
        MissionOverArgs args;
        grant(this, args);
    }
    // The coins fly to the shop's balance, or to the game's own money holder when the shop has
    // none. This is display only; the amount was granted above.
    engine::Transform* holder = balanceText ? &balanceText->transform() : game->MoneyHolder();
    if (holder && spawnTrans && game->CoinPrefab())
        CoinsSpawner::EezySpawnCoins(game->CoinPrefab(), spawnTrans, holder->Position());
}

void ShopLoaderSystem::ShowBalance(int money) {
    if (balanceText) balanceText->SetText(std::to_string(money));
}

void ShopLoaderSystem::ShowBuyButtons(bool buy, bool money) {
    Show(screen->BuyButton(), buy);
    // The buy button names the price of the item it buys.
    const auto item = itemsDataDict.find(lastChosenKey);
    engine::ui::Text* label = LabelOf(screen->BuyButton());
    if (buy && label && item != itemsDataDict.end())
        label->SetText("BUY " + std::to_string(item->second->Price()));
    Show(screen->MoneyButton(), money);
}

int ShopLoaderSystem::Money() const { return player->Currencies.money(); }

}  // namespace Velkor

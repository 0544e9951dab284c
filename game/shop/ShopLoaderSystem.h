#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/EEquipmentStatus.h"
#include "game/catalogue/ShopItemDB.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IIniting.h"
#include "game/framework/ShopUIScreen.h"
#include "game/shop/ChoosePanelBtn.h"
#include "game/shop/ConfirmPanel.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/SkinLooks.h"

namespace Velkor {

class DailyMissionsDB;

/// The shop: when its state starts it binds the inventory and the equipment to the player record,
/// hands out the default items, re-equips what is worn (which is how the saved skins reach the
/// skin systems) and builds one tab of paged tiles per catalogue. A tap previews the item and
/// equips it if owned; otherwise the buy button shows when the player can afford it, and the
/// coins-for-a-video button when not. Buying asks the confirmation dialog first.
class ShopLoaderSystem : public GameSystemWithScreen<ShopUIScreen>, public IIniting {
public:
    void OnInit() override;
    /// Shows `status` on the item's tile.
    void SetItemStatus(const std::string& itemKey, EEquipmentStatus status);

    // Also the shop's inputs, for the tiles, the tabs and the buttons.
    void OnItemPressed(const std::string& itemKey, const std::string& dbKey);
    /// The buy button: opens the dialog for the item last tapped, unless it is open already.
    void OnBuyTapped();
    /// Buys the item last tapped, if it can be bought: pays, owns, equips and saves.
    void OnBuyBtnPressed();
    void SetActivePanel(int ind);
    void SetActivePanel(const std::string& key);

    const std::vector<engine::Ref<ShopPanel>>& ShopPanels() const { return shopPanels; }
    const std::vector<engine::Ref<ChoosePanelBtn>>& ChoosePanelBtns() const {
        return choosePanelBtns;
    }
    /// The tile of an item, or null.
    PanelItem* TileOf(const std::string& itemKey) const;
    const std::string& LastChosenKey() const { return lastChosenKey; }

    // Scene set-up.
    std::shared_ptr<ShopItemDB> ballSkinDB;
    std::shared_ptr<ShopItemDB> characterSkinDB;
    std::shared_ptr<DailyMissionsDB> dailyMissionsDB;
    std::shared_ptr<const SkinLooks> looks;  // each skin's material or pilot model
    engine::Ref<ShopPanel> shopPanelPrefab;  // one tab's page set, copied per catalogue
    engine::Ref<ChoosePanelBtn> chooseBtnPrefab;
    engine::Ref<ConfirmPanel> confirmPanel;         // none: the buy button buys at once
    engine::Ref<engine::ui::Text> confirmQuestion;  // the dialog's question, naming the price
    engine::Ref<engine::ui::Text> balanceText;      // the balance shown on the shop screen
    int videoCoins = 300;                           // coins a watched video gives
    ShopPanel::PictureFinder findPicture;

protected:
    void OnDestroy() override;

private:
    void LoadInventory();
    void LoadEquipment();
    void OnEquipped(const std::string& slotKey, const std::string& itemKey);
    void MarkWorn(const std::string& slotKey, const std::string& itemKey);
    void CreateUI();
    void CreateUI(const ShopItemDB& db);
    void SetBtnsInputs(ShopPanel& panel, ChoosePanelBtn& button, const std::string& dbKey);
    void SetItemsInitialStatus(const std::vector<engine::Ref<PanelItem>>& tiles,
                               const std::string& dbKey);
    EEquipmentStatus GetItemStatus(const std::string& itemKey, const std::string& dbKey);
    void OnChangePanel(int panelInd);
    bool TryBuy(const std::string& itemKey, int& moneyChange) const;
    void TryEquip(const std::string& itemKey, const std::string& dbKey);
    void Preview(const std::string& itemKey, const std::string& dbKey);
    void OnMoneyButtonPressed();
    void AddMoneyreward(int addAmmount, engine::Transform* spawnTrans);
    void ShowBalance(int money);
    void ShowBuyButtons(bool buy, bool money);
    bool ConfirmOpen() const;
    int Money() const;

    std::vector<engine::Ref<ChoosePanelBtn>> choosePanelBtns;
    std::vector<engine::Ref<ShopPanel>> shopPanels;
    std::map<std::string, engine::Ref<PanelItem>> shopUIItemsDict;
    std::map<std::string, const ShopItemData*> itemsDataDict;  // entries of both catalogues
    std::string lastChosenKey;
    std::string lastChosenDB;
    bool videoPending = false;  // a coins video is playing: no second one
};

}  // namespace Velkor

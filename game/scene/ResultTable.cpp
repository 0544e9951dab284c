#include "game/battle/SaveResultDataSystem.h"
#include "game/battle/ShowResultSystem.h"
#include "game/battle/SpawnMoneySystem.h"
#include "game/catalogue/EquipmentManager.h"
#include "game/scene/BattleTables.h"
#include "game/scene/SceneStartup.h"
#include "game/scene/SkinPictures.h"

namespace Velkor::BattleTables {

using SceneStartup::AddSystem;

namespace {
constexpr int kPilotPicture = 220;  // pixels: the lose panel's pilot
}  // namespace

void AddResultSystems(const LevelStates& states, const GameSceneParts& parts) {
    // Coins for the small enemies' pilots during the fight.
    auto* coins = AddSystem<SpawnMoneySystem>(*states.game, "SpawnMoneySystem");
    coins->shopItemDBs = parts.rewards.data->catalogue.shopItemDBs;
    coins->dailyMissionsDB = parts.rewards.data->dailyMissionsDB;
    coins->coinPrefab = parts.rewards.coinTemplate;
    coins->moneyCounter = parts.rewards.moneyHolder;
    coins->animator = parts.rewards.moneyCounterAnimator;
    // Hides both panels on entry, then shows the win or the lose panel; a win's celebration
    // plays in the seconds between, over the battle.
    auto* show = AddSystem<ShowResultSystem>(*states.result, "ShowResultSystem");
    show->panelDelay = parts.shooting.data->outcome.resultDelay;
    show->vfxSpawn = parts.battleView.celebration;
    const ShopCatalogue* catalogue = &parts.rewards.data->catalogue;
    show->wornPilotPicture = [catalogue] {
        const std::string key = EquipmentManager::GetInstance().EquippedAtSlot("PilotSkins");
        return Screens::SkinPictures::Find("skins/" + key + "/icon", *catalogue, kPilotPicture);
    };
    // Records the outcome and leaves the level when the panels are done.
    AddSystem<SaveResultDataSystem>(*states.result, "SaveResultDataSystem");
}

}  // namespace Velkor::BattleTables

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/framework/MissionReward.h"
#include "game/framework/RewardInfo.h"
#include "game/rewards/ChestObject.h"
#include "game/rewards/CompositePanel.h"

namespace Velkor {

class DailyMissionsDB;
class ShopItemDB;

/// The chest panel of a win. With fewer than three keys (banked plus found in the level) it banks
/// the level's keys and hands over to the next panel. Otherwise it spends them all: the key slots
/// fill, and each key opens one chest of the grid (coins, or a skin the player does not own).
/// When the keys run out while chests stay closed it offers `keyForChest` more keys for a
/// rewarded video; the refuse button leaves, and once no closed chest is left the next button.
class ChestCompositePanel : public CompositePanel {
public:
    using PictureOf = std::function<engine::ui::SpriteRef(const std::string& name)>;
    static constexpr int kKeysToOpen = 3;  // fewer banked and found keys show no chests

    /// What one chest holds and what opening it does (grant, coins flying, one try used).
    class ChestRewardData {
    public:
        ChestRewardData(std::shared_ptr<const MissionReward> missionReward,
                        ChestObject::Handler eventHandler)
            : _missionReward(std::move(missionReward)), _eventHandler(std::move(eventHandler)) {}
        const std::shared_ptr<const MissionReward>& missionReward() const { return _missionReward; }
        const ChestObject::Handler& eventHandler() const { return _eventHandler; }

    private:
        std::shared_ptr<const MissionReward> _missionReward;
        ChestObject::Handler _eventHandler;
    };

    void Awake() override;
    void Activate() override;

    /// Makes one reward per chest of the grid and ties each to its chest.
    void CreateChestGrid();
    /// Switches the grid (the first chest's parent) on.
    void Show();
    /// Spends a key: its slot empties; without keys either more are offered (chests still
    /// closed) or the next button shows.
    void UseOneTry();
    /// Slots below `activeOnStart` show a key at once, the next `toAdd` fill one after another
    /// (the last one calls `onLastKeyFilledCallback`); the keys of both records are spent and
    /// become this many tries.
    void SetKeysAmmount(int activeOnStart, int toAdd,
                        std::function<void()> onLastKeyFilledCallback);

    bool HasTriesLeft() const { return numberOfTries > 0; }
    int NumberOfTries() const { return numberOfTries; }
    int AlreadyTried() const { return alreadyTried; }
    const std::vector<engine::Ref<ChestObject>>& Chests() const { return chestObjects; }
    /// The picture a reward names (nothing without `pictureOf`).
    engine::ui::SpriteRef Picture(const std::string& name) const;

    // Set in the scene.
    std::vector<engine::Ref<engine::ui::Image>> keysFillImages;
    float fillAmmountDuration = 0.3f;
    float fillAmmountPause = 0.2f;
    std::vector<std::shared_ptr<ShopItemDB>> shopItemsDBs;
    std::shared_ptr<DailyMissionsDB> dailyMissionDB;
    int skinsPerGrid = 1;
    int minGold = 50;
    int maxGold = 400;  // excluded
    int percision = 50;
    int prizeCoins = 500;  // a skin chest with no skin left to give pays these instead
    int keyForChest = 3;
    engine::Ref<engine::ui::Button> claimExtraKeysBtn;
    engine::Ref<engine::ui::Button> refuseBtn;
    engine::Ref<engine::GameObject> claimBtnShadow;
    engine::Ref<engine::ui::Image> topRewardImg;
    PictureOf pictureOf;

    int cntr = 0;  // how often this panel banked keys instead of showing chests

private:
    using CompositePanel::Show;

    std::vector<ChestRewardData> CreateChestDatas();
    ChestObject::Handler OpeningHandler(std::shared_ptr<const MissionReward> reward,
                                        RewardInfo::GrantCallback grant);
    static std::vector<ChestRewardData> Shuffled(std::vector<ChestRewardData> list);
    void CreateUIElements(const std::vector<ChestRewardData>& list);
    void OfferExtraKeys();
    engine::Routine ShowRefuseLater(int offer);
    bool TryAddExtraKeys();
    void OnExtraKeysVideo(bool watched);
    void Leave();
    engine::Routine nextOneFrameLater(CompositePanel& top);
    void FillSlot(int slot, float delay, std::function<void()> onFilled);

    std::vector<engine::Ref<ChestObject>> chestObjects;
    int numberOfTries = 0;
    int alreadyTried = 0;
    int offers_ = 0;             // extra-key offers made; a late refuse belongs to the latest
    bool videoPending_ = false;  // extra keys asked for, the video not answered yet
    bool left_ = false;          // the player went on; the panel does nothing more
};

}  // namespace Velkor

#include "game/rewards/ChestCompositePanel.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "game/ads/OrvaneSDK.h"
#include "game/framework/GameData.h"
#include "game/framework/MissionOverArgs.h"
#include "game/framework/PlayerData.h"
#include "game/rewards/CoinsSpawner.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/RewardCreator.h"

namespace Velkor {

namespace {

constexpr float kRefuseAfterSeconds = 2;  // the offer of more keys can be refused this late

}  // namespace

void ChestCompositePanel::Awake() {
    Show(NextBtn.get(), false);
    if (claimExtraKeysBtn)
        claimExtraKeysBtn->onClick().AddListener([this] { (void)TryAddExtraKeys(); });
    if (refuseBtn) refuseBtn->onClick().AddListener([this] { Leave(); });
    // Pressing it advances the chain already (wired when the chain was built); once is enough.
    if (NextBtn)
        NextBtn->onClick().AddListener([this] {
            // Also silences a refuse button timer or a video answer that is still to come.
            left_ = true;
            Show(NextBtn.get(), false);
        });
}

void ChestCompositePanel::Activate() {
    CompositePanel::Activate();
    if (!_playerData || !_game) return;
    // A record that holds negative counts has no keys to give.
    const int banked = std::max(0, _playerData->rewardInfo.KeysCount);
    const int found = std::max(0, _playerData->LevelRewardInfo.KeysCount);
    // For example, 1 banked and 1 found make 2: the bank is set to 2, the level's count to 0, and
    // no chest is shown.
    if (banked + found < kKeysToOpen) {
        // A repeated activation with too few keys stops here, so the chain is not advanced twice.
        if (cntr > 0) return;
        ++cntr;
        _playerData->rewardInfo.KeysCount = banked + found;
        _playerData->LevelRewardInfo.KeysCount = 0;
        CompositePanel& top = getTopParent();
        top.StartCoroutine(nextOneFrameLater(top));
        Deactivate();
        return;
    }
    chestObjects.clear();
    for (ChestObject* chest : gameObject()->GetComponentsInChildren<ChestObject>())
        chestObjects.emplace_back(chest);
    Show(refuseBtn.get(), false);
    CreateChestGrid();
    Show(claimExtraKeysBtn.get(), false);
    Show(claimBtnShadow.get(), false);
    // The counts were read above because this call zeroes them in both records. The grid is
    // switched on by the callback, after the filling of the slots.
    SetKeysAmmount(banked, found, [this] { Show(); });
}

// Runs on the top panel: this one is switched off by then, and its routines with it.
engine::Routine ChestCompositePanel::nextOneFrameLater(CompositePanel& top) {
    co_await engine::NextFrame();
    top.ActivateNext();
}

std::vector<ChestCompositePanel::ChestRewardData> ChestCompositePanel::CreateChestDatas() {
    std::vector<ChestRewardData> list;
    if (!dailyMissionDB) {
        engine::Log::Error("The chest panel has no missions database: its chests hold nothing");
        return list;
    }
    for (size_t i = 0; i < chestObjects.size(); ++i) {
        // Drawn for every chest, skin chests included, so the grid's draws do not depend on them.
        const int gold = engine::Random::Range(minGold, maxGold);
        const int coins = gold - gold % std::max(1, percision);
        std::shared_ptr<MissionReward> reward;
        RewardInfo::GrantCallback grant;
        if (static_cast<int>(i) < skinsPerGrid) {
            grant =
                RewardCreator::GetRewardCallback(std::make_shared<MissionReward>(), shopItemsDBs,
                                                 *dailyMissionDB, ERewardType::Skin, reward, 1);
            // Every skin is owned or promised elsewhere: the prize is a heap of coins, not 1.
            if (reward && reward->eRewardType == ERewardType::Currency)
                grant = RewardCreator::GetRewardCallback(std::make_shared<MissionReward>(),
                                                         shopItemsDBs, *dailyMissionDB,
                                                         ERewardType::Currency, reward, prizeCoins);
            if (topRewardImg && reward) topRewardImg->SetSprite(Picture(reward->Icon));
        } else {
            grant = RewardCreator::GetRewardCallback(std::make_shared<MissionReward>(),
                                                     shopItemsDBs, *dailyMissionDB,
                                                     ERewardType::Currency, reward, coins);
        }
        list.emplace_back(reward, OpeningHandler(reward, std::move(grant)));
    }
    return list;
}

ChestObject::Handler ChestCompositePanel::OpeningHandler(
    std::shared_ptr<const MissionReward> reward, RewardInfo::GrantCallback grant) {
    return [this, reward, grant](const ChestObject& chest, MissionOverArgs& args) {
        if (grant) grant(&chest, args);
        if (reward && reward->eRewardType == ERewardType::Currency) {
            // The amount on the chest is the amount paid (a skin chest with no skin left pays 1).
            engine::Log::InfoF("Coins shown: chest {0}", reward->Ammount);
            if (_game && _game->MoneyHolder())
                CoinsSpawner::EezySpawnCoins(_game->CoinPrefab(), &chest.transform(),
                                             _game->MoneyHolder()->Position());
        }
        // Spent even when there was no grant to run. It comes last because it may bring up the
        // next button or a new offer.
        UseOneTry();
    };
}

void ChestCompositePanel::CreateChestGrid() { CreateUIElements(Shuffled(CreateChestDatas())); }

// The prize hides anywhere in the grid: the rewards, made skin chests first, are dealt to the
// chests in an order drawn from the game's random source (so a seed gives the same grid).
std::vector<ChestCompositePanel::ChestRewardData> ChestCompositePanel::Shuffled(
    std::vector<ChestRewardData> list) {
    for (size_t i = list.size(); i > 1; --i) {
        const auto j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)));
        std::swap(list[i - 1], list[j]);
    }
    return list;
}

// The rewards go to the chests in hierarchy order.
void ChestCompositePanel::CreateUIElements(const std::vector<ChestRewardData>& list) {
    // Stops at the shorter of the two: without a missions database the list is empty and the
    // chests get no opening handler.
    for (size_t i = 0; i < chestObjects.size() && i < list.size(); ++i)
        if (ChestObject* chest = chestObjects[i].get())
            chest->SetOpenEvent(list[i].missionReward(), list[i].eventHandler(), *this);
}

void ChestCompositePanel::Show() {
    if (chestObjects.empty() || !chestObjects.front()) return;
    if (engine::Transform* parent = chestObjects.front()->transform().Parent())
        parent->gameObject()->SetActive(true);
}

void ChestCompositePanel::FillSlot(int slot, float delay, std::function<void()> onFilled) {
    engine::ui::Image* image = keysFillImages[static_cast<size_t>(slot)].get();
    if (!image) return;
    // An older tween left running would go on writing the fill amount against the new one.
    engine::Tween::KillAll(image);
    image->SetFillAmount(0.0f);
    engine::Tween tween = engine::Tween::Fill(*image, 1.0f, fillAmmountDuration).SetDelay(delay);
    if (onFilled) tween.OnComplete(std::move(onFilled));
}

void ChestCompositePanel::SetKeysAmmount(int activeOnStart, int toAdd,
                                         std::function<void()> onLastKeyFilledCallback) {
    Show(claimExtraKeysBtn.get(), false);
    Show(claimBtnShadow.get(), false);
    engine::Log::WarningF("ON START KEYS: {0},  TO ADD: {1}", activeOnStart, toAdd);
    const int total = activeOnStart + toAdd;
    for (int i = 0; i < static_cast<int>(keysFillImages.size()); ++i) {
        engine::ui::Image* image = keysFillImages[static_cast<size_t>(i)].get();
        if (!image) continue;
        if (i < activeOnStart) {
            engine::Tween::KillAll(image);
            image->SetFillAmount(1.0f);
        } else if (i < total) {
            // The delay counts from slot 0, not from the first new key: with 1 key at the start, 2
            // to add and a pause of 0.2, slot 1 starts after 0.2 seconds and slot 2 after 0.4.
            FillSlot(i, fillAmmountPause * static_cast<float>(i),
                     i == total - 1 ? onLastKeyFilledCallback : nullptr);
        } else {
            engine::Tween::KillAll(image);
            image->SetFillAmount(0.0f);
        }
    }
    engine::Log::InfoF("keys ammount: {0}", total);
    // With no keys at all no slot starts a tween, so the callback is called directly.
    if (total == 0 && onLastKeyFilledCallback) onLastKeyFilledCallback();
    if (_playerData) {
        _playerData->rewardInfo.KeysCount = 0;
        _playerData->LevelRewardInfo.KeysCount = 0;
    }
    // Replaces the tries instead of adding to them.
    numberOfTries = total;
}

void ChestCompositePanel::UseOneTry() {
    ++alreadyTried;
    --numberOfTries;
    // After the decrement the count is the index of the last filled slot: going from 3 tries to 2
    // empties slot 2. The range check skips tries that have no slot.
    if (numberOfTries >= 0 && numberOfTries < static_cast<int>(keysFillImages.size())) {
        if (engine::ui::Image* image = keysFillImages[static_cast<size_t>(numberOfTries)].get()) {
            // A fill still running is finished first, so that it cannot write over the zero.
            engine::Tween::CompleteAll(image);
            image->SetFillAmount(0.0f);
        }
    }
    // Every chest open: nothing more to spend keys on, whatever keys are left.
    if (alreadyTried >= static_cast<int>(chestObjects.size())) {
        Show(claimExtraKeysBtn.get(), false);
        Show(claimBtnShadow.get(), false);
        Show(refuseBtn.get(), false);
        Show(NextBtn.get(), true);
        return;
    }
    if (numberOfTries == 0) OfferExtraKeys();
}

void ChestCompositePanel::OfferExtraKeys() {
    Show(claimExtraKeysBtn.get(), true);
    Show(claimBtnShadow.get(), true);
    // Each offer gets its own number. If offer 2 is made while the timer of offer 1 still runs,
    // that timer finds 1 against 2 and leaves the refuse button alone.
    StartCoroutine(ShowRefuseLater(++offers_));
}

engine::Routine ChestCompositePanel::ShowRefuseLater(int offer) {
    co_await engine::WaitForSeconds(kRefuseAfterSeconds);
    // Not while a video plays, and not for an offer that a later one replaced.
    if (offer == offers_ && !videoPending_ && !left_) Show(refuseBtn.get(), true);
}

bool ChestCompositePanel::TryAddExtraKeys() {
    auto* ads = Orvane::TamsaSDK::OrvaneSDK::Advertisement();
    if (!ads || videoPending_ || left_) return false;
    // Set, and the buttons hidden, before the video is requested: an answer that arrives during
    // the request itself then finds the panel ready for it.
    videoPending_ = true;
    // No second request and no leaving while the video plays; the answer brings them back.
    Show(claimExtraKeysBtn.get(), false);
    Show(claimBtnShadow.get(), false);
    Show(refuseBtn.get(), false);
    // The answer may come after the panel is gone, so the callback tests this reference instead of
    // capturing `this`.
    engine::Ref<ChestCompositePanel> self(this);
    ads->ShowRewardedVideo([self](bool watched) {
        if (self) self->OnExtraKeysVideo(watched);
    });
    return true;
}

void ChestCompositePanel::OnExtraKeysVideo(bool watched) {
    // Cleared before a new offer can be made, since a pending video would keep its refuse button
    // hidden.
    videoPending_ = false;
    Show(refuseBtn.get(), false);
    if (left_) return;
    if (!watched) {
        // An unwatched video earns no keys; the offer returns under a new number and the refuse
        // button waits its full delay again.
        OfferExtraKeys();
        return;
    }
    // No slot starts filled: with the default of 3 keys, slots 0 to 2 fill anew and 3 tries are
    // set. The grid is already on screen, so no callback is needed.
    SetKeysAmmount(0, keyForChest, nullptr);
    if (_game) {
        _game->AdsInfo.RewardWatched = true;
        _game->AdsInfo.lastTimeSinceStartupWatchedAds = engine::Time::RealtimeSinceStartup();
    }
}

void ChestCompositePanel::Leave() {
    // Guards against advancing the chain twice, or while a video answer is outstanding.
    if (left_ || videoPending_) return;
    left_ = true;
    Show(refuseBtn.get(), false);
    Show(claimExtraKeysBtn.get(), false);
    Show(claimBtnShadow.get(), false);
    getTopParent().ActivateNext();
}

engine::ui::SpriteRef ChestCompositePanel::Picture(const std::string& name) const {
    return pictureOf && !name.empty() ? pictureOf(name) : nullptr;
}

}  // namespace Velkor

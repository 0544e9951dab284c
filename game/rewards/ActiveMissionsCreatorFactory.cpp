/*
 * Turns a mission definition into a live mission by wiring two paths. The event of the mission's
 * type advances a progress slot by 1, and that slot is shared with the returned mission. The
 * completion chain unhooks this event handler first and then runs the grant, if there is one. The
 * grant is built here in advance, from a private copy of the reward whose coin amount has already
 * been raised.
 */
#include "game/rewards/ActiveMissionsCreatorFactory.h"

#include <string>

#include "engine/core/Log.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/RewardCreator.h"

namespace Velkor {

namespace {

using GameEvent = engine::Event<const void*>;

GameEvent* EventOf(DailyMissionsEvents& events, EDailtyMissionType type) {
    switch (type) {
        case EDailtyMissionType::PlayMinuites: return &events.OneMoreMinuiteSinceStartPassed;
        case EDailtyMissionType::CompleteLevels: return &events.LevelComplete;
        case EDailtyMissionType::GetSkins: return &events.SkinBought;
        case EDailtyMissionType::PopBalls: return &events.BallPopped;
    }
    // Reached by a type outside the four cases; the caller turns the null into an error.
    return nullptr;
}

}  // namespace

std::optional<ActiveMission> ActiveMissionsCreatorFactory::CreateActiveMission(
    const DailyMission& dailyMission, const std::shared_ptr<DailyMissionsEvents>& dailyEvents,
    const std::vector<std::shared_ptr<ShopItemDB>>& shopItemDBs, int startAmmount,
    int additiveAmmountToFinish, const DailyMissionsDB& dailyMissionsDB) const {
    // Missing events and an uncounted type both end here, before a handler has been hooked to
    // anything.
    GameEvent* event =
        dailyEvents ? EventOf(*dailyEvents, dailyMission.eDailtyMissionType) : nullptr;
    if (!event) {
        engine::Log::Error(
            "daily missions type Conditions is not handled at key: " + dailyMission.key + "!!!!!");
        return std::nullopt;
    }
    auto progressSlot = std::make_shared<ActiveMission::ProgressSlot>();
    const GameEvent::Id progressHandler =
        event->Add([progressSlot](const void*) { progressSlot->Invoke(1); });

    // The events live for one scene load; a claim after that has no handler left to remove.
    auto completionChain = std::make_shared<ActiveMission::CompletionChain>();
    // Held weakly, so a mission waiting to be claimed does not keep the events alive.
    std::weak_ptr<DailyMissionsEvents> weakEvents = dailyEvents;
    const EDailtyMissionType type = dailyMission.eDailtyMissionType;
    completionChain->Add([weakEvents, type, progressHandler](const void*, MissionOverArgs&) {
        // The result needs no null check: the same type already gave an event above, or this chain
        // would not exist.
        if (auto events = weakEvents.lock()) EventOf(*events, type)->Remove(progressHandler);
    });

    // A copy: the definitions are shared by every scene load and must not drift.
    auto reward = std::make_shared<MissionReward>(dailyMission.missionReward.DeepCopy());
    int ammount = reward->Ammount;
    if (reward->eRewardType == ERewardType::Currency) {
        // A coin reward of 200 with an additive count of 2 becomes 400; other reward types keep
        // their amount.
        ammount += 100 * additiveAmmountToFinish;
        reward->Ammount = ammount;
    }
    std::shared_ptr<MissionReward> granted;
    RewardCreator::Callback grant = RewardCreator::GetRewardCallback(
        reward, shopItemDBs, dailyMissionsDB, reward->eRewardType, granted, ammount);
    if (grant && granted && granted->eRewardType == ERewardType::Currency) {
        // Read when the mission is claimed, as the grant reads it.
        completionChain->Add([granted](const void*, MissionOverArgs&) {
            engine::Log::InfoF("Coins shown: mission {0}", granted->Ammount);
        });
    }
    if (grant) completionChain->Add(std::move(grant));

    const ActiveMission::Definition definition{dailyMission.key, dailyMission.Description,
                                               dailyMission.DesiredCnt};
    // The mission carries the reward that the grant filled in, and falls back to the adjusted copy
    // when none was filled in. The additive count is handed over separately, so the definition
    // keeps the plain target.
    return ActiveMission(definition, std::move(progressSlot), std::move(completionChain),
                         additiveAmmountToFinish, granted ? granted : reward, startAmmount);
}

}  // namespace Velkor

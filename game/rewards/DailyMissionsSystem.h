#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/framework/ActiveMission.h"
#include "game/framework/DailyInfo.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/MissionReward.h"
#include "game/rewards/ActiveMissionsCreatorFactory.h"

namespace Velkor {

class DailyMissionsDB;
class ShopItemDB;

/// The player's daily missions: renewed once more than `hoursToUpdateMissions` whole hours have
/// passed since the last renewal, otherwise rebuilt from the definitions with their progress.
/// Missions count the events of this scene load's GameData; a claimed mission leaves the list and
/// raises its type's finished count, which every later mission of that type adds to its target.
class DailyMissionsSystem : public GameSystem, public IIniting {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Clock = std::function<TimePoint()>;
    /// Beyond this many claims of one type the missions of that type stop growing.
    static constexpr int kMostFinished = 100000;

    /// Renews or rebuilds the missions (on each scene load's entry of its state).
    void OnInit() override;

    /// The active missions, in the order they are shown.
    std::vector<ActiveMission>& CurrentMissions() { return player->DailyInfo.CurrentMissions; }
    /// Pays the mission at `index` if it is done, takes it off the list, adds the coins of the
    /// grant to the balance at once and saves; returns the reward paid, or nothing.
    std::optional<MissionReward> ClaimMission(size_t index);
    /// How many missions wait for their claim.
    int ClaimableCount();
    /// The moment from which the next scene load renews the set; nothing before the first set.
    std::optional<TimePoint> NextRenewal() const;

    /// A moment as the record keeps it: "2026-12-24T08:00:00Z" (UTC, to the second).
    static std::string FormatUtc(TimePoint moment);
    /// The moment of such a text; nothing for any other text.
    static std::optional<TimePoint> ParseUtc(const std::string& text);

    // Scene-set.
    /// How many missions make a set and how long a set lasts, as "rewards/missions.json" tunes
    /// them.
    struct Tuning {
        int concurrentActiveMissionsCnt = 3;
        int hoursToUpdateMissions = 24;
    };
    Tuning tuning;
    std::shared_ptr<DailyMissionsDB> dailyMissionsDB;
    std::vector<std::shared_ptr<ShopItemDB>> shopItemDBs;
    // The engine's calendar, which a recorded run and its replay share; tests set their own.
    Clock clock = [] { return engine::Time::Now(); };

private:
    void PrepareTypeCounters();
    bool ShouldRenew(TimePoint now);
    void Renew(TimePoint now);
    void Rebuild();
    int AdditiveOf(const DailyMission& definition) const;
    void CountFinished(const std::string& missionKey);
    std::shared_ptr<DailyMissionsEvents> Events() const;

    ActiveMissionsCreatorFactory activeMissionsCreatorFactory;
    DailyInfo* dailyInfo = nullptr;
};

}  // namespace Velkor

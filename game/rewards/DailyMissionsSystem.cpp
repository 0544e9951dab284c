#include "game/rewards/DailyMissionsSystem.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "game/framework/Bootstrap.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/RewardGetterSystem.h"

namespace Velkor {

namespace {

constexpr std::array<const char*, 4> kTypeNames = {"PlayMinuites", "CompleteLevels", "GetSkins",
                                                   "PopBalls"};

}  // namespace

void DailyMissionsSystem::OnInit() {
    dailyInfo = &player->DailyInfo;
    PrepareTypeCounters();
    const TimePoint now = clock();
    if (ShouldRenew(now))
        Renew(now);
    else
        Rebuild();
}

// One counter per mission type, by type name; a first start gets [0, 0, 0, 0].
void DailyMissionsSystem::PrepareTypeCounters() {
    std::vector<int>& counts = dailyInfo->finishedMissionsTypesCount;
    std::vector<std::string>& names = dailyInfo->finishedMissionsTypesNames;
    if (counts.size() >= kTypeNames.size()) return;
    for (size_t i = 0; i < kTypeNames.size(); ++i) {
        if (std::find(names.begin(), names.end(), kTypeNames[i]) != names.end()) continue;
        // A damaged record may hold fewer entries than names: never insert past the end.
        counts.insert(counts.begin() + static_cast<std::ptrdiff_t>(std::min(i, counts.size())), 0);
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(std::min(i, names.size())),
                     kTypeNames[i]);
    }
}

// Whole hours since the last renewal, days included: a player back after a day and an hour gets
// a new set. A renewal dated later than now (the clock went back, or the record came from another
// device) keeps the missions and starts their period again from now, so that they are never
// stuck until that date comes round.
bool DailyMissionsSystem::ShouldRenew(TimePoint now) {
    const std::optional<TimePoint> last =
        ParseUtc(dailyInfo->LastDailyMissionsUpdateDateTimeString);
    if (!last) return true;
    if (*last > now) {
        engine::Log::Warning("The daily missions were renewed at " +
                             dailyInfo->LastDailyMissionsUpdateDateTimeString +
                             ", later than now: they are kept and renewed " +
                             std::to_string(tuning.hoursToUpdateMissions) + " hours from now");
        dailyInfo->LastDailyMissionsUpdateDateTimeString = FormatUtc(now);
        Bootstrap::SaveGame();
        return false;
    }
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(now - *last).count();
    return tuning.hoursToUpdateMissions < hours;
}

void DailyMissionsSystem::Renew(TimePoint now) {
    dailyInfo->CurrentMissions.clear();
    dailyInfo->LastDailyMissionsUpdateDateTimeString = FormatUtc(now);
    const std::vector<DailyMission>& definitions = dailyMissionsDB->GetElements();
    // Drawn from the moment of the renewal, not from the game's random numbers: a new set must
    // not change what a seeded level does.
    engine::RandomSource draw(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count()));
    for (int i = 0; i < tuning.concurrentActiveMissionsCnt && !definitions.empty(); ++i) {
        const DailyMission& definition =
            definitions[static_cast<size_t>(draw.Range(0, static_cast<int>(definitions.size())))];
        auto mission = activeMissionsCreatorFactory.CreateActiveMission(
            definition, Events(), shopItemDBs, 0, AdditiveOf(definition), *dailyMissionsDB);
        if (mission) dailyInfo->CurrentMissions.push_back(std::move(*mission));
    }
    Bootstrap::SaveGame();
}

// The target comes from the definition again; only the count is taken from the record.
void DailyMissionsSystem::Rebuild() {
    std::vector<ActiveMission>& missions = dailyInfo->CurrentMissions;
    std::vector<size_t> lost;
    for (size_t i = 0; i < missions.size(); ++i) {
        const DailyMission* definition =
            dailyMissionsDB->TryGetElementByKey(missions[i].missionKey);
        std::optional<ActiveMission> mission;
        if (definition)
            mission = activeMissionsCreatorFactory.CreateActiveMission(
                *definition, Events(), shopItemDBs, missions[i].currentCnt, AdditiveOf(*definition),
                *dailyMissionsDB);
        if (mission)
            missions[i] = std::move(*mission);
        else
            lost.push_back(i);
    }
    for (auto it = lost.rbegin(); it != lost.rend(); ++it) {
        engine::Log::Warning("Failed to recreate mission with key: " + missions[*it].missionKey +
                             ", is it ok???????");
        missions.erase(missions.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

int DailyMissionsSystem::AdditiveOf(const DailyMission& definition) const {
    const auto type = static_cast<size_t>(definition.eDailtyMissionType);
    const std::vector<int>& counts = dailyInfo->finishedMissionsTypesCount;
    return type < counts.size() ? std::max(0, counts[type]) : 0;
}

std::shared_ptr<DailyMissionsEvents> DailyMissionsSystem::Events() const {
    // Shares the life of this load's GameData, which owns the events.
    return std::shared_ptr<DailyMissionsEvents>(game, &game->DailyMissionEvents);
}

std::optional<MissionReward> DailyMissionsSystem::ClaimMission(size_t index) {
    std::vector<ActiveMission>& missions = CurrentMissions();
    if (index >= missions.size()) return std::nullopt;
    ActiveMission& mission = missions[index];
    mission.ClaimReward();
    if (!mission.Claimed()) return std::nullopt;
    MissionReward paid = mission.Reward() ? *mission.Reward() : MissionReward{};
    CountFinished(mission.missionKey);
    missions.erase(missions.begin() + static_cast<std::ptrdiff_t>(index));
    // The coins reach the balance before the save that drops the mission: a game closed from
    // here on has both or neither.
    if (auto* grants = engine::FindObjectOfType<RewardGetterSystem>())
        grants->FinishPendingGrants();
    Bootstrap::SaveGame();
    return paid;
}

// A claimed mission raises its type's count: the next missions of that type ask for more and
// pay more.
void DailyMissionsSystem::CountFinished(const std::string& missionKey) {
    const DailyMission* definition =
        dailyMissionsDB ? dailyMissionsDB->TryGetElementByKey(missionKey) : nullptr;
    if (!definition || !dailyInfo) return;
    const auto type = static_cast<size_t>(definition->eDailtyMissionType);
    std::vector<int>& counts = dailyInfo->finishedMissionsTypesCount;
    if (type < counts.size() && counts[type] < kMostFinished) ++counts[type];
}

int DailyMissionsSystem::ClaimableCount() {
    int count = 0;
    for (const ActiveMission& mission : CurrentMissions())
        if (mission.IsDone() && !mission.Claimed()) ++count;
    return count;
}

std::optional<DailyMissionsSystem::TimePoint> DailyMissionsSystem::NextRenewal() const {
    if (!dailyInfo) return std::nullopt;
    const auto last = ParseUtc(dailyInfo->LastDailyMissionsUpdateDateTimeString);
    if (!last) return std::nullopt;
    return *last + std::chrono::hours(tuning.hoursToUpdateMissions + 1);
}

std::string DailyMissionsSystem::FormatUtc(TimePoint moment) {
    using namespace std::chrono;
    const sys_days day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss time(floor<seconds>(moment - day));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<DailyMissionsSystem::TimePoint> DailyMissionsSystem::ParseUtc(
    const std::string& text) {
    using namespace std::chrono;
    int y = 0, h = 0, mi = 0, s = 0;
    unsigned mo = 0, d = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2dZ%n", &y, &mo, &d, &h, &mi, &s, &used) !=
            6 ||
        used != static_cast<int>(text.size()))
        return std::nullopt;
    const year_month_day date{year(y), month(mo), day(d)};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return sys_days(date) + hours(h) + minutes(mi) + seconds(s);
}

}  // namespace Velkor

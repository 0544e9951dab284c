#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/framework/DailyRewardInfo.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/rewards/DailyRewardView.h"

namespace Velkor {

class DailyMissionsDB;
class ShopItemDB;

/// The daily reward: on the first scene load of each calendar day (UTC, by the game's clock) its
/// panel offers the coins of the streak's next day. A claim on the day after the last one
/// carries the streak on; a missed day starts it again at day 1. A last claim dated after today
/// (the clock was set back) offers nothing today and carries the streak on from tomorrow.
class DailyRewardSystem : public GameSystem, public IIniting {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Clock = std::function<TimePoint()>;

    /// What today offers: the streak's day once claimed, and its coins.
    struct Offer {
        int streak = 0;
        int coins = 0;
    };

    /// Decides today's offer and opens the panel when there is one.
    void OnInit() override;
    const std::optional<Offer>& Offered() const { return offer_; }
    bool IsOpen() const;
    /// Pays today's offer, writes the day and the streak into the record, saves and closes.
    void Claim();

    /// The streak a claim on `today` would reach; nothing when `info` was claimed today or on a
    /// later day.
    static std::optional<int> NextStreak(const DailyRewardInfo& info, std::chrono::sys_days today);
    /// The coins of the streak's day `streak` (from 1): the table's last entry from then on.
    static int CoinsOf(const std::vector<int>& coinsByDay, int streak);
    /// A day as the record keeps it, "2027-01-03", and back; nothing for any other text.
    static std::string FormatDay(std::chrono::sys_days day);
    static std::optional<std::chrono::sys_days> ParseDay(const std::string& text);

    // Scene-set.
    DailyRewardView view;
    std::vector<int> coinsByDay = {100, 150, 200, 250, 300, 400, 600};
    int levelsBeforeFirst = 1;  // levels won before the first offer: the first level is a lesson
    std::vector<std::shared_ptr<ShopItemDB>> shopItemDBs;
    std::shared_ptr<DailyMissionsDB> dailyMissionsDB;
    // The engine's calendar, which a recorded run and its replay share; tests set their own.
    Clock clock = [] { return engine::Time::Now(); };

private:
    std::chrono::sys_days Today() const;
    void KeepClockBack(std::chrono::sys_days today);
    void Show();
    void Grant(int coins);

    std::optional<Offer> offer_;
    bool canDrawBefore_ = true;
};

}  // namespace Velkor

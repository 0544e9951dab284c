/*
 * Offers coins once per UTC calendar day and pays them when the panel's button is pressed. OnInit
 * compares the player's record with today, keeps the result in offer_ and opens the panel; Claim
 * uses that offer up, writes day and streak into the record and leaves payment and save to Grant.
 * An unclaimed offer changes nothing in the record, so it is made again at the next start that
 * day.
 */
#include "game/rewards/DailyRewardSystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "game/framework/Bootstrap.h"
#include "game/rewards/CoinsSpawner.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/RewardCreator.h"
#include "game/rewards/RewardGetterSystem.h"

namespace Velkor {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void DailyRewardSystem::OnInit() {
    offer_.reset();
    if (view.claimButton) {
        // A second entry of the state must not pay twice for one press.
        view.claimButton->onClick().RemoveAllListeners();
        view.claimButton->onClick().AddListener([this] { Claim(); });
    }
    // Hidden before the checks below, so a start without an offer does not leave the panel
    // standing.
    SetShown(view.panel, false);
    if (!player || player->completedLevelCount < levelsBeforeFirst) return;
    const std::chrono::sys_days today = Today();
    // Must run before NextStreak, which compares against the date this may rewrite.
    KeepClockBack(today);
    if (const auto streak = NextStreak(player->DailyReward, today))
        offer_ = Offer{*streak, CoinsOf(coinsByDay, *streak)};
    if (offer_) Show();
}

bool DailyRewardSystem::IsOpen() const { return view.panel && view.panel->ActiveSelf(); }

std::chrono::sys_days DailyRewardSystem::Today() const {
    return std::chrono::floor<std::chrono::days>(clock());
}

// A claim dated after today keeps its streak and counts as yesterday's from now on, so that
// the reward is neither lost for days nor paid twice today.
void DailyRewardSystem::KeepClockBack(std::chrono::sys_days today) {
    DailyRewardInfo& info = player->DailyReward;
    const auto last = ParseDay(info.lastClaimedDay);
    if (!last || *last <= today) return;
    engine::Log::Warning("The daily reward was claimed on " + info.lastClaimedDay +
                         ", later than today " + FormatDay(today) +
                         ": the next one waits for tomorrow");
    // With a claim dated 2027-01-10 and today 2027-01-08, the record becomes 2027-01-08:
    // NextStreak offers nothing today and streak + 1 on 2027-01-09. The warning above comes first
    // because it quotes the old date.
    info.lastClaimedDay = FormatDay(today);
    Bootstrap::SaveGame();
}

void DailyRewardSystem::Show() {
    if (!view.panel || !game) return;
    const int today = offer_->streak;
    // The card that stands for today, capped at the last one. With 7 cards and a streak of 9 it is
    // 7: cards 1 to 6 show as claimed and card 7 is retitled "DAY 9". Without cards it is 0, which
    // keeps days.back() below from being reached.
    const int shownToday = std::min(today, static_cast<int>(view.days.size()));
    for (size_t i = 0; i < view.days.size(); ++i) {
        DailyRewardDayView& day = view.days[i];
        const int number = static_cast<int>(i) + 1;
        const bool claimed = number < shownToday;
        if (day.back)
            day.back->SetColor(claimed                ? view.claimedColor
                               : number == shownToday ? view.todayColor
                                                      : view.laterColor);
        if (day.title) day.title->SetText("DAY " + std::to_string(number));
        if (day.coins) day.coins->SetText(std::to_string(CoinsOf(coinsByDay, number)));
        SetShown(day.check, claimed);
    }
    // Past the table the last card stands for every later day.
    if (shownToday > 0 && today > shownToday && view.days.back().title)
        view.days.back().title->SetText("DAY " + std::to_string(today));
    if (view.streakText)
        view.streakText->SetText(today == 1 ? "Come back tomorrow for more!"
                                            : std::to_string(today) + " days in a row!");
    // Read before drawing is switched off, since Claim restores this value.
    canDrawBefore_ = game->Drawing.CanDraw();
    game->Drawing.SetCanDraw(false);
    view.panel->transform().SetAsLastSibling();  // over whatever the drawing screen gained
    SetShown(view.panel, true);
}

void DailyRewardSystem::Claim() {
    // Resetting offer_ before anything is paid makes a second call stop here, hence the copy in
    // paid.
    if (!offer_ || !IsOpen()) return;
    const Offer paid = *offer_;
    offer_.reset();
    // Day and streak go into the record before Grant, because Grant does the saving. The clock is
    // read again, so a panel left open past midnight records the day of the press.
    player->DailyReward.lastClaimedDay = FormatDay(Today());
    player->DailyReward.streak = paid.streak;
    engine::Log::InfoF("Daily reward: day {0}, {1} coins", paid.streak, paid.coins);
    engine::Log::InfoF("Coins shown: daily {0}", paid.coins);
    Grant(paid.coins);
    SetShown(view.panel, false);
    game->Drawing.SetCanDraw(canDrawBefore_);
}

// Both paths save, as Claim relies on this to write out the day and streak it has just set.
void DailyRewardSystem::Grant(int coins) {
    if (!dailyMissionsDB) {
        engine::Log::Error("DailyRewardSystem has no daily missions database: no coins");
        Bootstrap::SaveGame();
        return;
    }
    std::shared_ptr<MissionReward> reward;
    auto grant =
        RewardCreator::GetRewardCallback(std::make_shared<MissionReward>(), shopItemDBs,
                                         *dailyMissionsDB, ERewardType::Currency, reward, coins);
    MissionOverArgs args;
    if (grant) grant(this, args);
    // The coins reach the balance before the save that writes the day: a game closed from here
    // on has both or neither.
    if (auto* grants = engine::FindObjectOfType<RewardGetterSystem>())
        grants->FinishPendingGrants();
    Bootstrap::SaveGame();
    if (view.claimButton && game->MoneyHolder())
        CoinsSpawner::EezySpawnCoins(game->CoinPrefab(), &view.claimButton->transform(),
                                     game->MoneyHolder()->Position());
}

// With a last claim on 2027-01-05 at streak 3, 2027-01-05 gives nothing, 2027-01-06 gives 4 and
// 2027-01-07 gives 1. An empty or unreadable date counts as a first claim, and a negative stored
// streak as 0.
std::optional<int> DailyRewardSystem::NextStreak(const DailyRewardInfo& info,
                                                 std::chrono::sys_days today) {
    const auto last = ParseDay(info.lastClaimedDay);
    if (!last) return 1;
    if (*last >= today) return std::nullopt;
    if (*last + std::chrono::days(1) == today) return std::max(0, info.streak) + 1;
    return 1;  // a day was missed
}

// The streak counts from 1 and the table from 0. In the default table day 3 pays 200 and day 9 is
// held at the last entry, 600; a streak below 1 pays as day 1.
int DailyRewardSystem::CoinsOf(const std::vector<int>& coinsByDay, int streak) {
    if (coinsByDay.empty()) return 0;
    const size_t day = static_cast<size_t>(std::max(1, streak)) - 1;
    return coinsByDay[std::min(day, coinsByDay.size() - 1)];
}

std::string DailyRewardSystem::FormatDay(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<std::chrono::sys_days> DailyRewardSystem::ParseDay(const std::string& text) {
    int y = 0, used = 0;
    unsigned m = 0, d = 0;
    // %n stores how many characters were read without adding to the count of 3, so "2027-01-03x"
    // fails the length check. The widths are upper limits: "2027-1-3" is accepted.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2u%n", &y, &m, &d, &used) != 3 ||
        used != static_cast<int>(text.size()))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(m),
                                           std::chrono::day(d)};
    // Refuses dates that have the right form but do not exist, such as 2027-02-30.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date);
}

}  // namespace Velkor

// The daily reward: the streak over the calendar (the next day, a missed day, the same day, the
// clock set back), the coins of each day, and the system on a scene load: the panel opens once
// a day, a claim pays, writes the day and the streak, and saves.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalRegistry.h"
#include "game/catalogue/ShopCatalogue.h"
#include "game/catalogue/ShopRecords.h"
#include "game/framework/Bootstrap.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/DailyRewardSystem.h"
#include "game/rewards/RewardGetterSystem.h"
#include "tests/rewards/RewardTestKit.h"

namespace {

using RewardTestKit::Db;

using Velkor::DailyRewardInfo;
using Velkor::DailyRewardSystem;
using namespace std::chrono_literals;

constexpr const char* kMissions = R"({"elements":[{"key":"pop","DesiredCnt":3,
    "eDailtyMissionType":"PopBalls","Description":"Pop","missionReward":{"eRewardType":"Currency",
    "Ammount":100,"SpriteFill":"coins/fill","SpriteOutLine":"coins/outline"}}]})";

// Dereferenced unchecked, so it is for valid dates only. Damaged texts go straight to ParseDay or
// into a record.
std::chrono::sys_days Day(const char* text) { return *DailyRewardSystem::ParseDay(text); }

TEST(DailyReward, TheStreakFollowsTheCalendar) {
    struct Case {
        const char* lastClaimed;
        int streak;
        const char* today;
        // The streak that a claim made today would reach, or empty when there is nothing to claim
        // today.
        std::optional<int> next;
    };
    const Case cases[] = {
        {"", 0, "2027-01-03", 1},                       // the first ever
        {"2027-01-02", 4, "2027-01-03", 5},             // the next day
        {"2026-12-31", 6, "2027-01-01", 7},             // over a year's end
        {"2027-01-01", 4, "2027-01-03", 1},             // a day missed
        {"2027-01-03", 4, "2027-01-03", std::nullopt},  // claimed today already
        {"2027-01-05", 4, "2027-01-03", std::nullopt},  // the clock set back
        {"3 January", 4, "2027-01-03", 1},              // a damaged record starts again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lastClaimed) + " -> " + c.today);
        EXPECT_EQ(
            DailyRewardSystem::NextStreak(DailyRewardInfo{c.lastClaimed, c.streak}, Day(c.today)),
            c.next);
    }
    const std::vector<int> table{100, 150, 600};
    // Days count from 1, so day 1 reads the first entry. Day 40 is past the three entries and
    // stays on the last, 600.
    EXPECT_EQ(DailyRewardSystem::CoinsOf(table, 1), 100);
    EXPECT_EQ(DailyRewardSystem::CoinsOf(table, 3), 600);
    EXPECT_EQ(DailyRewardSystem::CoinsOf(table, 40), 600) << "past the table: its last day";
    // A date that the calendar does not have is refused, not moved into March.
    EXPECT_FALSE(DailyRewardSystem::ParseDay("2027-02-30"));
    EXPECT_EQ(DailyRewardSystem::FormatDay(Day("2027-01-03")), "2027-01-03");
}

using RewardTestKit::Injected;

// Holds one player record over several scene loads, so a test can walk through the calendar with
// LoadOn. The constructor does not enter the system; LoadOn does.
class DailyRewardSystemTest : public ::testing::Test {
protected:
    DailyRewardSystemTest() {
        engine::SignalRegistry::Shared().RemoveAllListeners();
        Velkor::Bootstrap::OnSaveEvent.Clear();
        Velkor::Bootstrap::OnSaveEvent.Add([this] { ++saves; });
        Velkor::ShopRecords::InitManagers(catalogue, player);
        auto* getter = engine::GameObject::Create("Grants")
                           ->AddComponent<Injected<Velkor::RewardGetterSystem>>();
        getter->Give(player, game);
        getter->OnInit();
        system = engine::GameObject::Create("Daily")->AddComponent<Injected<DailyRewardSystem>>();
        system->Give(player, game);
        system->dailyMissionsDB = missions;
        system->shopItemDBs = catalogue.shopItemDBs;
        // Each day pays a different amount, so the balance shows which day of the streak was paid.
        system->coinsByDay = {100, 150, 200};
        system->clock = [this] { return now; };
        system->view.panel = engine::GameObject::Create("Panel");
        // One view entry for each of the three days in coinsByDay.
        for (int i = 0; i < 3; ++i) system->view.days.emplace_back();
        // With no completed level the panel stays shut, so the tests start past that point.
        player->completedLevelCount = 3;
    }
    // The save handler captures `this` and must go before the fixture's members do.
    ~DailyRewardSystemTest() override {
        Velkor::Bootstrap::OnSaveEvent.Clear();
        engine::SignalRegistry::Shared().RemoveAllListeners();
    }
    // A new scene load on `day`, at noon.
    void LoadOn(const char* day) {
        // A day is its midnight, so adding 12 hours keeps the moment well inside that day. The
        // game record is new at each load, while the player record carries the last claimed day
        // and the streak across.
        now = Day(day) + 12h;
        game = std::make_shared<Velkor::GameData>();
        system->Give(player, game);
        system->OnInit();
    }

    engine::Engine engine;
    engine::LogCapture log;
    Velkor::ShopCatalogue catalogue =
        Velkor::ShopCatalogue::Parse(Db("BallSkins", "b1"), Db("PilotSkins", "p1"));
    std::shared_ptr<Velkor::DailyMissionsDB> missions = Velkor::DailyMissionsDB::Parse(kMissions);
    std::shared_ptr<Velkor::PlayerData> player = std::make_shared<Velkor::PlayerData>();
    std::shared_ptr<Velkor::GameData> game = std::make_shared<Velkor::GameData>();
    Injected<DailyRewardSystem>* system = nullptr;
    // Has no useful value until LoadOn sets it, which each test does before reading the system.
    DailyRewardSystem::TimePoint now;
    int saves = 0;
};

TEST_F(DailyRewardSystemTest, OneClaimADayCarriesTheStreakAndAMissedDayRestartsIt) {
    LoadOn("2027-01-03");
    ASSERT_TRUE(system->IsOpen());
    EXPECT_FALSE(game->Drawing.CanDraw()) << "the panel covers the drawing";
    system->Claim();
    EXPECT_FALSE(system->IsOpen());
    EXPECT_TRUE(game->Drawing.CanDraw());
    EXPECT_EQ(player->Currencies.money(), 100) << "in the balance before the save";
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(player->DailyReward.lastClaimedDay, "2027-01-03");
    EXPECT_EQ(player->DailyReward.streak, 1);
    // The first claim closed the panel, and a second one in the same scene load pays nothing.
    system->Claim();
    EXPECT_EQ(player->Currencies.money(), 100) << "one claim a day";

    LoadOn("2027-01-03");
    EXPECT_FALSE(system->IsOpen()) << "a later level of the same day";
    LoadOn("2027-01-04");
    // Claims on the 4th and the 5th each follow the day before, so the streak goes 1, 2, 3 and the
    // table pays 100, 150 and 200, in all 450.
    system->Claim();
    LoadOn("2027-01-05");
    system->Claim();
    EXPECT_EQ(player->DailyReward.streak, 3);
    EXPECT_EQ(player->Currencies.money(), 100 + 150 + 200);

    // The last claim was on the 5th, two days earlier, so the offer falls back to the first day
    // and its 100 coins.
    LoadOn("2027-01-07");
    ASSERT_TRUE(system->Offered());
    EXPECT_EQ(system->Offered()->streak, 1) << "the 6th was missed";
    EXPECT_EQ(system->Offered()->coins, 100);
}

TEST_F(DailyRewardSystemTest, AClaimDatedAfterTodayWaitsForTomorrowAndKeepsTheStreak) {
    // The claim is dated a week ahead. Loading on the 3rd offers nothing, but moves the date back
    // to the 3rd and saves it. The 4th is then an ordinary next day, and the streak goes from 4 to
    // 5. With the old date kept, nothing would be offered until the 11th.
    player->DailyReward = {"2027-01-10", 4};
    LoadOn("2027-01-03");
    EXPECT_FALSE(system->IsOpen());
    EXPECT_EQ(player->DailyReward.lastClaimedDay, "2027-01-03");
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "later than today"));
    LoadOn("2027-01-04");
    ASSERT_TRUE(system->Offered());
    EXPECT_EQ(system->Offered()->streak, 5);
}

TEST_F(DailyRewardSystemTest, TheFirstLevelIsLeftToItsLesson) {
    // Overrides the fixture's 3. The same date opens the panel in the first test, so the level
    // count alone keeps it shut here.
    player->completedLevelCount = 0;
    LoadOn("2027-01-03");
    EXPECT_FALSE(system->IsOpen());
    EXPECT_EQ(player->DailyReward.streak, 0);
}

}  // namespace

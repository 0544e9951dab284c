// Daily missions: renewal after the set's hours, rebuilding with progress, counting and claiming
// (once), the events that count, and bad records (a future date, an unknown key, a count past the
// target).

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalRegistry.h"
#include "game/catalogue/ShopCatalogue.h"
#include "game/catalogue/ShopRecords.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/rewards/ActiveMissionsCreatorFactory.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/DailyMissionsSystem.h"
#include "game/rewards/MissionHooksSystem.h"
#include "game/rewards/RewardGetterSystem.h"
#include "tests/rewards/RewardTestKit.h"

using Velkor::ActiveMission;
using Velkor::DailyMissionsSystem;
using namespace std::chrono_literals;

namespace {

using RewardTestKit::Db;

// One definition per type, small targets; the first pays coins (and gives coin pictures).
constexpr const char* kMissions = R"({"elements":[
  {"key":"pop","DesiredCnt":3,"eDailtyMissionType":"PopBalls","Description":"Pop 3 balls",
   "missionReward":{"eRewardType":"Currency","Ammount":100,"SpriteFill":"coins/fill",
   "SpriteOutLine":"coins/outline","Icon":"coins/icon"}},
  {"key":"win","DesiredCnt":2,"eDailtyMissionType":"CompleteLevels","Description":"Win 2",
   "missionReward":{"eRewardType":"Currency","Ammount":150,"SpriteFill":"coins/fill"}},
  {"key":"play","DesiredCnt":1,"eDailtyMissionType":"PlayMinuites","Description":"Play",
   "missionReward":{"eRewardType":"Currency","Ammount":120,"SpriteFill":"coins/fill"}},
  {"key":"skin","DesiredCnt":1,"eDailtyMissionType":"GetSkins","Description":"Skin",
   "missionReward":{"eRewardType":"Skin","Ammount":1}}]})";

// Dereferenced unchecked, so this text must parse. The fixture's clock starts at the same moment,
// so a stored set is zero hours old until a test moves `now`.
const DailyMissionsSystem::TimePoint kRenewedAt =
    *DailyMissionsSystem::ParseUtc("2026-12-24T08:00:00Z");

using RewardTestKit::Injected;
using TestDailyMissions = Injected<DailyMissionsSystem>;
using TestHooks = Injected<Velkor::MissionHooksSystem>;
using TestRewardGetter = Injected<Velkor::RewardGetterSystem>;

// Drives one DailyMissionsSystem over a player record and a clock that the test controls. The
// constructor stops short of OnInit so that a test can fill the record first, then enter the
// system directly or through Reload. `saves` counts the calls of Bootstrap::OnSaveEvent.
class DailyMissionsTest : public ::testing::Test {
protected:
    DailyMissionsTest() {
        // The signal registry and OnSaveEvent are shared by the whole process, so handlers left by
        // an earlier test are dropped before this one adds its own.
        engine::SignalRegistry::Shared().RemoveAllListeners();
        Velkor::Bootstrap::OnSaveEvent.Clear();
        Velkor::Bootstrap::OnSaveEvent.Add([this] { ++saves; });
        Velkor::ShopRecords::InitManagers(catalogue, player);
        auto* getter = engine::GameObject::Create("Grants")->AddComponent<TestRewardGetter>();
        getter->Give(player, game);
        getter->OnInit();
        system = engine::GameObject::Create("Missions")->AddComponent<TestDailyMissions>();
        system->Give(player, game);
        system->dailyMissionsDB = db;
        system->shopItemDBs = catalogue.shopItemDBs;
        // With 5 here a set is kept through its fifth whole hour and renewed from the sixth.
        system->tuning.hoursToUpdateMissions = 5;
        // One fewer than the definitions in kMissions, so a new set has to leave one of them out.
        system->tuning.concurrentActiveMissionsCnt = 3;
        // Reads `now` at each call, so a test that changes it is seen by the system without being
        // set up again.
        system->clock = [this] { return now; };
    }
    // The save handler captures `this`. It is removed here, while the members still exist, because
    // a later save would otherwise write to a destroyed counter.
    ~DailyMissionsTest() override {
        Velkor::Bootstrap::OnSaveEvent.Clear();
        engine::SignalRegistry::Shared().RemoveAllListeners();
    }

    // A stored set renewed at kRenewedAt: each key with its count, as a loaded record holds it.
    void Stored(const std::vector<std::pair<std::string, int>>& missions) {
        // Missions are appended, not replaced, so a test that stores a second set must first empty
        // DailyInfo or claim what is left. The 99 matches no target in kMissions: a rebuilt
        // mission that reads 3 took its target from the definition.
        player->DailyInfo.LastDailyMissionsUpdateDateTimeString =
            DailyMissionsSystem::FormatUtc(kRenewedAt);
        for (const auto& [key, count] : missions)
            player->DailyInfo.CurrentMissions.push_back({"", key, count, 99});
    }
    // A new scene load: new events, the system entered again.
    void Reload() {
        // The player record stays while the events are replaced, as when the same save enters
        // another scene. Give must come before OnInit so that the system is entered with the new
        // events, and a test must take its reference to DailyMissionEvents after this call.
        game = std::make_shared<Velkor::GameData>();
        system->Give(player, game);
        system->OnInit();
    }
    // This is the system's live list. A claim removes an entry and moves the later ones up, so an
    // index may name another mission afterwards.
    std::vector<ActiveMission>& Missions() { return system->CurrentMissions(); }

    // Declared first, so it is built before the constructor creates game objects and is destroyed
    // after the other members. At 0.02 s a frame, the 200 frames that some tests run are 4 s of
    // game time.
    engine::Engine engine{[] {
        engine::EngineConfig c;
        c.frameDelta = 0.02;
        return c;
    }()};
    engine::LogCapture log;
    Velkor::ShopCatalogue catalogue =
        Velkor::ShopCatalogue::Parse(Db("BallSkins", "b1"), Db("PilotSkins", "p1"));
    std::shared_ptr<Velkor::DailyMissionsDB> db = Velkor::DailyMissionsDB::Parse(kMissions);
    std::shared_ptr<Velkor::PlayerData> player = std::make_shared<Velkor::PlayerData>();
    std::shared_ptr<Velkor::GameData> game = std::make_shared<Velkor::GameData>();
    TestDailyMissions* system = nullptr;
    DailyMissionsSystem::TimePoint now = kRenewedAt;
    int saves = 0;
};

TEST_F(DailyMissionsTest, AFirstStartMakesCountersAndANewSetAndSaves) {
    system->OnInit();
    const Velkor::DailyInfo& info = player->DailyInfo;
    // The counts and the names are parallel lists: the count at an index belongs to the type named
    // at that index. The claim test further down reads the counts by this position.
    EXPECT_EQ(info.finishedMissionsTypesCount, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(info.finishedMissionsTypesNames,
              (std::vector<std::string>{"PlayMinuites", "CompleteLevels", "GetSkins", "PopBalls"}));
    ASSERT_EQ(Missions().size(), 3u);
    for (const ActiveMission& mission : Missions()) {
        EXPECT_EQ(mission.currentCnt, 0);
        EXPECT_NE(db->TryGetElementByKey(mission.missionKey), nullptr);
        EXPECT_FALSE(mission.Description().empty());
        // The "skin" definition names no picture, so when it is in the set its sprite has to come
        // from somewhere other than the definition.
        EXPECT_FALSE(mission.Sprite().empty()) << mission.missionKey;
    }
    EXPECT_EQ(info.LastDailyMissionsUpdateDateTimeString, "2026-12-24T08:00:00Z");
    EXPECT_EQ(saves, 1);
}

// Whole hours since the renewal, days included: a set once outlived a day because only the
// hours beyond whole days were counted.
TEST_F(DailyMissionsTest, ASetIsRenewedOnceMoreThanItsHoursHavePassed) {
    struct Case {
        std::chrono::seconds after;
        bool renewed;
    };
    // The age is cut down to whole hours and must exceed 5. At 5 h 59 min 59 s it is 5, which
    // keeps the set; at 6 h it is 6, which renews it. At 25 h the hours beyond whole days would be
    // just 1, so this case fails if days are left out.
    const Case cases[] = {{3h, false}, {5h + 59min + 59s, false}, {6h, true}, {25h, true}};
    for (const Case& c : cases) {
        // Stored appends, so without this reset the second case would hold the two missions kept
        // by the first and two more.
        player->DailyInfo = {};
        Stored({{"pop", 2}, {"win", 1}});
        now = kRenewedAt + c.after;
        saves = 0;
        Reload();
        const std::string at = std::to_string(c.after.count()) + " s";
        if (c.renewed) {
            EXPECT_EQ(player->DailyInfo.LastDailyMissionsUpdateDateTimeString,
                      DailyMissionsSystem::FormatUtc(now))
                << at;
            EXPECT_EQ(Missions().size(), 3u) << at;
            for (const ActiveMission& mission : Missions()) EXPECT_EQ(mission.currentCnt, 0) << at;
            EXPECT_EQ(saves, 1) << at;
        } else {
            // The size is asserted, not just expected, because the lines below index into the
            // list.
            ASSERT_EQ(Missions().size(), 2u) << at;
            EXPECT_EQ(Missions()[0].currentCnt, 2) << at;
            EXPECT_EQ(Missions()[0].DesiredCnt, 3)
                << at << ": the target comes from the definition";
            EXPECT_EQ(Missions()[1].missionKey, "win") << at;
            EXPECT_EQ(saves, 0) << at << ": rebuilding does not save";
        }
    }
}

// `now` equals kRenewedAt here, so a readable stamp would be zero hours old and keep the single
// stored mission. Finding three shows that the stamp alone caused the renewal.
TEST_F(DailyMissionsTest, AStampThatDoesNotReadAsAMomentRenews) {
    for (const char* stamp : {"", "yesterday", "2026-13-01T00:00:00Z", "2026-12-24T08:00:00Z junk",
                              "24/12/2026 08:00:00"}) {
        player->DailyInfo = {};
        Stored({{"pop", 2}});
        // Has to follow Stored, which writes a valid stamp of its own.
        player->DailyInfo.LastDailyMissionsUpdateDateTimeString = stamp;
        Reload();
        EXPECT_EQ(Missions().size(), 3u) << stamp;
        EXPECT_EQ(player->DailyInfo.LastDailyMissionsUpdateDateTimeString, "2026-12-24T08:00:00Z")
            << stamp;
    }
}

// A set dated later than now (the clock went back) once stayed until that date came round.
TEST_F(DailyMissionsTest, ARenewalInTheFutureKeepsTheSetAndRestartsItsHoursFromNow) {
    Stored({{"pop", 2}});
    // The set is now dated two days ahead. Entering the system keeps the mission and its count,
    // but moves the stamp back to `now`, the 22nd at 08:00, and saves that change.
    now = kRenewedAt - 48h;
    Reload();
    ASSERT_EQ(Missions().size(), 1u);
    EXPECT_EQ(Missions()[0].currentCnt, 2);
    EXPECT_EQ(player->DailyInfo.LastDailyMissionsUpdateDateTimeString, "2026-12-22T08:00:00Z");
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "later than now"));

    // Six hours from the restarted stamp exceed the 5 allowed. Against the old stamp the set would
    // still lie 42 hours ahead and would not be renewed.
    now += 6h;
    Reload();
    EXPECT_EQ(Missions().size(), 3u) << "renewed on the hours counted from the restart";
}

TEST_F(DailyMissionsTest, AStoredMissionOfAnUnknownKeyIsDroppedAndTheRestKeepTheirOrder) {
    // One unknown key lies between two known ones and one at the end, so dropping them must close
    // the gap without reordering. The set is zero hours old, so a renewal cannot hide the result.
    Stored({{"pop", 1}, {"gone", 4}, {"win", 1}, {"also-gone", 0}});
    Reload();
    ASSERT_EQ(Missions().size(), 2u);
    EXPECT_EQ(Missions()[0].missionKey, "pop");
    EXPECT_EQ(Missions()[1].missionKey, "win");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Failed to recreate mission with key: gone, is it ok???????"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "key: also-gone,"));
}

TEST_F(DailyMissionsTest, EachEventCountsOnlyItsOwnMissionsAndStopsAtTheTarget) {
    // Five missions are stored although tuning asks for 3 at once: rebuilding does not trim a
    // stored set. The two "pop" missions start at 0 and 1, so one event has to advance both, each
    // to its own stop.
    Stored({{"pop", 0}, {"win", 0}, {"play", 0}, {"skin", 0}, {"pop", 1}});
    Reload();
    Velkor::DailyMissionsEvents& events = game->DailyMissionEvents;
    events.BallPopped.Invoke(nullptr);
    events.BallPopped.Invoke(nullptr);
    EXPECT_EQ(Missions()[0].currentCnt, 2);
    EXPECT_FALSE(Missions()[0].IsDone());
    EXPECT_EQ(Missions()[1].currentCnt, 0);
    // This third pop takes the first mission from 2 to its target of 3. The last one started at 1
    // and was full after two pops, so this pop and the next leave it at 3.
    events.BallPopped.Invoke(nullptr);
    EXPECT_TRUE(Missions()[0].IsDone());
    EXPECT_FLOAT_EQ(Missions()[0].Progress(), 1.0f);
    events.BallPopped.Invoke(nullptr);
    EXPECT_EQ(Missions()[0].currentCnt, 3) << "counting stops at the target";
    EXPECT_EQ(Missions()[4].currentCnt, 3);
    EXPECT_FLOAT_EQ(Missions()[4].Progress(), 1.0f);

    events.LevelComplete.Invoke(nullptr);
    events.OneMoreMinuiteSinceStartPassed.Invoke(nullptr);
    // The skin is reported through the hooks' static call, while the other three types have their
    // events raised directly.
    Velkor::MissionHooksSystem::SkinBought(*game, nullptr);
    EXPECT_EQ(Missions()[1].currentCnt, 1);
    EXPECT_EQ(Missions()[2].currentCnt, 1);
    EXPECT_EQ(Missions()[3].currentCnt, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SHOULD INCREMENT PROGRESS"));
}

TEST_F(DailyMissionsTest, AStoredCountOutsideZeroAndTheTargetIsKeptWithin) {
    // 40 is lowered to the target and -3 is raised to 0. The warning gives the range as 0..3
    // although the stored target was 99, so the limit comes from the definition.
    Stored({{"pop", 40}, {"win", -3}});
    Reload();
    EXPECT_EQ(Missions()[0].currentCnt, 3);
    EXPECT_EQ(Missions()[1].currentCnt, 0);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Progress 40 of mission pop is out of 0..3"));
}

TEST_F(DailyMissionsTest, AMissionPaysOnceOnlyWhenDoneAndThenLeavesTheList) {
    Stored({{"pop", 2}, {"win", 0}});
    Reload();
    // Index 0 stands at 2 of 3 and index 7 is past a list of two. Both give an empty result and
    // leave the balance alone.
    EXPECT_FALSE(system->ClaimMission(0)) << "below its target";
    EXPECT_FALSE(system->ClaimMission(7));
    EXPECT_EQ(player->Currencies.money(), 0);
    EXPECT_EQ(system->ClaimableCount(), 0);

    game->DailyMissionEvents.BallPopped.Invoke(nullptr);
    EXPECT_EQ(system->ClaimableCount(), 1);
    // Reset so that the count below covers the claim alone.
    saves = 0;
    const auto paid = system->ClaimMission(0);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->Ammount, 100);
    EXPECT_EQ(player->Currencies.money(), 100) << "in the balance before the save";
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(Missions().size(), 1u);
    EXPECT_EQ(Missions()[0].missionKey, "win");
    // Index 0 is now "win" at 0 of 2, so this is refused because that mission is unfinished. The
    // paid mission can no longer be reached by any index.
    EXPECT_FALSE(system->ClaimMission(0));
    // Lets 4 s of frames pass, so that a second payment arriving later would show in the balance.
    engine.RunFrames(200);
    EXPECT_EQ(player->Currencies.money(), 100);

    // The moved mission still counts its own event.
    game->DailyMissionEvents.LevelComplete.Invoke(nullptr);
    EXPECT_EQ(Missions()[0].currentCnt, 1);
}

// Regression: nothing raised the finished counts, so the missions never asked for more.
TEST_F(DailyMissionsTest, EachClaimRaisesItsTypeSoLaterMissionsOfItAskAndPayMore) {
    Stored({{"pop", 3}, {"win", 2}, {"pop", 3}});
    Reload();
    ASSERT_TRUE(system->ClaimMission(0));
    ASSERT_TRUE(system->ClaimMission(0));  // "win", moved up
    ASSERT_TRUE(system->ClaimMission(0));
    const std::vector<int>& counts = player->DailyInfo.finishedMissionsTypesCount;
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 0, 2})) << "by type: minutes, levels, skins, pops";

    // The three claims emptied the list, so Stored starts a fresh set here. The finished counts
    // stay in the record and are what the rebuilt missions grow by.
    Stored({{"pop", 0}, {"win", 0}});
    Reload();
    ASSERT_EQ(Missions().size(), 2u);
    // Each finished mission of a type adds 1 to the target and 100 coins to the reward. Two pops
    // give 3 + 2 = 5 and 100 + 200 = 300. One win gives 2 + 1 = 3 and 150 + 100 = 250, which shows
    // that the step is a fixed 100 and not the mission's own reward.
    EXPECT_EQ(Missions()[0].DesiredCnt, 3 + 2);
    EXPECT_EQ(Missions()[0].Reward()->Ammount, 100 + 2 * 100);
    EXPECT_EQ(Missions()[1].DesiredCnt, 2 + 1);
    EXPECT_EQ(Missions()[1].Reward()->Ammount, 150 + 100);
}

TEST(ActiveMission, ADescriptionSaysTheGrownTarget) {
    const ActiveMission::Definition definition{"pop", "Pop {0} balls, {0} in all", 30};
    // The 4 is added to the definition's 30, and the sum replaces every {0} in the text. The null
    // arguments show that a description needs none of those objects.
    const ActiveMission mission(definition, nullptr, nullptr, 4, nullptr, 0);
    EXPECT_EQ(mission.Description(), "Pop 34 balls, 34 in all");
}

TEST_F(DailyMissionsTest, AClaimedMissionNoLongerCountsNorPaysAgain) {
    Velkor::ActiveMissionsCreatorFactory factory;
    auto events = std::make_shared<Velkor::DailyMissionsEvents>();
    // The two numbers are the starting count and the finished count of the type. Both are 0, so
    // the target stays 2 and the reward 150.
    auto mission = factory.CreateActiveMission(*db->TryGetElementByKey("win"), events,
                                               catalogue.shopItemDBs, 0, 0, *db);
    ASSERT_TRUE(mission);
    mission->ClaimReward();
    EXPECT_FALSE(mission->Claimed()) << "below its target nothing happens";
    mission->ForceFinish();
    // Copied after the mission is done and before it is claimed, so the copy's refusal can come
    // neither from an unmet target nor from an earlier claim.
    ActiveMission copy = *mission;
    copy.ClaimReward();
    EXPECT_FALSE(copy.Claimed()) << "a copy is a plain record and pays nothing";
    mission->ClaimReward();
    mission->ClaimReward();
    // Two claims on the original and one on the copy must add up to one payment of 150, even after
    // 4 s of frames.
    engine.RunFrames(200);
    EXPECT_EQ(player->Currencies.money(), 150);
    // `mission` is still alive at this point, so the handler was removed by finishing or claiming
    // and not by the mission's destruction.
    EXPECT_EQ(events->LevelComplete.Count(), 0u) << "the progress handler left its event";
}

TEST_F(DailyMissionsTest, AMissionOfAGrowingTypeCountIsHarderAndPaysMore) {
    Velkor::ActiveMissionsCreatorFactory factory;
    auto events = std::make_shared<Velkor::DailyMissionsEvents>();
    auto mission = factory.CreateActiveMission(*db->TryGetElementByKey("pop"), events,
                                               catalogue.shopItemDBs, 0, 2, *db);
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->DesiredCnt, 5);
    EXPECT_EQ(mission->Reward()->Ammount, 300);
    // The raised amount belongs to this mission's own reward. Writing it into the definition would
    // add the increase again each time a mission was built from it.
    EXPECT_EQ(db->TryGetElementByKey("pop")->missionReward.Ammount, 100)
        << "the shared definition is not changed";
}

TEST_F(DailyMissionsTest, ADefinitionOfAnUnknownTypeIsRefused) {
    // A copy by value, so the definition in the database keeps its valid type. Creation then
    // returns an empty result and logs the key.
    Velkor::DailyMission odd = *db->TryGetElementByKey("pop");
    odd.eDailtyMissionType = static_cast<Velkor::EDailtyMissionType>(7);
    Velkor::ActiveMissionsCreatorFactory factory;
    EXPECT_FALSE(factory.CreateActiveMission(odd, std::make_shared<Velkor::DailyMissionsEvents>(),
                                             catalogue.shopItemDBs, 0, 0, *db));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "daily missions type Conditions is not handled at key: pop!!!!!"));
}

// A claim after its scene load is gone must not reach the old load's events.
TEST_F(DailyMissionsTest, AClaimAfterItsEventsAreGoneStillPays) {
    Velkor::ActiveMissionsCreatorFactory factory;
    auto events = std::make_shared<Velkor::DailyMissionsEvents>();
    // The starting count of 1 already meets the target of "play", so the mission is done without
    // any event and can be claimed once the events are released.
    auto mission = factory.CreateActiveMission(*db->TryGetElementByKey("play"), events,
                                               catalogue.shopItemDBs, 1, 0, *db);
    events.reset();
    mission->ClaimReward();
    engine.RunFrames(200);
    EXPECT_EQ(player->Currencies.money(), 120);
}

TEST(DailyMissionsClock, MomentsReadBackAsWritten) {
    // Covers a leap day, the last second of a day and a year before 2000.
    for (const char* text :
         {"2026-12-24T08:00:00Z", "2024-02-29T23:59:59Z", "1999-01-01T00:00:00Z"}) {
        const auto moment = DailyMissionsSystem::ParseUtc(text);
        ASSERT_TRUE(moment) << text;
        EXPECT_EQ(DailyMissionsSystem::FormatUtc(*moment), text);
    }
    // 2025 has no 29 February and hours end at 23. Such texts are refused, not carried over into
    // the next day.
    EXPECT_FALSE(DailyMissionsSystem::ParseUtc("2025-02-29T00:00:00Z"));
    EXPECT_FALSE(DailyMissionsSystem::ParseUtc("2026-12-24T24:00:00Z"));
}

// Runs the hooks against a real EventManager and counts the mission events that come out, so these
// tests cover the step from game events to mission events without any missions present.
class MissionHooksTest : public ::testing::Test {
protected:
    MissionHooksTest() {
        // Created before the hooks are entered, so that the event hub exists when OnInit runs.
        engine::GameObject::Create("EventManager")->AddComponent<Velkor::EventManager>();
        hooks = engine::GameObject::Create("Hooks")->AddComponent<TestHooks>();
        hooks->Give(nullptr, game);
        hooks->OnInit();
        // The play time is static and outlasts a test. Seconds left from another one would make
        // the first minute come early.
        Velkor::MissionHooksSystem::ResetPlayTime();
        Velkor::DailyMissionsEvents& events = game->DailyMissionEvents;
        events.BallPopped.Add([this](const void*) { ++popped; });
        events.LevelComplete.Add([this](const void*) { ++won; });
        events.OneMoreMinuiteSinceStartPassed.Add([this](const void*) { ++minutes; });
    }

    // A frame is a quarter of a second, which binary floating point holds exactly, so the frame
    // counts below convert to seconds without rounding.
    engine::Engine engine{[] {
        engine::EngineConfig c;
        c.frameDelta = 0.25;
        return c;
    }()};
    std::shared_ptr<Velkor::GameData> game = std::make_shared<Velkor::GameData>();
    TestHooks* hooks = nullptr;
    int popped = 0, won = 0, minutes = 0;
};

TEST_F(MissionHooksTest, AnEnemyBallBreakingIsAPopAndTheOwnHullsIsNot) {
    Velkor::EventManager* hub = Velkor::EventManager::Instance();
    // Only the first argument differs between these calls: 1 and 2 count as pops, 0 does not.
    hub->CheckBalls(1, glm::vec3(0.0f));
    hub->CheckBalls(2, glm::vec3(0.0f));
    hub->CheckBalls(0, glm::vec3(0.0f));
    EXPECT_EQ(popped, 2);
    hooks->OnInit();  // a second entry of the state must not count twice
    hub->CheckBalls(1, glm::vec3(0.0f));
    // One more pop makes 3; a handler added twice would make it 4.
    EXPECT_EQ(popped, 3);
}

TEST_F(MissionHooksTest, OnlyAWonMatchCompletesALevel) {
    Velkor::EventManager* hub = Velkor::EventManager::Instance();
    // The result is read from the game record when PreparingToResult is raised, so `win` has to be
    // set before each call.
    game->win = false;
    hub->PreparingToResult();
    EXPECT_EQ(won, 0);
    game->win = true;
    hub->PreparingToResult();
    EXPECT_EQ(won, 1);
}

TEST_F(MissionHooksTest, PlayTimeCountsWholeMinutesAndCarriesTheRestOver) {
    engine.RunFrames(200);  // 50 s
    EXPECT_EQ(minutes, 0);
    engine.RunFrames(50);  // 62.5 s
    EXPECT_EQ(minutes, 1);
    // 62.5 s less the counted minute leaves 2.5 s. The margin of half a second allows for two
    // frames either way.
    EXPECT_NEAR(Velkor::MissionHooksSystem::SecondsTowardsMinute(), 2.5f, 0.5f);
    // The next scene load's hooks go on from the seconds already played: 59 s more make a minute.
    engine::Destroy(hooks->gameObject());
    // The old hooks are destroyed first, so that two components do not both add to the shared
    // seconds.
    auto* next = engine::GameObject::Create("Hooks")->AddComponent<TestHooks>();
    next->Give(nullptr, game);
    // 236 frames are 59 s, too few for a minute alone. With the 2.5 s carried over they make 61.5
    // s, which completes the second minute.
    engine.RunFrames(236);
    EXPECT_EQ(minutes, 2);
}

}  // namespace

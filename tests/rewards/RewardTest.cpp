// Reward creation (which coins or skin a template becomes) and granting through the signals
// (coins counted into the balance in ten steps, skins added and worn).

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalRegistry.h"
#include "game/catalogue/EquipmentManager.h"
#include "game/catalogue/InventoryManager.h"
#include "game/catalogue/ShopCatalogue.h"
#include "game/catalogue/ShopRecords.h"
#include "game/framework/AssetError.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/InitPlayerRewardSystem.h"
#include "game/rewards/RewardCreator.h"
#include "game/rewards/RewardGetterSystem.h"

using Velkor::ERewardType;
using Velkor::MissionReward;
using Velkor::RewardCreator;

namespace {

// Follows rewards from creation to payout: RewardCreator turns a template into a record and a
// claim callback, and claims reach the player's record through signals that a RewardGetterSystem
// listens for. The tests step the engine by hand, so coins paid over time arrive as frames are
// run. The signal registry and the inventory and equipment managers are shared by the whole
// process, so the fixture resets them for each test. A test that expects a payout calls Getter()
// before it grants, so that a listener is there.
constexpr const char* kCoinMissionOnly = R"({"elements":[{"key":"pop","DesiredCnt":5,
    "eDailtyMissionType":"PopBalls","Description":"Pop","missionReward":{"eRewardType":"Currency",
    "Ammount":100,"SpriteFill":"coins/fill","SpriteOutLine":"coins/outline","Icon":"coins/icon"}}]})";

// Builds a catalogue as JSON text with the items in the order of the keys, which matters because
// the skin search takes the first free one.
std::string Db(const std::string& dbKey, const std::vector<std::string>& keys) {
    // Pilot skins wear a model, ball skins a material.
    const std::string object = dbKey == "PilotSkins"
                                   ? R"("model":{"helmet":"#FFFFFF","suit":"#000000"})"
                                   : R"("material":{"color":"#FFFFFF","gloss":0})";
    std::string elements;
    for (const std::string& key : keys) {
        elements += (elements.empty() ? "" : ",") + std::string(R"({"key":")") + key +
                    R"(","price":1,"defaultStatus":"NotBought",)" + object + "}";
    }
    return R"({"DisplayName":"T","dbKey":")" + dbKey + R"(","elements":[)" + elements + "]}";
}

// Exposes the injected records a scene's start-up would fill.
class TestRewardGetter : public Velkor::RewardGetterSystem {
public:
    void Give(std::shared_ptr<Velkor::PlayerData> p, std::shared_ptr<Velkor::GameData> g) {
        player = std::move(p);
        game = std::move(g);
    }
};
class TestInitPlayerReward : public Velkor::InitPlayerRewardSystem {
public:
    void Give(std::shared_ptr<Velkor::PlayerData> p, std::shared_ptr<Velkor::GameData> g) {
        player = std::move(p);
        game = std::move(g);
    }
};

class RewardTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so catalogue and player are ready to bind. Clearing
    // the registry first keeps listeners of an earlier test from answering this one's signals.
    RewardTest() {
        engine::SignalRegistry::Shared().RemoveAllListeners();
        Velkor::ShopRecords::InitManagers(catalogue, player);
    }
    ~RewardTest() override { engine::SignalRegistry::Shared().RemoveAllListeners(); }

    using Callback = RewardCreator::Callback;

    // The call writes the record into the fixture's reward and returns the callback that claims
    // it. A later call can point reward at another record, so a test that needs the earlier one
    // must copy it.
    Callback Create(std::shared_ptr<MissionReward> templ, ERewardType type, int ammount) {
        return RewardCreator::GetRewardCallback(std::move(templ), catalogue.shopItemDBs, *missions,
                                                type, reward, ammount);
    }
    // Replaces the inventory instead of adding to it. The rebinding also forgets keys blocked for
    // rewards, so a block has to be set after this call.
    void Own(const std::vector<std::string>& keys) {
        player->Inventory = keys;
        Velkor::ShopRecords::InitManagers(catalogue, player);
    }
    // The records must be in place before OnInit, which registers the grant listeners.
    TestRewardGetter* Getter() {
        auto* getter = engine::GameObject::Create("Rewards")->AddComponent<TestRewardGetter>();
        getter->Give(player, game);
        getter->OnInit();
        return getter;
    }
    // Pays coins and returns how much the balance moved at each change notice. The listener refers
    // to this function's locals, so OnMoneyChange has to be cleared before the balance changes
    // again.
    std::vector<int> Grant(int coins) {
        std::vector<int> steps;
        // Starting from the present balance keeps earlier coins out of the first step: at 35
        // coins, a first step of 0 reads as 0, not 35.
        int last = player->Currencies.money();
        player->Currencies.OnMoneyChange.Add([&](int money) {
            steps.push_back(money - last);
            last = money;
        });
        engine::SignalRegistry::Shared().Get<Velkor::GrantCurrencySignal>().Dispatch({coins});
        engine.RunFrames(200);  // 4 s of 0.02 s frames, well past the 1.4 s of a grant
        return steps;
    }

    // Declared first, so the engine is built before the other members and destroyed after them.
    engine::Engine engine{[] {
        engine::EngineConfig c;
        c.frameDelta = 0.02;
        return c;
    }()};
    engine::LogCapture log;
    Velkor::ShopCatalogue catalogue =
        Velkor::ShopCatalogue::Parse(Db("BallSkins", {"b1", "b2"}), Db("PilotSkins", {"p1", "p2"}));
    std::shared_ptr<Velkor::DailyMissionsDB> missions =
        Velkor::DailyMissionsDB::Parse(kCoinMissionOnly);
    std::shared_ptr<Velkor::PlayerData> player = std::make_shared<Velkor::PlayerData>();
    std::shared_ptr<Velkor::GameData> game = std::make_shared<Velkor::GameData>();
    std::shared_ptr<MissionReward> reward;
};

TEST_F(RewardTest, AFreshSkinRequestTakesTheLastCatalogueAndBlocksEachFirstFreeItem) {
    Own({"b1"});
    EXPECT_TRUE(Create(std::make_shared<MissionReward>(), ERewardType::Skin, 1));
    // With b1 owned, the first free keys are b2 and p1. The search blocks both, and the later
    // catalogue's find replaces the earlier one, leaving p1.
    EXPECT_EQ(reward->Key, "p1");
    EXPECT_EQ(reward->dbKey, "PilotSkins");
    EXPECT_EQ(reward->eRewardType, ERewardType::Skin);
    EXPECT_EQ(reward->SpriteFill, "skins/p1/fill");
    EXPECT_EQ(reward->Icon, "skins/p1/icon");
    auto& inventory = Velkor::InventoryManager::GetInstance();
    EXPECT_FALSE(inventory.CanSetAsReward("b2"));
    EXPECT_FALSE(inventory.CanSetAsReward("p1"));
    EXPECT_TRUE(inventory.CanSetAsReward("p2"));
    // The next request moves on past what is blocked.
    (void)Create(std::make_shared<MissionReward>(), ERewardType::Skin, 1);
    EXPECT_EQ(reward->Key, "p2");
}

TEST_F(RewardTest, NoSkinLeftGivesCoinsFromTheFirstCoinMission) {
    Own({"b1", "b2", "p1"});
    // Comes after Own, whose rebinding would drop the block. p2 is blocked but not owned, which
    // shows that a block alone is enough to pass a skin over.
    Velkor::InventoryManager::GetInstance().AddAsBlockedForReward("p2");
    EXPECT_TRUE(Create(std::make_shared<MissionReward>(), ERewardType::Skin, 1));
    EXPECT_EQ(reward->eRewardType, ERewardType::Currency);
    // The amount is the 1 passed to Create, not the mission's 100; the picture does come from the
    // mission.
    EXPECT_EQ(reward->Ammount, 1);
    EXPECT_EQ(reward->SpriteFill, "coins/fill");
}

TEST_F(RewardTest, ATemplateWithPictureIsKeptWhileFreeAndChangedInPlaceOnceOwned) {
    auto templ = std::make_shared<MissionReward>();
    // A filled picture marks the template as already chosen. Without it, the request would search
    // afresh and end at p1.
    templ->SpriteFill = "skins/b2/fill";
    templ->eRewardType = ERewardType::Skin;
    templ->Key = "b2";
    templ->dbKey = "BallSkins";
    (void)Create(templ, ERewardType::Skin, 1);
    EXPECT_EQ(reward, templ);
    EXPECT_EQ(templ->Key, "b2");
    EXPECT_EQ(templ->dbKey, "BallSkins");

    Own({"b2"});
    (void)Create(templ, ERewardType::Skin, 1);
    EXPECT_EQ(reward, templ) << "the caller's own record holds the new skin";
    EXPECT_EQ(templ->Key, "p1");
}

TEST_F(RewardTest, CoinGrantsAddExactlyTheirAmountInTenSteps) {
    Getter();
    struct Case {
        int coins;
        std::vector<int> steps;
    };
    // Nine steps add a tenth of the amount, rounded down, and the last adds what remains: 35 gives
    // 9 x 3 = 27 and then 8, while 5 gives nine zeros and then 5. Steps of zero still send a
    // change notice.
    const Case cases[] = {{35, {3, 3, 3, 3, 3, 3, 3, 3, 3, 8}},
                          {5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
                          {300, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30}}};
    for (const Case& c : cases) {
        const int before = player->Currencies.money();
        EXPECT_EQ(Grant(c.coins), c.steps) << c.coins;
        EXPECT_EQ(player->Currencies.money(), before + c.coins);
        player->Currencies.OnMoneyChange.Clear();
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TO ADD AMMOUNT: 35"));
}

// A second entry of the state once registered the listeners again, and every grant counted
// twice; a negative grant once took coins away.
TEST_F(RewardTest, NoCoinIsGrantedTwiceAndNoneIsTaken) {
    TestRewardGetter* getter = Getter();
    getter->OnInit();
    (void)Create(std::make_shared<MissionReward>(), ERewardType::Currency, 300);
    MissionReward shown = *reward;
    RewardCreator::Callback claim =
        Create(std::make_shared<MissionReward>(), ERewardType::Currency, 120);
    Velkor::MissionOverArgs args;
    claim(nullptr, args);
    engine.RunFrames(200);
    // A listener registered twice would make this 240.
    EXPECT_EQ(player->Currencies.money(), 120);
    EXPECT_EQ(shown.Ammount, 300);

    Grant(-50);
    EXPECT_EQ(player->Currencies.money(), 120);
    // The lookup returns the one shared signal object, so a listener and a dispatcher that fetch
    // it separately still meet.
    EXPECT_EQ(&engine::SignalRegistry::Shared().Get<Velkor::GrantCurrencySignal>(),
              &engine::SignalRegistry::Shared().Get<Velkor::GrantCurrencySignal>());
}

// Leaving the level mid-grant (the save comes first, the grant's object goes with the scene):
// the coins still to come are added at once, and the stopped grant adds nothing afterwards.
TEST_F(RewardTest, AGrantCutShortAddsItsRestOnce) {
    TestRewardGetter* getter = Getter();
    engine::SignalRegistry::Shared().Get<Velkor::GrantCurrencySignal>().Dispatch({100});
    engine.RunFrames(20);  // 0.4 s: a few steps done
    // Being strictly between 0 and 100 proves the grant was caught midway; otherwise the checks
    // below would prove nothing.
    EXPECT_GT(player->Currencies.money(), 0);
    EXPECT_LT(player->Currencies.money(), 100);
    getter->FinishPendingGrants();
    EXPECT_EQ(player->Currencies.money(), 100);
    engine.RunFrames(200);
    engine::Destroy(getter->gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(player->Currencies.money(), 100);
    EXPECT_EQ(engine::SignalRegistry::Shared().ListenerCount(), 0u)
        << "no listener outlives its system";
}

// A switched-off object runs no routine: a grant cut short by it, or made while it is off,
// must still add every coin.
TEST_F(RewardTest, ASwitchedOffGetterStillAddsEveryCoin) {
    TestRewardGetter* getter = Getter();
    engine::SignalRegistry::Shared().Get<Velkor::GrantCurrencySignal>().Dispatch({100});
    engine.RunFrames(20);
    // No frame runs before the next check, so the rest is added during the switch-off itself.
    getter->gameObject()->SetActive(false);
    EXPECT_EQ(player->Currencies.money(), 100);
    // The inactive getter still listens and, unable to spread the coins over frames, adds all 40
    // at once.
    engine::SignalRegistry::Shared().Get<Velkor::GrantCurrencySignal>().Dispatch({40});
    EXPECT_EQ(player->Currencies.money(), 140);
    getter->gameObject()->SetActive(true);
    engine.RunFrames(200);
    EXPECT_EQ(player->Currencies.money(), 140);
}

TEST_F(RewardTest, ASkinGrantAddsOnceAndWearsTheSkin) {
    Getter();
    RewardCreator::Callback grant = Create(std::make_shared<MissionReward>(), ERewardType::Skin, 1);
    Velkor::MissionOverArgs args;
    grant(nullptr, args);
    EXPECT_EQ(player->Inventory, (std::vector<std::string>{"p1"}));
    // Equipment has a place per catalogue, so the pilot skin goes to index 1 and the ball place
    // stays empty.
    EXPECT_EQ(player->Equipment, (std::vector<std::string>{"", "p1"}));
    // Writing to the record changes what is worn without touching ownership, so the second grant
    // has something to put right.
    player->Equipment[1] = "p2";
    grant(nullptr, args);  // already owned: not added again, but worn
    EXPECT_EQ(player->Inventory, (std::vector<std::string>{"p1"}));
    EXPECT_EQ(player->Equipment[1], "p1");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Adding: p1"));
}

TEST_F(RewardTest, TheProgressSkinIsChosenAndBlockedAndCoinsGrantNothingAtTheEnd) {
    auto* init = engine::GameObject::Create("Init")->AddComponent<TestInitPlayerReward>();
    init->Give(player, game);
    init->shopItemDBs = catalogue.shopItemDBs;
    init->dailyMissionsDB = missions;
    init->OnInit();
    EXPECT_EQ(player->rewardInfo.SkinReward.Key, "p1");
    EXPECT_EQ(game->LevelRewardInfo.SkinReward.Key, "p1");
    EXPECT_TRUE(player->rewardInfo.SkinRewardCallback);

    Own({"b1", "b2", "p1", "p2"});
    init->OnInit();
    EXPECT_EQ(player->rewardInfo.SkinReward.eRewardType, ERewardType::Currency);
    // The two records differ here: the player's progress reward loses its callback, while the
    // level's copy keeps one that can be called.
    EXPECT_FALSE(player->rewardInfo.SkinRewardCallback);
    EXPECT_TRUE(game->LevelRewardInfo.SkinRewardCallback);
}

// Regression: the bar's skin, chosen at the level's start, could be bought in the shop during the
// level and then granted again by the full bar.
TEST_F(RewardTest, TheProgressSkinMovesOnWhenTheShopSellsIt) {
    auto* init = engine::GameObject::Create("Init")->AddComponent<TestInitPlayerReward>();
    init->Give(player, game);
    init->shopItemDBs = catalogue.shopItemDBs;
    init->dailyMissionsDB = missions;
    init->OnInit();
    Getter();
    auto& inventory = Velkor::InventoryManager::GetInstance();
    auto buy = [&](const std::string& key) {
        // The item is added before the notice, since whether the bar's skin is still free depends
        // on what the player owns by then.
        inventory.AddItem(key);
        game->shopCallBacks.OnBuyNewSkin.Invoke();
    };
    ASSERT_EQ(player->rewardInfo.SkinReward.Key, "p1");
    buy("b1");  // another skin: the bar keeps its own
    EXPECT_EQ(player->rewardInfo.SkinReward.Key, "p1");

    buy("p1");
    // With b1 and p1 owned, b2 and p2 are free, and the pilot catalogue comes last.
    EXPECT_EQ(player->rewardInfo.SkinReward.Key, "p2");
    EXPECT_EQ(game->LevelRewardInfo.SkinReward.Key, "p2");
    Velkor::MissionOverArgs args;
    player->rewardInfo.SkinRewardCallback(nullptr, args);
    EXPECT_TRUE(inventory.HasItem("p2")) << "the full bar grants the skin it shows";

    // The last free skin sold: no skin is left for the bar, which then grants nothing.
    buy("b2");
    EXPECT_EQ(player->rewardInfo.SkinReward.eRewardType, ERewardType::Currency);
    EXPECT_FALSE(player->rewardInfo.SkinRewardCallback);
}

TEST(DailyMissionsDB, ShippedMissionsHaveACoinMissionWithPictures) {
    const auto missions = Velkor::DailyMissionsDB::Load(GAME_ASSETS_DIR);
    const Velkor::DailyMission* coins = missions->FirstCurrencyMission();
    ASSERT_NE(coins, nullptr);
    // Coin rewards borrow this mission's pictures, so an empty one would leave a reward without an
    // image.
    EXPECT_FALSE(coins->missionReward.SpriteFill.empty());
    EXPECT_NE(missions->TryGetElementByKey("pop_balls"), nullptr);
    EXPECT_EQ(missions->TryGetElementByKey("nope"), nullptr);
    EXPECT_THROW((void)Velkor::DailyMissionsDB::Parse(R"({"elements":[{"key":"s","DesiredCnt":1,
        "eDailtyMissionType":"GetSkins","Description":"S","missionReward":{"eRewardType":"Skin",
        "Ammount":1}}]})"),
                 Velkor::AssetError);
}

}  // namespace

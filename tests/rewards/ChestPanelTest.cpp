// The chest panel on its own, under a small chain (the chests, then one more panel): too few keys
// bank and hand over a frame later; enough keys fill the slots and become tries, one per chest;
// coin amounts round down to the precision and are paid as shown; the keys running out with
// chests still closed offer more keys for a video, refusable 2 s later; once no chest is closed
// the next button shows. And the grid's file refuses a grid the keys cannot open.

#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ads/AdsFixture.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Api.h"
#include "engine/core/RandomSource.h"
#include "engine/signals/SignalRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/InventoryManager.h"
#include "game/catalogue/ShopCatalogue.h"
#include "game/catalogue/ShopRecords.h"
#include "game/framework/AssetError.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"
#include "game/rewards/ChestCompositePanel.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/RewardGetterSystem.h"
#include "game/scene/ChestPanelData.h"

namespace {

using Orvane::EAdsPolicy;
using Velkor::ChestCompositePanel;
using Velkor::ChestObject;
using Velkor::CompositePanel;

// A single currency mission is enough for the panel's dailyMissionDB. The tests here never play it
// or read its amount of 100 back.
constexpr const char* kMissions = R"({"elements":[{"key":"pop","DesiredCnt":5,
    "eDailtyMissionType":"PopBalls","Description":"Pop","missionReward":{"eRewardType":"Currency",
    "Ammount":100,"SpriteFill":"coins/fill","SpriteOutLine":"coins/outline","Icon":"coins/icon"}}]})";

// Builds a catalogue of exactly one item, not bought by default. With one ball skin and one pilot
// skin, owning "b1" and "p1" means owning everything, which the prize test relies on.
std::string Catalogue(const std::string& dbKey, const std::string& key) {
    // Pilot skins wear a model, ball skins a material.
    const std::string look = dbKey == "PilotSkins"
                                 ? R"("model":{"helmet":"#FFFFFF","suit":"#000000"})"
                                 : R"("material":{"color":"#FFFFFF","gloss":0})";
    return R"({"DisplayName":"T","dbKey":")" + dbKey + R"(","elements":[{"key":")" + key +
           R"(","price":1,"defaultStatus":"NotBought",)" + look + "}]}";
}

// Exposes the injected records a scene's start-up would fill.
class Grants : public Velkor::RewardGetterSystem {
public:
    // Both records are stored before OnInit runs, so it never starts without a player or game
    // record.
    void Start(std::shared_ptr<Velkor::PlayerData> p, std::shared_ptr<Velkor::GameData> g) {
        player = std::move(p);
        game = std::move(g);
        OnInit();
    }
};

// The keys a chain starts with: banked ones go into rewardInfo and found ones into
// LevelRewardInfo. {2, 1} therefore means two saved earlier and one picked up in this level, three
// in all.
struct Keys {
    int banked = 0, found = 0;
};

// The chain: a root over the chest panel (a grid of `chests`, three key slots) and one more
// panel. Time passes by the ads fixture's 60 frames a second.
class ChestChain {
public:
    // Builds the whole tree but shows no panel. Keys, seed, inventory and coin ranges can
    // therefore still be changed between construction and Start(), and the tests do so.
    explicit ChestChain(Keys keys, int chests = 9, EAdsPolicy policy = EAdsPolicy::Watch)
        : ads(AdsFixture::Setup().Policy(policy)) {
        ads.engine.Module<engine::TweenManager>();
        // The registry is shared by the process, so listeners left by an earlier chain would
        // otherwise hear this chain's signals. It also means that a chain built while another is
        // alive cuts the older one off.
        engine::SignalRegistry::Shared().RemoveAllListeners();
        // This runs while the inventory is still empty. A test that changes the inventory
        // afterwards has to call it again.
        Velkor::ShopRecords::InitManagers(catalogue, player);
        engine::GameObject::Create("Grants")->AddComponent<Grants>()->Start(player, game);
        player->rewardInfo.KeysCount = keys.banked;
        player->LevelRewardInfo.KeysCount = keys.found;
        auto* screen = engine::GameObject::Create("Screen");
        win = engine::GameObject::Create("Win", &screen->transform());
        // The panels are created in the order the chain has to show them: the chests first, then
        // After.
        panel = Hidden("Chests")->AddComponent<ChestCompositePanel>();
        after = Hidden("After")->AddComponent<CompositePanel>();
        grid = engine::GameObject::Create("Grid", &panel->transform());
        for (int i = 0; i < chests; ++i) AddChest(i);
        for (int i = 0; i < 3; ++i)
            panel->keysFillImages.emplace_back(Under<engine::ui::Image>("Slot", panel));
        panel->claimExtraKeysBtn = Under<engine::ui::Button>("ClaimKeys", panel);
        panel->refuseBtn = Under<engine::ui::Button>("RefuseKeys", panel);
        panel->NextBtn = Under<engine::ui::Button>("Next", panel);
        panel->shopItemsDBs = catalogue.shopItemDBs;
        panel->dailyMissionDB = missions;
        panel->fillAmmountDuration = 0.3f;
        panel->fillAmmountPause = 0.2f;
        root = win->AddComponent<CompositePanel>();
        // The root gets its records once both panels, the chests and the buttons exist beneath it.
        root->InsertVelkroData(player, game);
        // Counts how often the chain runs past its last panel. A test can thus tell one step from
        // two: the first step leaves the chests for After, a second would raise this.
        root->OnTryActivateNextIfNoneLeft().Add([this](const CompositePanel*) { ++ended; });
        // Waiting here lets a test claim extra keys straight after Start() without first waiting
        // for a video to load.
        ads.UntilAdsAreLoaded();
    }
    // The destructor's body runs before the members are destroyed, so the listeners leave the
    // registry while the engine and the records they may use still exist.
    ~ChestChain() { engine::SignalRegistry::Shared().RemoveAllListeners(); }

    // Asks the root for its next panel, which is the chest panel on the first call. With too few
    // keys that panel stays hidden and hands over to After.
    void Start() { root->ActivateNext(); }
    void RunSeconds(float s) { ads.RunSeconds(s); }
    // Calls the chest's handler directly, without a finger position or hit test. A press that has
    // no effect was therefore turned down by the chest or its panel, not lost on the way. The
    // index is not checked here.
    void Press(int chest) {
        engine::ui::PointerEventData e;
        panel->Chests()[static_cast<size_t>(chest)]->OnPointerDown(e);
    }
    // Takes the parents into account: a button that is active itself still counts as not shown
    // while its panel is hidden.
    static bool Shown(const engine::Component* c) { return c->gameObject()->ActiveInHierarchy(); }
    // The fill of each key slot in slot order, 0 for empty and 1 for full, so {1, 1, 0} is two
    // keys in place and the third still to come.
    std::vector<float> Fills() const {
        std::vector<float> fills;
        for (const auto& slot : panel->keysFillImages) fills.push_back(slot->FillAmount());
        return fills;
    }
    int OpenCount() const {
        int open = 0;
        for (const auto& chest : panel->Chests()) open += chest->isOpen() ? 1 : 0;
        return open;
    }
    // Reads the amounts from the log, in the order the chests were opened, so the tests compare
    // what was announced with what was paid. The prefix keeps out coins from other sources, and
    // changing the log's wording would empty this list.
    std::vector<int> CoinsShown() const {
        std::vector<int> amounts;
        const std::string prefix = "Coins shown: chest ";
        for (const std::string& line : log.Texts(engine::LogLevel::Info))
            if (line.starts_with(prefix)) amounts.push_back(std::stoi(line.substr(prefix.size())));
        return amounts;
    }

    // Members are built in this order and destroyed in reverse. The fixture with the engine comes
    // first so that it outlives the records below, and all of them are ready when the
    // constructor's body uses them.
    AdsFixture ads;
    engine::LogCapture log;
    Velkor::ShopCatalogue catalogue =
        Velkor::ShopCatalogue::Parse(Catalogue("BallSkins", "b1"), Catalogue("PilotSkins", "p1"));
    std::shared_ptr<Velkor::DailyMissionsDB> missions = Velkor::DailyMissionsDB::Parse(kMissions);
    std::shared_ptr<Velkor::PlayerData> player = std::make_shared<Velkor::PlayerData>();
    std::shared_ptr<Velkor::GameData> game = std::make_shared<Velkor::GameData>();
    // Plain pointers to scene objects; the chain does not delete them.
    engine::GameObject* win = nullptr;
    engine::GameObject* grid = nullptr;
    CompositePanel* root = nullptr;
    ChestCompositePanel* panel = nullptr;
    CompositePanel* after = nullptr;
    int ended = 0;

private:
    // A panel under the win panel, made hidden as in the scene: the chain shows it.
    engine::GameObject* Hidden(const char* name) {
        // The object is switched off before it is returned, so the caller adds the panel component
        // to an object that is already inactive.
        engine::GameObject* go = engine::GameObject::Create(name, &win->transform());
        go->SetActive(false);
        return go;
    }
    // Leaves the new child active. If a button is hidden while its panel is shown, the panel
    // itself must have hidden it.
    template <class T>
    T* Under(const char* name, engine::Component* parent) {
        return engine::GameObject::Create(name, &parent->transform())->AddComponent<T>();
    }
    // Gives a chest its closed icon and its two possible contents, coins or a skin. Each content's
    // panel is the very object that carries its image, so checking whether the image is shown also
    // checks the panel.
    void AddChest(int i) {
        auto* chest = engine::GameObject::Create("Chest" + std::to_string(i), &grid->transform())
                          ->AddComponent<ChestObject>();
        chest->chestIcon = Under<engine::ui::Image>("Closed", chest);
        chest->countableRewardImg = Under<engine::ui::Image>("Coins", chest);
        chest->countableRewardPanel = chest->countableRewardImg->gameObject();
        chest->ammountText = Under<engine::ui::Text>("Amount", chest);
        chest->uncountableRewardImg = Under<engine::ui::Image>("Skin", chest);
        chest->uncountablerewardPanel = chest->uncountableRewardImg->gameObject();
    }
};

// The index of the chest that holds the grid's skin, or -1.
int PrizeChest(const ChestChain& chain) {
    // Call this after Start(), when the rewards have been dealt. A chest without a reward is
    // passed over, and -1 also results when the prize was dealt as coins.
    const auto& chests = chain.panel->Chests();
    for (size_t i = 0; i < chests.size(); ++i) {
        const Velkor::MissionReward* reward = chests[i]->Reward();
        if (reward && reward->eRewardType == Velkor::ERewardType::Skin) return static_cast<int>(i);
    }
    return -1;
}

// Each case stays below the three keys the grid needs. The found keys move into the bank, the
// level's count drops to 0, and the next panel appears within two frames but not in the frame of
// the handover itself.
TEST(ChestPanel, TooFewKeysBankOnceAndHandOverAFrameLater) {
    struct Case {
        Keys keys;
        int bankedAfter;
    };
    // The bank afterwards is the sum of both counts: 1 + 0 = 1, 1 + 1 = 2 and 0 + 0 = 0.
    for (const Case c : {Case{{1, 0}, 1}, Case{{1, 1}, 2}, Case{{0, 0}, 0}}) {
        SCOPED_TRACE(std::to_string(c.keys.banked) + " banked, " + std::to_string(c.keys.found) +
                     " found");
        ChestChain chain(c.keys);
        chain.Start();
        EXPECT_FALSE(ChestChain::Shown(chain.panel));
        EXPECT_FALSE(ChestChain::Shown(chain.after)) << "handed over in the same frame";
        chain.ads.engine.RunFrames(2);
        EXPECT_TRUE(ChestChain::Shown(chain.after));
        EXPECT_EQ(chain.player->rewardInfo.KeysCount, c.bankedAfter);
        EXPECT_EQ(chain.player->LevelRewardInfo.KeysCount, 0);
        EXPECT_EQ(chain.panel->cntr, 1);
        // Shown again in the same scene with still too few keys, it banks nothing more.
        if (c.bankedAfter > 1) continue;
        // A bank of 2 is skipped above because one more found key would make three and open the
        // grid. With 1 or 0 banked the sum is at most 2, so the panel is still refused, and this
        // time the new key must stay with the level.
        chain.player->LevelRewardInfo.KeysCount = 1;
        chain.panel->Activate();
        EXPECT_EQ(chain.player->rewardInfo.KeysCount, c.bankedAfter);
        EXPECT_EQ(chain.player->LevelRewardInfo.KeysCount, 1);
    }
}

// The banked keys fill their slots at once, while the found key is animated into the third. The
// tries are granted and both key counts emptied right at the start, without waiting for the
// animation.
TEST(ChestPanel, TwoBankedAndOneFoundFillTheSlotsAndBecomeThreeTries) {
    ChestChain chain({2, 1});
    chain.Start();
    const auto warnings = chain.log.Texts(engine::LogLevel::Warning);
    // The text is matched exactly, including the two spaces. The reward run test searches the
    // game's output for the same words, so rewording the log breaks both.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "ON START KEYS: 2,  TO ADD: 1"),
              warnings.end());
    const auto infos = chain.log.Texts(engine::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "keys ammount: 3"), infos.end());
    EXPECT_EQ(chain.Fills(), (std::vector<float>{1, 1, 0}));
    EXPECT_EQ(chain.panel->NumberOfTries(), 3);
    EXPECT_EQ(chain.player->rewardInfo.KeysCount, 0);
    EXPECT_EQ(chain.player->LevelRewardInfo.KeysCount, 0);
    EXPECT_FALSE(ChestChain::Shown(chain.panel->refuseBtn.get()));
    EXPECT_FALSE(ChestChain::Shown(chain.panel->claimExtraKeysBtn.get()));

    // The last slot starts 2 x 0.2 s late and takes 0.3 s; then the grid is shown.
    chain.grid->SetActive(false);
    // The third slot is full at 0.4 + 0.3 = 0.7 s. The checks at 0.65 s and 0.75 s lie on either
    // side of that moment.
    chain.RunSeconds(0.65f);
    EXPECT_LT(chain.Fills()[2], 1.0f);
    EXPECT_FALSE(chain.grid->ActiveSelf());
    chain.RunSeconds(0.1f);
    EXPECT_EQ(chain.Fills(), (std::vector<float>{1, 1, 1}));
    // The test hid the grid by hand, so finding it active shows that the panel switched it on
    // after the last key arrived.
    EXPECT_TRUE(chain.grid->ActiveSelf());
}

// An amount is drawn, rounded down to a multiple of the precision, and must then be the same in
// the log, on the chest and in the balance.
TEST(ChestPanel, CoinsRoundDownToThePrecisionAndArePaidAsShown) {
    struct Case {
        int minGold, maxGold, percision, coins;
    };
    // Each range holds a single value because the upper end is not drawn, which makes the result
    // certain. 399 holds seven whole fifties, so it gives 350; had 400 been drawn, it would give
    // 400. 120 at precision 25 gives 4 x 25 = 100, and precision 1 leaves 7 unchanged.
    for (const Case c : {Case{399, 400, 50, 350}, Case{50, 51, 50, 50}, Case{120, 121, 25, 100},
                         Case{7, 8, 1, 7}}) {
        SCOPED_TRACE(c.minGold);
        ChestChain chain({3, 0}, 3);
        chain.panel->minGold = c.minGold;
        chain.panel->maxGold = c.maxGold;
        chain.panel->percision = c.percision;
        // Without a skin in the grid all three chests pay coins, so the balance must be three
        // times the amount, such as 3 x 350 = 1050.
        chain.panel->skinsPerGrid = 0;
        chain.Start();
        for (int i = 0; i < 3; ++i) chain.Press(i);
        chain.RunSeconds(2.0f);  // the balance counts up over 1.4 s
        EXPECT_EQ(chain.CoinsShown(), (std::vector<int>{c.coins, c.coins, c.coins}));
        EXPECT_EQ(chain.panel->Chests()[0]->ammountText->GetText(), std::to_string(c.coins));
        EXPECT_EQ(chain.player->Currencies.money(), 3 * c.coins);
    }
}

TEST(ChestPanel, ThePrizeChestGivesAnUnownedSkinOrItsPrizeCoinsWhenNoneIsLeft) {
    {
        ChestChain chain({3, 0}, 3);
        // The flying coins need a prefab and a target. The prefab is switched off so that the
        // template does not appear as a coin itself.
        auto* coin = engine::GameObject::Create("Coin");
        coin->SetActive(false);
        chain.game->SetCoinPrefab(coin);
        chain.game->SetMoneyHolder(&engine::GameObject::Create("Balance")->transform());
        chain.Start();
        const int prize = PrizeChest(chain);
        ASSERT_GE(prize, 0);
        // This points at the chest's own reward and is read again after the press, so the chest
        // has to keep its reward once opened.
        const Velkor::MissionReward* skin =
            chain.panel->Chests()[static_cast<size_t>(prize)]->Reward();
        chain.Press(prize);
        EXPECT_TRUE(ChestChain::Shown(
            chain.panel->Chests()[static_cast<size_t>(prize)]->uncountableRewardImg.get()));
        const auto& inventory = chain.player->Inventory;
        EXPECT_NE(std::find(inventory.begin(), inventory.end(), skin->Key), inventory.end());
        EXPECT_TRUE(chain.CoinsShown().empty());
        // The object "DynamicParent" serves as the sign that coins were spawned. Its absence has
        // to be checked before a coin chest is pressed, since that press creates it.
        EXPECT_EQ(engine::GameObject::Find("DynamicParent"), nullptr) << "coins flew for a skin";
        // Picks a neighbour that is certain to be another chest: prize 2 leads to chest 0.
        chain.Press((prize + 1) % 3);
        EXPECT_NE(engine::GameObject::Find("DynamicParent"), nullptr) << "no coins flew";
    }
    // Regression: with every skin owned the prize chest paid 1 coin.
    ChestChain chain({3, 0}, 3);
    // Owning both keys leaves no skin to give. The shop records were set up with an empty
    // inventory, so they are set up again before the grid is dealt.
    chain.player->Inventory = {"b1", "p1"};
    Velkor::ShopRecords::InitManagers(chain.catalogue, chain.player);
    chain.panel->prizeCoins = 700;
    chain.Start();
    std::vector<int> amounts;
    for (int i = 0; i < 3; ++i) {
        chain.Press(i);
        amounts.push_back(chain.panel->Chests()[static_cast<size_t>(i)]->Reward()->Ammount);
    }
    // Exactly one chest stands in for the skin with the prize amount, and all three chests pay
    // coins.
    EXPECT_EQ(std::count(amounts.begin(), amounts.end(), 700), 1);
    EXPECT_EQ(chain.CoinsShown().size(), 3u);
    EXPECT_EQ(std::count(amounts.begin(), amounts.end(), 1), 0);
}

// Three keys open three of nine chests, so closed ones remain when the tries run out. That brings
// up the offer at once and the refusal later.
TEST(ChestPanel, TheLastKeyOfNineChestsOffersMoreAndPressesWithoutKeysAreIgnored) {
    ChestChain chain({3, 0});
    chain.Start();
    chain.Press(4);
    chain.Press(4);  // open already: ignored
    // Two presses on the same chest cost one try, 3 - 1 = 2.
    EXPECT_EQ(chain.panel->NumberOfTries(), 2);
    chain.Press(0);
    EXPECT_FALSE(ChestChain::Shown(chain.panel->claimExtraKeysBtn.get()));
    chain.Press(8);
    EXPECT_EQ(chain.Fills(), (std::vector<float>{0, 0, 0}));
    EXPECT_TRUE(ChestChain::Shown(chain.panel->claimExtraKeysBtn.get()));
    EXPECT_FALSE(ChestChain::Shown(chain.panel->refuseBtn.get()));
    chain.Press(1);  // no tries left: ignored
    EXPECT_FALSE(chain.panel->Chests()[1]->isOpen());
    EXPECT_EQ(chain.panel->AlreadyTried(), 3);
    // The refusal is due 2 s after the offer, so it must be missing at 1.9 s and present at 2.1 s.
    chain.RunSeconds(1.9f);
    EXPECT_FALSE(ChestChain::Shown(chain.panel->refuseBtn.get()));
    chain.RunSeconds(0.2f);
    ASSERT_TRUE(ChestChain::Shown(chain.panel->refuseBtn.get()));

    chain.panel->refuseBtn->onClick().Invoke();
    chain.panel->refuseBtn->onClick().Invoke();
    EXPECT_TRUE(ChestChain::Shown(chain.after)) << "refusing leaves the chests";
    // After is the last panel, so a second step would have run off the end of the chain and raised
    // this count.
    EXPECT_EQ(chain.ended, 0) << "one refusal moved the chain twice";
}

// Both halves use up the first three keys and claim more. The ad policy decides whether the video
// ends with a reward.
TEST(ChestPanel, AWatchedVideoGivesThreeMoreKeysAndAClosedOneOffersAgain) {
    {
        ChestChain chain({3, 0}, 9, EAdsPolicy::Watch);
        chain.Start();
        for (int i = 0; i < 3; ++i) chain.Press(i);
        chain.panel->claimExtraKeysBtn->onClick().Invoke();
        chain.RunSeconds(7.0f);  // the simulated video is watched to its end
        EXPECT_EQ(chain.panel->NumberOfTries(), 3);
        EXPECT_EQ(chain.Fills(), (std::vector<float>{1, 1, 1}));
        EXPECT_FALSE(ChestChain::Shown(chain.panel->claimExtraKeysBtn.get()));
        // More than 2 s have passed since the offer, so this also shows that accepting it cancels
        // the delayed refusal.
        EXPECT_FALSE(ChestChain::Shown(chain.panel->refuseBtn.get()));
        EXPECT_TRUE(chain.game->AdsInfo.RewardWatched);
    }
    ChestChain chain({3, 0}, 9, EAdsPolicy::Close);
    chain.Start();
    for (int i = 0; i < 3; ++i) chain.Press(i);
    chain.panel->claimExtraKeysBtn->onClick().Invoke();
    // The button disappears on the press itself and returns only when the video ended without a
    // reward.
    EXPECT_FALSE(ChestChain::Shown(chain.panel->claimExtraKeysBtn.get())) << "asked twice";
    chain.RunSeconds(1.5f);  // closed after a second
    EXPECT_EQ(chain.panel->NumberOfTries(), 0);
    EXPECT_TRUE(ChestChain::Shown(chain.panel->claimExtraKeysBtn.get()));
    EXPECT_FALSE(ChestChain::Shown(chain.panel->refuseBtn.get()));
    // The 2 s delay starts afresh with the renewed offer. The video closes about 1 s after the
    // claim, so the refusal is still hidden at 1.5 s and visible by 3.5 s.
    chain.RunSeconds(2.0f);
    EXPECT_TRUE(ChestChain::Shown(chain.panel->refuseBtn.get()));
    EXPECT_FALSE(chain.game->AdsInfo.RewardWatched);
}

// The next button depends on the closed chests, not on the keys. Five keys on four chests leave
// one try over, and the panel must still finish without offering more.
TEST(ChestPanel, NoClosedChestLeftShowsNextWhateverKeysRemain) {
    struct Case {
        int banked, chests, triesLeft;
    };
    for (const Case c : {Case{3, 3, 0}, Case{5, 4, 1}}) {
        SCOPED_TRACE(c.chests);
        ChestChain chain({c.banked, 0}, c.chests);
        chain.Start();
        for (int i = 0; i < c.chests; ++i) chain.Press(i);
        EXPECT_EQ(chain.OpenCount(), c.chests);
        EXPECT_EQ(chain.panel->NumberOfTries(), c.triesLeft);
        ASSERT_TRUE(ChestChain::Shown(chain.panel->NextBtn.get()));
        EXPECT_FALSE(ChestChain::Shown(chain.panel->claimExtraKeysBtn.get()));
        // Waits past the 2 s delay, so a refusal still scheduled from the last press would be
        // visible by now.
        chain.RunSeconds(2.5f);
        EXPECT_FALSE(ChestChain::Shown(chain.panel->refuseBtn.get()));
        chain.panel->NextBtn->onClick().Invoke();
        EXPECT_TRUE(ChestChain::Shown(chain.after));
        EXPECT_FALSE(ChestChain::Shown(chain.panel->NextBtn.get())) << "could be pressed twice";
    }
}

// Each case names the field the loader has to blame, so a grid refused for a different reason
// fails the test as well.
TEST(ChestPanelData, TheShippedGridLoadsAndAGridTheKeysCannotOpenIsRefused) {
    const Velkor::ChestPanelData shipped = Velkor::ChestPanelData::Load(GAME_ASSETS_DIR);
    EXPECT_EQ(shipped.chests, 9);
    EXPECT_EQ(shipped.keySlots, 3);
    struct Case {
        const char* fields;
        const char* badField;  // empty: accepted
    };
    // Some limits follow from the play. Six keys do not fit three slots. With coins from 50, a
    // precision of 60 would round a draw of 50 down to 0. The range [50, 50] is empty, as its
    // upper end is not drawn.
    for (const Case c : {Case{R"("chests": 9, "keyForChest": 3)", ""},
                         Case{R"("chests": 7, "keyForChest": 2)", ""},
                         Case{R"("chests": 8, "keyForChest": 3)", "chests"},
                         Case{R"("chests": 2, "keyForChest": 3)", "chests"},
                         Case{R"("chests": 9, "keyForChest": 6, "keySlots": 3)", "keySlots"},
                         Case{R"("chests": 9, "keyForChest": 3, "percision": 60)", "percision"},
                         Case{R"("chests": 9, "keyForChest": 3, "coins": [50, 50])", "coins"},
                         Case{R"("chests": 9, "keyForChest": 3, "prizeCoins": 0)", "prizeCoins"}}) {
        SCOPED_TRACE(c.fields);
        std::string text = std::string("{") + c.fields;
        for (const char* field :
             {R"("columns": 3)", R"("keySlots": 6)", R"("fillAmmountDuration": 0.3)",
              R"("fillAmmountPause": 0.2)", R"("skinsPerGrid": 1)", R"("coins": [50, 400])",
              R"("percision": 50)"}) {
            // The name keeps its quotation marks, so a field counts as present only when its whole
            // name matches. A case's own value thus stays, and the missing fields get valid
            // defaults. prizeCoins is not among these, yet the first two cases must load without
            // it.
            const std::string name = std::string(field).substr(0, std::string(field).find(':'));
            if (text.find(name) == std::string::npos) text += std::string(", ") + field;
        }
        text += "}";
        try {
            (void)Velkor::ChestPanelData::Parse(text);
            // Reached only when parsing succeeded, so it fails for a case that names a bad field.
            // A refusal jumps to the handler instead.
            EXPECT_STREQ(c.badField, "") << "accepted";
        } catch (const Velkor::AssetError& error) {
            EXPECT_EQ(error.File(), Velkor::ChestPanelData::kFile);
            EXPECT_EQ(error.Field(), c.badField) << error.Problem();
        }
    }
}

// Regression: the prize was always dealt to the first chest, the top left of the grid.
TEST(ChestPanel, ThePrizeChestIsDrawnFromTheSeedAnywhereInTheGrid) {
    // Collects the distinct places of the prize over twelve seeds.
    std::set<int> places;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ChestChain chain({3, 0});
        // The seed is set after the chain is built and just before Start(), so random numbers
        // drawn during construction cannot shift the deal.
        engine::Random::InitState(seed);
        chain.Start();
        const int prize = PrizeChest(chain);
        ASSERT_GE(prize, 0);
        ASSERT_LT(prize, 9);
        places.insert(prize);
        // Building the second chain removes the first one's listeners, so the first is not used
        // again after this point.
        ChestChain again({3, 0});
        engine::Random::InitState(seed);
        again.Start();
        EXPECT_EQ(PrizeChest(again), prize) << "the same seed deals the same grid";
    }
    // A loose bound: the draws may repeat places, but a prize tied to one spot would give a count
    // of 1.
    EXPECT_GE(places.size(), 4u) << "twelve seeds put the prize in only " << places.size()
                                 << " places";
}

}  // namespace

/*
 * Drives Bootstrap through whole start-ups and checks which systems run, in what order and with
 * which injected objects. Each test hands LoadScene a builder that adds setup objects and a
 * start-up order, and the first e.Frame() afterwards runs that start-up, so its results and its
 * ConfigurationError appear there and not at LoadScene. Probes record their steps; Trace gives
 * them with the frame number, Steps without. Current state, last state, systems and the injection
 * list are reached through Bootstrap's static members, while the saved record is read back from
 * Prefs under saveKey.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FrameworkKit.h"
#include "game/framework/SaveExtension.h"

namespace {

using kit::AddProbe;
using kit::AddSetuper;
using kit::Steps;
using testing::ElementsAre;
using testing::IsEmpty;
using Velkor::Bootstrap;
using Velkor::EGamestate;

class BootstrapTest : public testing::Test {
protected:
    engine::Engine e;
};

TEST_F(BootstrapTest, FirstUpdatesComeTheFrameAfterEntryWithEveryInitDone) {
    kit::LoadScene(e, [] {
        auto& game = AddSetuper(EGamestate::Game, {});
        AddProbe<1>(game.transform(), "A");
        AddProbe<2>(game.transform(), "B");
        kit::AddStartUp({EGamestate::Game});
    });
    // Two frames are needed: the first yields just the two Inits, the second the first physics
    // step and update. Both Fixed steps precede both Updates, and within each pair the order is
    // the one in which the probes were added.
    e.Frame();
    e.Frame();
    // Frame 1: start steps, entry; its physics step and update see empty lists.
    EXPECT_THAT(kit::Trace(), ElementsAre("A.Init@1", "B.Init@1", "A.Fixed@2", "B.Fixed@2",
                                          "A.Update@2", "B.Update@2"));
}

TEST_F(BootstrapTest, StartUpOrderEntersEachStateInTurnWithoutRaisingTheChangeEvent) {
    kit::StartUp startUp;
    kit::LoadScene(e, [&] {
        auto& a = AddSetuper(EGamestate::Loading, {EGamestate::Menu});
        // The third argument makes a state dispose its systems when it is left. Menu has it, so
        // B.Dispose is expected before C.Init; Loading does not, so A is left without a Dispose
        // step.
        auto& b = AddSetuper(EGamestate::Menu, {EGamestate::Game}, true);
        auto& c = AddSetuper(EGamestate::Game, {});
        AddProbe<1>(a.transform(), "A");
        AddProbe<2>(b.transform(), "B");
        AddProbe<3>(c.transform(), "C");
        startUp = kit::AddStartUp({EGamestate::Loading, EGamestate::Menu, EGamestate::Game});
    });
    // Seeds the last state with one outside the start-up order, so that a start-up which recorded
    // Loading or Menu there would show.
    Bootstrap::lastState = EGamestate::Shop;
    int changeEvents = 0;
    e.Frame();
    Bootstrap::OnStateChangedEvent.Add([&](EGamestate) { ++changeEvents; });
    EXPECT_THAT(Steps(), ElementsAre("A.Init", "B.Init", "B.Dispose", "C.Init"));
    EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Game);
    EXPECT_EQ(Bootstrap::GetLastGamestate(), EGamestate::Shop) << "start-up does not record it";
    e.Frame();
    EXPECT_THAT(Steps("Update"), ElementsAre("C.Update"));
    EXPECT_EQ(changeEvents, 0);
}

TEST_F(BootstrapTest, ASystemClassUnderTwoSetupObjectsStopsStartUp) {
    kit::LoadScene(e, [] {
        AddProbe<1>(AddSetuper(EGamestate::Menu, {}).transform(), "A");
        // Only Menu is in the start-up order, yet a second Probe<1> under Game must fail. The
        // class is the key across all setup objects, whether or not their states are entered.
        AddProbe<1>(AddSetuper(EGamestate::Game, {}).transform(), "A again");
        kit::AddStartUp({EGamestate::Menu});
    });
    try {
        e.Frame();
        ADD_FAILURE() << "start-up went on";
    } catch (const Velkor::ConfigurationError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Duplicate key 'kit::Probe<1>'"));
    }
}

// The state table's order rules: a state whose systems break one does not start, and the message
// names both systems and the state.
TEST_F(BootstrapTest, AnOrderRuleTheStateBreaksStopsStartUpNamingBothSystems) {
    struct Case {
        bool swapped;       // the later system added first
        bool earlierOff;    // the earlier system switched off
        const char* error;  // empty: start-up goes on
    };
    const Case cases[] = {
        {false, false, ""},
        {true, false,
         "kit::Probe<2> must run after kit::Probe<1>, which runs after it in state Game."},
        {false, true,
         "kit::Probe<2> must run after kit::Probe<1>, which is missing in state Game."},
    };
    for (const Case& c : cases) {
        kit::LoadScene(e, [&] {
            auto& game = AddSetuper(EGamestate::Game, {});
            if (c.swapped) AddProbe<2>(game.transform(), "B");
            AddProbe<1>(game.transform(), "A")->gameObject()->SetActive(!c.earlierOff);
            if (!c.swapped) AddProbe<2>(game.transform(), "B");
            // The first type of a rule is the one that must run later. With swapped set, B is
            // added before A, so Probe<2> would run ahead of Probe<1> and the rule breaks; with
            // earlierOff set, Probe<1> is inactive and counts as missing.
            game.orderRules.push_back({typeid(kit::Probe<2>), typeid(kit::Probe<1>)});
            kit::AddStartUp({EGamestate::Game});
        });
        // Stays empty when the frame does not throw, which is what the first case expects.
        std::string error;
        try {
            e.Frame();
        } catch (const Velkor::ConfigurationError& thrown) {
            error = thrown.what();
        }
        EXPECT_EQ(error, c.error) << "swapped " << c.swapped << ", earlier off " << c.earlierOff;
    }
}

TEST_F(BootstrapTest, UnknownSubstateOrFirstStateStopsStartUp) {
    kit::LoadScene(e, [] {
        auto& menu = AddSetuper(EGamestate::Menu, {});
        menu.useAdditionalStates = true;
        // The scene has no setup object for Pause, so Menu names a substate that cannot be found.
        menu.additionalStatesInTheEnd = {EGamestate::Pause};
        kit::AddStartUp({EGamestate::Menu});
    });
    EXPECT_THROW(e.Frame(), Velkor::ConfigurationError);
    kit::LoadScene(e, [] {
        AddSetuper(EGamestate::Menu, {});
        // Here the start-up order itself is at fault: it begins with Game, and Menu has the only
        // setup object.
        kit::AddStartUp({EGamestate::Game});
    });
    EXPECT_THROW(e.Frame(), Velkor::ConfigurationError);
}

TEST_F(BootstrapTest, OnlyActiveDirectChildrenCarrySystems) {
    kit::LoadScene(e, [] {
        auto& menu = AddSetuper(EGamestate::Menu, {});
        AddProbe<1>(menu.transform(), "Child");
        AddProbe<2>(menu.transform(), "Off")->gameObject()->SetActive(false);
        auto* child = AddProbe<3>(menu.transform(), "Parent");
        // Hangs below Probe<3>'s object and not directly below the setup object, so it is neither
        // initialised nor registered, although it is active.
        AddProbe<4>(child->transform(), "Grandchild");
        kit::AddStartUp({EGamestate::Menu});
    });
    e.Frame();
    EXPECT_THAT(Steps("Init"), ElementsAre("Child.Init", "Parent.Init"));
    EXPECT_NE(Bootstrap::GetSystem<kit::Probe<1>>(), nullptr);
    EXPECT_THROW(Bootstrap::GetSystem<kit::Probe<2>>(), Velkor::ConfigurationError);
    EXPECT_THROW(Bootstrap::GetSystem<kit::Probe<4>>(), Velkor::ConfigurationError);
    EXPECT_EQ(Bootstrap::TryGetSystem<kit::Probe<1>>(), Bootstrap::GetSystem<kit::Probe<1>>());
    EXPECT_EQ(Bootstrap::TryGetSystem<kit::Probe<2>>(), nullptr) << "an optional one: no throw";
    EXPECT_THROW(Bootstrap::GetSystem<Velkor::GameSystem>(), Velkor::ConfigurationError)
        << "looked up by the exact class only";
}

// A change request: the installer's handler runs first, so later handlers see the new state;
// a refused one logs, enters the current state again and still reaches every handler.
TEST_F(BootstrapTest, StateChangesAndRefusals) {
    kit::LoadScene(e, [] {
        auto& menu = AddSetuper(EGamestate::Menu, {EGamestate::Game}, true);
        auto& game = AddSetuper(EGamestate::Game, {});
        AddProbe<1>(menu.transform(), "M");
        AddProbe<2>(game.transform(), "G");
        kit::AddStartUp({EGamestate::Menu});
    });
    e.Frame();
    std::vector<std::string> seen;
    Bootstrap::OnStateChangedEvent.Add([&](EGamestate requested) {
        seen.push_back(Velkor::ToString(requested) + " now " +
                       Velkor::ToString(Bootstrap::GetCurrentGamestate()) + " last " +
                       Velkor::ToString(Bootstrap::GetLastGamestate()));
    });
    engine::LogCapture log;
    // Menu allows Game alone, so Shop is turned down.
    Bootstrap::ChangeGameState(EGamestate::Shop);  // refused: Menu is entered again
    Bootstrap::ChangeGameState(EGamestate::Game);
    Bootstrap::ChangeGameState(EGamestate::Menu);  // Game allows nothing
    EXPECT_THAT(log.Texts(engine::LogLevel::Error),
                ElementsAre("Not allowed transition from Menu to Shop!",
                            "Not allowed transition from Game to Menu!"));
    // Handlers receive the requested state even when it is refused. After a refusal the current
    // and last states are equal, because the state was entered again from itself: Menu and Menu
    // for Shop, Game and Game for the final request.
    EXPECT_THAT(seen, ElementsAre("Shop now Menu last Menu", "Game now Game last Menu",
                                  "Menu now Game last Game"));
    // Entering Menu again disposes and initialises M, since Menu was set up to dispose. Entering
    // Game again adds no step, since Game was not, so G.Init appears once.
    EXPECT_THAT(Steps(), ElementsAre("M.Init", "M.Dispose", "M.Init", "M.Dispose", "G.Init"));
}

TEST_F(BootstrapTest, AChangeFromInsideOnInitRunsNestedAndTheOuterEntryCompletes) {
    kit::LoadScene(e, [] {
        auto& menu = AddSetuper(EGamestate::Menu, {EGamestate::Drawing});
        auto& drawing = AddSetuper(EGamestate::Drawing, {});
        auto* first = AddProbe<1>(menu.transform(), "M1");
        AddProbe<2>(menu.transform(), "M2");
        AddProbe<3>(drawing.transform(), "D");
        // Requests the change while Menu's entry is still going through its systems, with M2 not
        // yet initialised.
        first->onInit = [] { Bootstrap::ChangeGameState(EGamestate::Drawing); };
        kit::AddStartUp({EGamestate::Menu});
    });
    e.Frame();
    // Drawing is entered completely inside M1's OnInit, then Menu's entry resumes with M2.
    // Finishing the outer entry must not put Menu back as the current state.
    EXPECT_THAT(Steps(), ElementsAre("M1.Init", "D.Init", "M2.Init"));
    EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Drawing);
    e.Frame();
    // M2 was initialised last but gets no update: the systems updated are those of Drawing, the
    // state the nested change left current.
    EXPECT_THAT(Steps("Update"), ElementsAre("D.Update"));
}

// A slot of a base type declared by a system, and the last-match rule.
struct Tuning : Velkor::IInjectable {
    explicit Tuning(int v) : value(v) {}
    int value;
};
// Being a Tuning as well, it fits both of TunedSystem's slots, whereas a plain Tuning fits just
// the first.
struct BattleTuning : Tuning {
    using Tuning::Tuning;
};
class TunedSystem : public Velkor::GameSystem {
public:
    std::shared_ptr<Tuning> tuning;
    std::shared_ptr<BattleTuning> battle;

protected:
    void DeclareSlots(Velkor::InjectionSlots& slots) override {
        slots.Add(tuning);
        slots.Add(battle);
    }
};

TEST_F(BootstrapTest, DeclaredSlotsGetTheLastMatchingObject) {
    TunedSystem* system = nullptr;
    kit::LoadScene(e, [&] {
        auto& menu = AddSetuper(EGamestate::Menu, {});
        system =
            engine::GameObject::Create("Tuned", &menu.transform())->AddComponent<TunedSystem>();
        auto startUp = kit::AddStartUp({EGamestate::Menu});
        // The order matters. The Tuning slot matches both objects and takes the later, 2; the
        // BattleTuning slot matches only the first, 1. Listed the other way round, both slots
        // would end up with 1.
        startUp.injections->additionalInjections = {std::make_shared<BattleTuning>(1),
                                                    std::make_shared<Tuning>(2)};
    });
    e.Frame();
    ASSERT_TRUE(system->tuning && system->battle);
    EXPECT_EQ(system->tuning->value, 2);
    EXPECT_EQ(system->battle->value, 1);
}

TEST_F(BootstrapTest, RestartHandsEverySystemTheNewRecordsLoadedFromTheLastSave) {
    kit::Probe<1>* probe = nullptr;
    kit::LoadScene(e, [&] {
        auto& game = AddSetuper(EGamestate::Game, {});
        // Assigned inside the builder through a reference capture, so building the scene again
        // points probe at the new system.
        probe = AddProbe<1>(game.transform(), "G");
        kit::AddStartUp({EGamestate::Game});
    });
    e.Frame();
    // Kept across the restart to compare with the new load's records.
    auto oldPlayer = probe->Player();
    auto oldGame = probe->Game();
    ASSERT_TRUE(oldPlayer && oldGame && probe->Config());
    // The level count belongs to the player record and must survive through the save; the two game
    // record flags below must be back to false after the restart.
    oldPlayer->completedLevelCount = 4;
    oldGame->win = true;
    oldGame->AdsInfo.RewardWatched = true;

    Bootstrap::GameRestart(0);
    // Dispose and the save happen within GameRestart itself, before another frame runs; the scene
    // load comes later.
    EXPECT_THAT(Steps(), ElementsAre("G.Init", "G.Dispose"));
    EXPECT_THAT(engine::Prefs::GetString("saveKey"),
                testing::HasSubstr("\"completedLevelCount\":4"));
    e.Frame();  // the load happens at the end of this frame
    e.Frame();  // the new load starts
    ASSERT_NE(probe->Player(), nullptr);
    EXPECT_NE(probe->Player(), oldPlayer);
    EXPECT_NE(probe->Game(), oldGame);
    EXPECT_EQ(probe->Player()->completedLevelCount, 4);
    EXPECT_FALSE(probe->Game()->win);
    EXPECT_FALSE(probe->Game()->AdsInfo.RewardWatched);
    // Since old records stay listed, finding a PlayerData here does not mean it is the current
    // one; CurrentRecord has to pick the new load's.
    const auto& items = Bootstrap::itemsToInject;
    EXPECT_NE(std::find(items.begin(), items.end(), oldPlayer), items.end())
        << "the earlier load's objects stay in the list";
    EXPECT_EQ(Bootstrap::CurrentRecord<Velkor::PlayerData>(), probe->Player())
        << "the current record is the new load's";
    EXPECT_EQ(Bootstrap::CurrentRecord<Velkor::GameData>(), probe->Game());
}

TEST_F(BootstrapTest, SaveGameWritesThePlayerRecord) {
    kit::StartUp startUp;
    kit::LoadScene(e, [&] {
        AddSetuper(EGamestate::Menu, {});
        startUp = kit::AddStartUp({EGamestate::Menu});
    });
    e.Frame();
    EXPECT_FALSE(engine::Prefs::HasKey("saveKey")) << "no save before a request";
    startUp.player->data->useHaptic = false;
    Bootstrap::SaveGame();
    // Checks the start of the text alone, which fixes useHaptic as the first field and leaves the
    // fields after it free to change.
    EXPECT_THAT(engine::Prefs::GetString("saveKey"), testing::StartsWith("{\"useHaptic\":false,"));
}

}  // namespace

/*
 * Loads a small scene with three states and checks what the element system does with the coin
 * counter, the restart button and the key counter. SetUp saves a balance, hands the kit a function
 * that builds the scene, and runs the frame in which the drawing state is entered. Tests then
 * change the state, the money or the hide flag and read the objects' own active flags. The
 * building function runs again when the level restarts, so the fixture's references afterwards
 * point into the new scene.
 */
#include "ScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/UIElementSystem.h"
#include "tests/framework/FrameworkKit.h"

namespace {

using Velkor::Bootstrap;
using Velkor::EGamestate;
using Velkor::UIElementSystem;

// The drawing state with the element system among its systems, the coin counter, the restart
// button (in its holder) and the key counter on a canvas, and a saved balance of 1250 coins.
class UIElementSystemTest : public ScreensFixture {
protected:
    void SetUp() override {
        // Saved before the scene is loaded, so that the player record is read with 1250 coins
        // already in it.
        engine::Prefs::SetString("saveKey", R"({"Currencies":{"_money":1250}})");
        // Everything the tests read later is assigned inside this function, not after it: a
        // restart destroys the old objects, and the second run renews the members.
        kit::LoadScene(engine, [this] {
            engine::Transform* root = &MakeCanvas()->transform();
            // The amount is a child of the coin image, so hiding the image hides the number with
            // it.
            auto* coins = Rect(root, {0, 1}, {0, 1}, {20, -20}, {300, 100}, "Coins");
            auto* amount =
                Rect(&coins->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100}, "Amount");
            auto* holder = Rect(root, {1, 1}, {1, 1}, {-20, -20}, {120, 120}, "RestartHolder");
            auto* restart = Rect(&holder->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                 {120, 120}, "Restart");
            // Gives the button an area the pointer can hit, needed by the test that presses it.
            restart->gameObject()->AddComponent<engine::ui::Image>();
            auto* keys = Rect(root, {0.5f, 1}, {0.5f, 1}, {0, -20}, {200, 80}, "Keys");

            // The set beside each state holds the states that can follow it. Game and Result both
            // lead back only to Drawing, so a test goes from one to the other through Drawing.
            auto& drawing =
                kit::AddSetuper(EGamestate::Drawing, {EGamestate::Game, EGamestate::Result});
            kit::AddSetuper(EGamestate::Game, {EGamestate::Drawing});
            kit::AddSetuper(EGamestate::Result, {EGamestate::Drawing});
            system = engine::GameObject::Create("UIElementSystem", &drawing.transform())
                         ->AddComponent<UIElementSystem>();
            system->SetMoneyCountImage(coins->gameObject()->AddComponent<engine::ui::Image>());
            system->SetMoneyCountText(amount->gameObject()->AddComponent<engine::ui::Text>());
            system->SetRestartButton(restart->gameObject()->AddComponent<engine::ui::Button>());
            system->SetRestartButtonParent(&holder->transform());
            system->SetKeyCounterParent(&keys->transform());
            // The three lists differ on purpose: coins, restart and keys come out as on, on, off
            // in Drawing, as on, off, on in Result and as all off in Game, so a mixed-up list
            // shows.
            system->statesForMoney = {EGamestate::Drawing, EGamestate::Result};
            system->statesForRestat = {EGamestate::Drawing};
            system->statesForKeyCounter = {EGamestate::Result};
            startUp = kit::AddStartUp({EGamestate::Drawing});
            coinsObject = coins->gameObject();
            restartObject = restart->gameObject();
            keysObject = keys->gameObject();
            text = amount->gameObject()->GetComponent<engine::ui::Text>();
        });
        engine.Frame();  // start-up: the drawing state is entered
    }
    // Prefs are reached through static calls and not through the engine, so the saved balance is
    // removed here to keep it from the next test.
    void TearDown() override { engine::Prefs::DeleteKey("saveKey"); }

    // Coins, restart button, key counter, in that order. ActiveSelf ignores parents, so hiding the
    // restart holder does not change the second value.
    std::array<bool, 3> Shown() const {
        return {coinsObject->ActiveSelf(), restartObject->ActiveSelf(), keysObject->ActiveSelf()};
    }

    UIElementSystem* system = nullptr;
    kit::StartUp startUp;
    engine::Ref<engine::GameObject> coinsObject, restartObject, keysObject;
    engine::Ref<engine::ui::Text> text;
};

TEST_F(UIElementSystemTest, TheCounterShowsTheSavedBalanceAtOnceAndFollowsEveryChange) {
    EXPECT_EQ(text->GetText(), "1250") << "before any coin is earned";
    EXPECT_EQ(Shown(), (std::array<bool, 3>{true, true, true})) << "scene state until a change";
    // No frame is run between the change and the check: the text is updated by the change itself,
    // not by polling.
    startUp.player->data->Currencies.SetMoney(1300);
    EXPECT_EQ(text->GetText(), "1300");
}

TEST_F(UIElementSystemTest, EachElementIsShownExactlyInTheStatesThatListIt) {
    // The move to Result comes first because entering the start state leaves the elements as the
    // scene made them, with the keys visible although Drawing does not list them.
    Bootstrap::ChangeGameState(EGamestate::Result);
    EXPECT_EQ(Shown(), (std::array<bool, 3>{true, false, true}));
    Bootstrap::ChangeGameState(EGamestate::Drawing);
    EXPECT_EQ(Shown(), (std::array<bool, 3>{true, true, false}));
    Bootstrap::ChangeGameState(EGamestate::Game);  // listed nowhere
    EXPECT_EQ(Shown(), (std::array<bool, 3>{false, false, false}));
}

TEST_F(UIElementSystemTest, TheShopHidesTheRestartHolderAndAPressRestartsTheLevel) {
    // Hiding for the shop acts on the holder, while the states act on the button inside it, so
    // neither setting overwrites the other.
    engine::GameObject* holder = restartObject->transform().Parent()->gameObject();
    system->SetHide(true);
    EXPECT_FALSE(holder->ActiveSelf());
    system->SetHide(false);
    EXPECT_TRUE(holder->ActiveSelf());

    // A copy of the old reference, since the reload assigns a new object to coinsObject.
    const engine::Ref<engine::GameObject> before = coinsObject;
    // The holder is 120 wide and sits 20 in from the top right corner, so its centre, and the
    // button's, is (1000, 1840). The holder must be visible again by now or the press would miss.
    Click({1080 - 80, 1920 - 80});
    engine.Frame();  // the new load starts
    EXPECT_FALSE(before) << "the scene was loaded anew";
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), "1250") << "the new counter shows the saved balance";
    EXPECT_EQ(Velkor::Bootstrap::GetCurrentGamestate(), EGamestate::Drawing);
}

}  // namespace

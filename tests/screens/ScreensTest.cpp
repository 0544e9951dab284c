/*
 * Checks four screen pieces one by one: a scaler for wide screens, the win and lose panels, a
 * joystick and a confirm dialog. Each test builds just the objects its piece needs on the shared
 * fixture, sets the component's references by hand and then reads back scales, active flags or
 * input values. Where time or touch matters, the fixture's pointer steps and RunSeconds advance
 * the engine, so the frames spent on a click also count towards a running animation.
 */
#include "ScreensFixture.h"
#include "engine/ui/Button.h"
#include "game/framework/FixedJoystick.h"
#include "game/framework/ResultUIScreen.h"
#include "game/framework/UIScaleMathWideScreen.h"
#include "game/shop/ConfirmPanel.h"

namespace {

using engine::ui::Button;
using engine::ui::Image;

TEST_F(ScreensFixture, WideScreenScaleShrinksOnlyScreensShorterThanTheTargetRatio) {
    struct Case {
        int width, height;
        float scale;
    };
    // The size is set before the scaler is created, since the scaler looks at it once. The
    // expected 0.925 is not the ratio of the two heights, which would be about 0.941.
    for (const Case c : {Case{1080, 2040, 1.0f}, Case{1080, 1920, 0.925f}}) {
        ui.SetScreenSize(c.width, c.height);
        auto* scaler =
            engine::GameObject::Create("Panel")->AddComponent<Velkor::UIScaleMathWideScreen>();
        engine.Frame();
        EXPECT_EQ(scaler->transform().LocalScale(), glm::vec3(c.scale))
            << c.width << "x" << c.height;
        // Going to the taller screen must not bring the scale back to 1. Only the 1920 case can
        // show this, as the other one already has that size.
        ui.SetScreenSize(1080, 2040);
        engine.Frame();
        EXPECT_EQ(scaler->transform().LocalScale(), glm::vec3(c.scale)) << "checked once";
    }
}

TEST_F(ScreensFixture, ResultScreenShowsOneOfItsPanelsOrNeither) {
    auto* screen = engine::GameObject::Create("Result")->AddComponent<Velkor::ResultUIScreen>();
    screen->winPanel = engine::GameObject::Create("Win", &screen->transform());
    screen->losePanel = engine::GameObject::Create("Lose", &screen->transform());
    // Reads win first, lose second, and takes each panel's own flag, so the state of the parent
    // screen does not matter.
    auto shown = [&] {
        return std::pair(screen->winPanel->ActiveSelf(), screen->losePanel->ActiveSelf());
    };
    // Both panels start out active, so the first call has to hide one as well as show the other.
    screen->ShowLosePanel();
    EXPECT_EQ(shown(), std::pair(false, true));
    screen->ShowWinPanel();
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_EQ(screen->WinPanel(), screen->winPanel.get());
    screen->HideBothPanels();
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(ScreensFixture, JoystickReadsTheFingerInsideItsRingAndCentresOnRelease) {
    engine::Transform* root = &MakeCanvas()->transform();
    auto* ring = Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}, "Ring");
    ring->gameObject()->AddComponent<Image>();
    auto* knob = Rect(&ring->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 150}, "Knob");
    auto* stick = ring->gameObject()->AddComponent<Velkor::FixedJoystick>();
    stick->SetHandle(knob);

    // The ring is centred on (540, 960) with a radius of 200, so a finger 100 to the right reads
    // 100 / 200 = 0.5.
    Press({540 + 100, 960});
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
    MoveTo({540, 960 - 600});  // far below the ring: clamped to its edge
    EXPECT_NEAR(stick->Horizontal(), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(stick->Vertical(), -1.0f);
    // The knob is clamped like the value: it stops 200 below the centre although the finger is 600
    // below it.
    EXPECT_NEAR(knob->AnchoredPosition().y, -200.0f, 1e-3f);
    Release({540, 960 - 600});
    EXPECT_EQ(stick->Direction(), glm::vec2(0.0f));
    EXPECT_EQ(knob->AnchoredPosition(), glm::vec2(0.0f));
}

// The dialog pops up over showTime twice; only then do its buttons answer, once, and close it.
TEST_F(ScreensFixture, ConfirmDialogAnswersOnlyOnceFullyOpenThenCloses) {
    engine::Transform* root = &MakeCanvas()->transform();
    auto* dialog = Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 600}, "Dialog");
    auto* window =
        Rect(&dialog->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 600}, "Window");
    auto* agree =
        Rect(&window->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {300, 120}, "Yes");
    auto* decline =
        Rect(&window->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {300, 120}, "No");
    agree->gameObject()->AddComponent<Image>();
    decline->gameObject()->AddComponent<Image>();
    // The dialog stays off until its buttons, window and times are set, because its set-up on
    // activation claims Instance and hides the window.
    dialog->gameObject()->SetActive(false);
    auto* panel = dialog->gameObject()->AddComponent<Velkor::ConfirmPanel>();
    panel->agreeBtn = agree->gameObject()->AddComponent<Button>();
    panel->declineBtn = decline->gameObject()->AddComponent<Button>();
    // The panel switches the child window on and off rather than its own object, which stays
    // active and carries the scale.
    panel->turnMeOnOff = window->gameObject();
    panel->showTime = 0.2f;
    panel->hideTime = 0.1f;
    dialog->gameObject()->SetActive(true);
    ASSERT_EQ(Velkor::ConfirmPanel::Instance.get(), panel);
    EXPECT_FALSE(window->gameObject()->ActiveSelf());

    // A second panel finds Instance taken and its object is removed. The check goes through a Ref
    // taken beforehand, which turns false once the object is gone; the plain pointer would not
    // tell.
    auto* second = engine::GameObject::Create("Second")->AddComponent<Velkor::ConfirmPanel>();
    engine::Ref<engine::GameObject> secondObject = second->gameObject();
    engine.Frame();
    EXPECT_FALSE(secondObject) << "one dialog only";

    int agreed = 0, declined = 0;
    panel->Show([&] { ++agreed; }, [&] { ++declined; });
    // Show turns the window on at once but at scale zero; the growth needs frames.
    EXPECT_TRUE(window->gameObject()->ActiveSelf());
    EXPECT_EQ(dialog->transform().LocalScale(), glm::vec3(0.0f));
    // Runs 13 frames, a little over 0.2 s, which is enough for full size but only the first of the
    // two periods. The click after it adds two frames, about 0.25 s in all, still short of 0.4 s.
    RunSeconds(0.2f);
    EXPECT_EQ(dialog->transform().LocalScale(), glm::vec3(1.0f));
    Click({540 - 200, 960});
    EXPECT_EQ(agreed, 0) << "still opening";
    // Another 13 frames bring the total to 28, about 0.47 s, past both periods, so the next click
    // counts.
    RunSeconds(0.2f);
    Click({540 - 200, 960});
    Click({540 + 200, 960});  // the dialog is closing: no more answers
    EXPECT_EQ(agreed, 1);
    EXPECT_EQ(declined, 0);
    // Seven frames, just over the 0.1 s hide time; then the window is off and the scale is back at
    // zero, ready for another Show.
    RunSeconds(0.1f);
    EXPECT_FALSE(window->gameObject()->ActiveSelf());
    EXPECT_EQ(dialog->transform().LocalScale(), glm::vec3(0.0f));
}

}  // namespace

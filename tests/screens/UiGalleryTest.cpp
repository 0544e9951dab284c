/*
 * Brings up the gallery scene on a chosen page, or on a tour that changes pages by itself, and
 * checks the game state, the open screens and the log. Load registers the scene, loads it and lets
 * three frames pass before a test looks. The log capture lives as long as the fixture, so an error
 * from any load in a test is counted.
 */
#include "ScreensFixture.h"
#include "engine/core/Log.h"
#include "game/diagnostics/UiGalleryScene.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/UIManager.h"

namespace {

using Velkor::Bootstrap;
using Velkor::EGalleryPage;
using Velkor::EGamestate;

class UiGalleryTest : public ScreensFixture {
protected:
    // A page holds the gallery there; an empty value starts the tour. Repeated calls use index 0
    // again, so the newest registration has to be the one that loads.
    void Load(std::optional<EGalleryPage> hold) {
        Velkor::RegisterUiGalleryScene(engine.Scenes(), 0, hold);
        engine.LoadSceneNow(0);
        engine.RunFrames(3);
    }
    static bool IsOpen(EGamestate s) {
        return Velkor::UIManager::GetUIScreen(s)->screen->ActiveSelf();
    }
    engine::LogCapture log;
};

TEST_F(UiGalleryTest, EveryPageComesUpWithItsScreenAndNoError) {
    const std::pair<EGalleryPage, EGamestate> pages[] = {
        {EGalleryPage::Drawing, EGamestate::Drawing},
        {EGalleryPage::Game, EGamestate::Game},
        {EGalleryPage::Result, EGamestate::Result},
        {EGalleryPage::Shop, EGamestate::Shop},
        {EGalleryPage::Widgets, EGamestate::Pause}};
    for (const auto& [page, state] : pages) {
        Load(page);
        EXPECT_EQ(Bootstrap::GetCurrentGamestate(), state);
        EXPECT_TRUE(IsOpen(state));
        EXPECT_EQ(IsOpen(EGamestate::Menu), state == EGamestate::Drawing)
            << "the menu is drawn over the drawing";
        // A lower bound only: it proves that the page really drew its content without fixing the
        // layout.
        EXPECT_GT(ui.BuildDrawList().quads.size(), 100u);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(UiGalleryTest, TheTourMovesOnAndTheMenusShopButtonOpensTheShop) {
    Load(std::nullopt);
    EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Drawing);
    Click({1080 - 312 - 58, 1920 - 36 - 58});  // the cart next to the settings button
    EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Shop);
    EXPECT_TRUE(IsOpen(EGamestate::Shop));
    // Two seconds at 60 frames per second. Opening the shop by hand does not stop the tour, which
    // has reached the widgets page, shown in the Pause state.
    engine.RunFrames(120);
    EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Pause);
}

}  // namespace

/*
 * Runs the demo scene from its first state to the restart and judges it by the current game state
 * and the captured log lines. The frame counts are tied to the demo's own timing, so changing that
 * timing means changing them too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "game/diagnostics/PipelineDemoScene.h"
#include "game/framework/Bootstrap.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(PipelineDemoScene, RunsEveryStateThenRestartsAsAWonLevel) {
    engine::Engine e;
    engine::LogCapture log;
    Velkor::RegisterPipelineDemoScene(e.Scenes(), 3);
    e.LoadSceneNow(3);
    e.RunFrames(100);
    EXPECT_EQ(Velkor::Bootstrap::GetCurrentGamestate(), Velkor::EGamestate::Result);
    e.RunFrames(30);  // the restart takes effect at the end of frame 121
    EXPECT_EQ(Velkor::Bootstrap::GetCurrentGamestate(), Velkor::EGamestate::Menu);
    const auto lines = log.Texts(engine::LogLevel::Info);
    EXPECT_THAT(lines, Contains(HasSubstr("state change Menu -> Game")));
    EXPECT_THAT(lines, Contains(HasSubstr("Game disposed")));
    // The restart ends frame 121, so the reloaded scene enters Menu in frame 122.
    EXPECT_THAT(lines, Contains(HasSubstr("Menu entered at frame 122 (levels won: 1)")));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace

// The tutorials in the real game scene, stepped with the simulated clock: the drawing
// demonstration and what closes it, the assembly, restart and flight hints with their timing,
// each at most once a level, and the bot going through them on a new player's first level.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Api.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/assembly/ItemDragHandlerComponent.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/framework/AssetError.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameData.h"
#include "game/framework/UIManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/TutorialsData.h"
#include "game/tutorials/AddingDetailsTutorialSystem.h"
#include "game/tutorials/DrawingTutorialSystem.h"
#include "game/tutorials/MovingTutorialSystem.h"
#include "game/tutorials/RestartGameTutorialSystem.h"
#include "game/tutorials/TutorialPointer.h"
#include "tests/GameSceneHarness.h"

namespace {

using namespace Velkor;
using engine::ui::Image;

constexpr float kFrame = 1.0f / 60.0f;

// The game scene of a player who has won `completedLevelCount` levels, with a scripted finger
// (or the bot).
struct TutorialLevel {
    engine::Engine engine;
    engine::LogCapture log;
    std::shared_ptr<engine::ScriptedInputSource> finger =
        std::make_shared<engine::ScriptedInputSource>();
    TutorialsData data = TutorialsData::Load(GAME_ASSETS_DIR);

    explicit TutorialLevel(int completedLevelCount,
                           std::shared_ptr<engine::InputSource> source = nullptr) {
        engine::Prefs::SetString("saveKey", RecordAfterLevels(completedLevelCount));
        // The systems' updates start once the drawing state's first frame has passed.
        BootGameScene(
            engine,
            GameSceneBoot().Finger(source ? std::move(source) : finger).Frames(kSettleFrames));
    }
    static constexpr int kSettleFrames = 3;
    ~TutorialLevel() {
        for (const auto& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    }

    void Run(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }
    // Frames until `done` holds (at most `most` seconds); the seconds that took.
    template <class Done>
    float RunUntil(Done done, float most) {
        int frames = 0;
        while (!done() && static_cast<float>(frames) * kFrame < most) {
            engine.Frame();
            ++frames;
        }
        return static_cast<float>(frames) * kFrame;
    }
    // A tap somewhere over the drawing surface, on the next frame.
    void Tap() {
        const std::uint64_t next = engine::Time::FrameCount() + 1;
        finger->Press(next, {270, 300}).Release(next + 1, {270, 300});
        engine.RunFrames(3);
    }

    static std::shared_ptr<GameData> Game() { return Bootstrap::CurrentRecord<GameData>(); }
    static DrawingUIScreen& Screen() { return *UIManager::GetUIScreen<DrawingUIScreen>(); }
    static Image* Pointer() { return Screen().TutorialPointerImage(); }
    static Image* Hint() { return Screen().TutorialHelperTextImage(); }
    static std::string HintText() {
        auto* label = Hint()->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
        return label ? label->GetText() : "";
    }
    static glm::vec2 PointerAt() { return glm::vec2(Pointer()->transform().Position()); }
};

bool Shown(const Image* image) { return TutorialHint::Shown(image); }

TEST(TutorialsData, ABadFileStopsStartUpNamingTheField) {
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/" + TutorialsData::kFile);
    const std::string shipped((std::istreambuf_iterator<char>(in)), {});
    ASSERT_NO_THROW((void)TutorialsData::Parse(shipped));
    struct Case {
        const char* from;
        const char* to;
        const char* field;
    };
    const Case cases[] = {
        // A curve must be whole segments: anchor, handle, handle, anchor.
        {"[[-2.6, -2.1], [-1.2, -2.6], [1.2, -2.6], [2.6, -2.1]]", "[[0, 0], [1, 1], [2, 2]]",
         "drawing.curves[1].points"},
        {"\"curves\": [", "\"curves\": [], \"old\": [", "drawing.curves"},
        {"\"drawLineTime\": 2.0", "\"drawLineTime\": 0", "drawing.drawLineTime"},
        {"\"timeToMoveToBall\": 0.9", "\"timeToMoveToBall\": -1", "assembly.timeToMoveToBall"},
        {"\"hint\": \"Drag to fly!\"", "\"hint\": \"\"", "flight.hint"},
        {"\"waitAfterInkOut\"", "\"waitAfterInkout\"", "restart.waitAfterInkOut"},
    };
    for (const Case& c : cases) {
        std::string text = shipped;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        try {
            (void)TutorialsData::Parse(text);
            ADD_FAILURE() << "accepted: " << c.to;
        } catch (const AssetError& error) {
            EXPECT_EQ(error.File(), TutorialsData::kFile);
            EXPECT_EQ(error.Field(), c.field) << error.Problem();
        }
    }
}

TEST(TutorialPointer, StaysWholeOnScreenAndGoesToTheFarEdgeForATargetBehindTheCamera) {
    const glm::vec2 size(100, 60), screen(540, 960);
    struct Case {
        glm::vec2 projected;
        bool behind;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {{200, 300}, false, {200, 300}},  // inside: where it aims
        {{-40, 990}, false, {50, 930}},   // past the top-left corner: held in by half its size
        {{600, 10}, false, {490, 30}},    // past the bottom-right corner
        {{100, 300}, true, {490, 300}},   // behind, on the left half: the right edge
        {{400, 300}, true, {50, 300}},    // behind, on the right half: the left edge
        {{270, 300}, true, {50, 300}},    // behind, right on the middle: the left edge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TutorialPointer::Inside(c.projected, c.behind, size, screen), c.expected)
            << c.projected.x << ", " << c.projected.y << (c.behind ? " behind" : "");
    }
}

TEST(DrawingTutorial, DrawsTheCurvesOnlyInTheFirstLevelsAndFollowsTheLineWithTheHand) {
    for (const auto& [won, demonstrated] : {std::pair{0, true}, {2, true}, {3, false}}) {
        SCOPED_TRACE("completedLevelCount " + std::to_string(won));
        TutorialLevel level(won);
        auto* tutorial = Bootstrap::GetSystem<DrawingTutorialSystem>();
        ASSERT_EQ(tutorial->lineRenderers.size(), level.data.curves.size());
        engine::LineRenderer* first = tutorial->lineRenderers.front().get();
        const float fadeIn = level.data.drawing.timeToShowPointer;

        level.Run(fadeIn * 0.5f - TutorialLevel::kSettleFrames * kFrame);
        EXPECT_TRUE(Shown(TutorialLevel::Pointer()));
        EXPECT_LT(TutorialLevel::Pointer()->Color().a, 1.0f);  // still fading in
        EXPECT_TRUE(Shown(TutorialLevel::Hint()));
        EXPECT_EQ(TutorialLevel::HintText(), level.data.drawingHint);

        level.Run(fadeIn);
        EXPECT_EQ(TutorialLevel::Pointer()->Color().a, 1.0f);
        EXPECT_EQ(TutorialLevel::Pointer()->GetSprite(), tutorial->selectSprite);
        EXPECT_EQ(tutorial->Demonstrating(), demonstrated);
        EXPECT_EQ(first->gameObject()->ActiveSelf(), demonstrated);
        if (!demonstrated) continue;

        // One point every drawLineTime / countPoints seconds (0.1 s) from the level's start; each
        // wait may end a frame late.
        auto since = [] { return engine::Time::Seconds(); };
        const float slack = 22.0f * kFrame;
        level.RunUntil([&] { return first->PositionCount() == 11; }, 3.0f);
        EXPECT_NEAR(since(), 1.0f, slack);
        // The line lies half a unit behind its curve, and the fingertip on its tip.
        const glm::vec3 tip = first->GetPosition(10);
        EXPECT_NEAR(tip.z, level.data.curvesZ + 0.5f, 1e-5f);
        EXPECT_EQ(tip, tutorial->LastPointPosition());
        level.engine.Frame();
        const glm::vec3 onScreen = tutorial->camera->WorldToScreenPoint(tip);
        EXPECT_NEAR(glm::distance(TutorialLevel::PointerAt(), glm::vec2(onScreen)), 0.0f, 1.0f);

        // The second curve starts once the first is drawn (its last point one step short of its
        // end); after the last one the lines are drawn again from nothing.
        level.RunUntil([&] { return tutorial->lineRenderers[1]->PositionCount() > 0; }, 3.0f);
        EXPECT_NEAR(since(), 2.0f, 2.0f * slack);
        EXPECT_EQ(first->PositionCount(), 20);
        level.RunUntil([&] { return first->PositionCount() == 1; }, 6.0f);
        EXPECT_NEAR(since(), 2.0f * static_cast<float>(level.data.curves.size()),
                    2.0f * static_cast<float>(level.data.curves.size()) * slack);
    }
}

enum class Closing { Touch, AllConnected, BudgetSpent, TenLaps };

TEST(DrawingTutorial, ClosesForGoodOnTheFirstTouchTheConnectedHullTheSpentBudgetOrTenLaps) {
    for (Closing why :
         {Closing::Touch, Closing::AllConnected, Closing::BudgetSpent, Closing::TenLaps}) {
        SCOPED_TRACE(static_cast<int>(why));
        TutorialLevel level(0);
        auto* tutorial = Bootstrap::GetSystem<DrawingTutorialSystem>();
        // Fast laps (set before the pointer's speed ramps up to it).
        if (why == Closing::TenLaps) tutorial->timing.movingSpeed = 20.0f;
        level.Run(1.5f);
        ASSERT_TRUE(tutorial->ShowPointer());
        const auto game = TutorialLevel::Game();
        switch (why) {
            case Closing::Touch: level.Tap(); break;
            case Closing::AllConnected:
                game->allDetailsWereConnected = true;
                level.engine.Frame();
                break;
            case Closing::BudgetSpent:
                game->usedBallsCount = game->availableBallsCount;
                level.engine.Frame();
                break;
            case Closing::TenLaps: {
                // It closes by itself when the tenth lap is done, not before.
                for (int i = 0; i < 600 && tutorial->CountCircles() < 9; ++i) level.engine.Frame();
                EXPECT_TRUE(tutorial->ShowPointer());
                for (int i = 0; i < 600 && tutorial->CountCircles() < 10; ++i) level.engine.Frame();
                EXPECT_EQ(tutorial->CountCircles(), DrawingTutorialSystem::kMostCircles);
                break;
            }
        }
        EXPECT_FALSE(tutorial->ShowPointer());
        EXPECT_FALSE(Shown(TutorialLevel::Pointer()));
        EXPECT_FALSE(Shown(TutorialLevel::Hint()));
        for (const auto& line : tutorial->lineRenderers)
            EXPECT_FALSE(line->gameObject()->ActiveSelf());
        // Closed for the level: nothing comes back, however long the level goes on.
        level.Run(6.0f);
        EXPECT_FALSE(Shown(TutorialLevel::Pointer()));
        EXPECT_FALSE(tutorial->lineRenderers.front()->gameObject()->ActiveSelf());
    }
}

TEST(AssemblyHint, ShowsTheDragFromTheFirstSlotToTheHullSixTimesAtMostOnceALevel) {
    TutorialLevel level(5);
    level.Tap();  // the drawing tutorial is closed by the first touch
    auto* hint = Bootstrap::GetSystem<AddingDetailsTutorialSystem>();
    const AddingDetailsTutorialTimings& t = level.data.assembly;
    EXPECT_FALSE(hint->WasActivated());
    EventManager::Instance()->AllDetailConnected();
    EXPECT_TRUE(Shown(TutorialLevel::Hint()));
    EXPECT_EQ(TutorialLevel::HintText(), level.data.assemblyHint);
    EXPECT_TRUE(Shown(TutorialLevel::Pointer()));

    // Faded in, then at the first slot, pressed there.
    const auto slots = TutorialLevel::Screen()
                           .ItemsContainer()
                           ->gameObject()
                           ->GetComponentsInChildren<ItemDragHandlerComponent>();
    ASSERT_FALSE(slots.empty());
    const glm::vec2 slot(slots.front()->transform().Position());
    level.Run(t.timeToShowPointer + t.timeToMoveToItem + t.timeToStandOnItem * 0.5f);
    EXPECT_NEAR(glm::distance(TutorialLevel::PointerAt(), slot), 0.0f, 1.0f);
    EXPECT_EQ(TutorialLevel::Pointer()->GetSprite(), hint->selectSprite);
    const float gesture = t.timeToShowPointer + t.timeToMoveToItem + t.timeToStandOnItem +
                          t.timeToMoveToBall + t.timeToStandOnBall + t.timeToMakeInvisiblePointer +
                          t.timeToRestart;
    // Each wait of a gesture may end up to a frame late.
    const float slack = 8.0f * kFrame;
    const float first = level.RunUntil([&] { return hint->CountCircles() == 1; }, gesture * 2.0f);
    EXPECT_NEAR(first + t.timeToShowPointer + t.timeToMoveToItem + t.timeToStandOnItem * 0.5f,
                gesture, slack);
    EXPECT_TRUE(Shown(TutorialLevel::Pointer()));

    // A second announcement starts nothing new; the sixth gesture is the last.
    hint->Activate();
    const float rest = level.RunUntil([&] { return !hint->ShowPointer(); }, gesture * 10.0f);
    EXPECT_NEAR(rest, 5.0f * gesture, 5.0f * slack);
    EXPECT_EQ(hint->CountCircles(), AddingDetailsTutorialSystem::kMostGestures);
    EXPECT_FALSE(Shown(TutorialLevel::Pointer()));
    EXPECT_FALSE(Shown(TutorialLevel::Hint()));
    level.Run(gesture * 2.0f);
    EXPECT_EQ(hint->CountCircles(), AddingDetailsTutorialSystem::kMostGestures);
}

TEST(AssemblyHint, TheFirstAttachedDetailHidesItAtOnceAndAnEmptyMenuClosesIt) {
    {
        TutorialLevel level(5);
        level.Tap();
        auto* hint = Bootstrap::GetSystem<AddingDetailsTutorialSystem>();
        EventManager::Instance()->AllDetailConnected();
        level.Run(1.0f);
        EventManager::Instance()->ItemRemoved(nullptr);
        EXPECT_FALSE(Shown(TutorialLevel::Pointer()));
        EXPECT_FALSE(Shown(TutorialLevel::Hint()));
        // The gesture plays on out of sight.
        level.Run(4.0f);
        EXPECT_EQ(hint->CountCircles(), 1);
        EXPECT_FALSE(Shown(TutorialLevel::Pointer()));
    }
    {
        TutorialLevel level(5);
        level.Tap();
        for (auto* slot : TutorialLevel::Screen()
                              .ItemsContainer()
                              ->gameObject()
                              ->GetComponentsInChildren<ItemDragHandlerComponent>())
            engine::DestroyImmediate(slot->gameObject());
        EventManager::Instance()->AllDetailConnected();
        level.Run(level.data.assembly.timeToShowPointer + 0.05f);
        EXPECT_FALSE(Bootstrap::GetSystem<AddingDetailsTutorialSystem>()->ShowPointer());
        EXPECT_FALSE(Shown(TutorialLevel::Pointer()));
    }
}

TEST(RestartHint, TapsTheRestartButtonTwoSecondsAfterTheInkRunsOutShortOfTheCheckPoints) {
    TutorialLevel level(5);
    level.Tap();
    auto* hint = Bootstrap::GetSystem<RestartGameTutorialSystem>();
    const RestartGameTutorialTimings& t = level.data.restart;
    const auto game = TutorialLevel::Game();
    game->OnInkOut.Invoke();
    level.Run(t.waitAfterInkOut - 0.1f);
    game->OnInkOut.Invoke();  // the ink account goes on reporting: still one hint
    EXPECT_FALSE(hint->WasStarted());
    EXPECT_FALSE(Shown(TutorialLevel::Pointer()));
    level.Run(0.15f);
    ASSERT_TRUE(hint->WasStarted());
    EXPECT_TRUE(Shown(TutorialLevel::Pointer()));
    EXPECT_EQ(TutorialLevel::HintText(), level.data.restartHint);

    level.Run(t.timeToMoveToItem + 0.05f);
    ASSERT_TRUE(hint->restartButtonImage);
    const glm::vec2 button(hint->restartButtonImage->transform().Position());
    EXPECT_NEAR(glm::distance(TutorialLevel::PointerAt(), button), 0.0f, 1.0f);
    EXPECT_EQ(TutorialLevel::Pointer()->GetSprite(), hint->selectSprite);

    const float tap = t.timeToMoveToItem + t.timeToStandOnCross + t.timeToMakeInvisiblePointer +
                      t.timeToRestart + t.timeToShowPointer;
    const float taps =
        level.RunUntil([&] { return !Shown(TutorialLevel::Pointer()); }, tap * 10.0f);
    // Six taps from the start, the last without its fade-in; each wait may end a frame late.
    EXPECT_NEAR(taps + t.timeToMoveToItem + 0.05f, 6.0f * tap - t.timeToShowPointer,
                6.0f * 6.0f * kFrame);
    EXPECT_EQ(hint->CountCircles(), RestartGameTutorialSystem::kMostGestures);
    EXPECT_FALSE(Shown(TutorialLevel::Hint()));
}

TEST(RestartHint, NeverShowsWhenTheHullConnectsWithinTheWait) {
    TutorialLevel level(5);
    level.Tap();
    TutorialLevel::Game()->OnInkOut.Invoke();
    level.Run(1.0f);
    EventManager::Instance()->AllDetailConnected();
    level.Run(level.data.restart.waitAfterInkOut);
    EXPECT_FALSE(Bootstrap::GetSystem<RestartGameTutorialSystem>()->WasStarted());
}

// A new player's first level played by the bot: it watches the demonstration before it draws,
// the first touch closes it, the assembly hint shows once the hull is done and its first detail
// ends it, the flight hint shows as the fight starts and the first touch ends it; the restart
// hint never comes.
TEST(Tutorials, TheBotGoesThroughThemOnANewPlayersFirstLevel) {
    auto bot = std::make_shared<AutoplayBot>(AutoplayBot::WholeLevels());
    TutorialLevel level(0, bot);
    auto* drawing = Bootstrap::GetSystem<DrawingTutorialSystem>();
    auto* assembly = Bootstrap::GetSystem<AddingDetailsTutorialSystem>();
    auto* flight = Bootstrap::GetSystem<MovingTutorialSystem>();
    auto* battle = UIManager::GetUIScreen<GameUIScreen>();
    int curvesBeforeDrawing = -1;
    bool assemblyShown = false, flightShown = false;
    for (int i = 0; i < 6000 && !AutoplayScene::MatchDecided(); ++i) {
        level.engine.Frame();
        if (curvesBeforeDrawing < 0 && bot->CurrentStep() != AutoplayBot::Step::WaitForLevel)
            curvesBeforeDrawing = drawing->CurvesDrawn();
        if (bot->DetailsPlaced() == 0)
            assemblyShown |= Shown(TutorialLevel::Hint()) && assembly->WasActivated();
        flightShown |= Shown(battle->TutorialHelpTextImage());
    }
    ASSERT_TRUE(AutoplayScene::MatchDecided());
    EXPECT_FALSE(bot->GaveUp());
    EXPECT_EQ(curvesBeforeDrawing, static_cast<int>(level.data.curves.size()));
    EXPECT_FALSE(drawing->ShowPointer());
    EXPECT_TRUE(assemblyShown);
    EXPECT_GE(assembly->CountCircles(), 1);
    EXPECT_FALSE(assembly->ShowPointer());
    EXPECT_TRUE(flightShown);
    EXPECT_TRUE(flight->WasFinished());
    EXPECT_FALSE(Shown(battle->TutorialHelpTextImage()));
    EXPECT_FALSE(Bootstrap::GetSystem<RestartGameTutorialSystem>()->WasStarted());
}

}  // namespace

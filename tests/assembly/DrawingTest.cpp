// Strokes into balls: resampling, ink, the ball-placing routine and the input it ignores.

#include <cmath>

#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Slider.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/assembly/DrawingSystem.h"
#include "game/assembly/FinishDrawingSystem.h"
#include "game/assembly/FreezeDrawingSystem.h"
#include "game/assembly/FreezeDrawingUIComponent.h"
#include "tests/assembly/AssemblyFixture.h"

using Velkor::DrawingSystem;

namespace {

constexpr float kStep = 0.05f;  // a tenth of the 0.5 ball

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Calls the drawing system in the frame's update phase, as its game state does.
class StateDriver : public engine::Component {
public:
    void Update() override {
        if (system) system->OnUpdate();
    }
    DrawingSystem* system = nullptr;
};

// Runs scripted strokes through the drawing system and a ball pool. Build has to come first: it
// fills the pointers and sets f0, the frame number that scripts and RunTo count from. Events
// scripted for f0 + n have therefore been played once RunTo(n) returns.
class DrawingTest : public AssemblyTest {
protected:
    static constexpr int kSurfaceLayer = 10;

    /// A camera 10 in front of a 10 x 10 surface standing just behind the balls' plane.
    void Build(int poolSize = 60) {
        auto* plane = &Plane();
        level->playerPlane = plane;
        pool = AddSystem<Velkor::BallsPoolSystem>("Pool");
        pool->SetPrefab(BallTemplate());
        pool->SetMaxNumOnScreen(poolSize);
        pool->OnInit();

        auto* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        surface = engine::GameObject::Create("Surface");
        surface->SetLayer(kSurfaceLayer);
        // The box is 0.2 thick, so its front lies at 0.6 - 0.1 = 0.5, the depth At aims for, and
        // stays clear of the balls, which stand at z = 0 with radius 0.25.
        surface->transform().SetPosition({0, 0, 0.6f});
        surface->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 0.2f});
        auto* lineObject = engine::GameObject::Create("Line");
        line = lineObject->AddComponent<engine::TrailRenderer>();
        // Trail points have to last through a whole test: the longest run here is 200 frames of
        // 0.02 s, or 4 s, far below this lifetime.
        line->time = 1000.0f;
        line->minVertexDistance = 0.01f;

        drawing = AddSystem<DrawingSystem>("Drawing");
        drawing->mainCamera = camera;
        drawing->planeToSpawn = &surface->transform();
        drawing->line = line;
        drawing->ballsPool = pool;
        engine.Frame();  // every start step has run when the drawing state is entered
        f0 = engine::Time::FrameCount();
        drawing->OnInit();
        // Added after OnInit so that OnUpdate is not called on a system that has not been started.
        engine::GameObject::Create("State")->AddComponent<StateDriver>()->system = drawing;
        engine.Module<engine::InputModule>().SetSource(script);
        hub->OnSpawnInk.Add([this] { ++inkEvents; });
    }

    /// The pixel over world point (x, y) of the surface's front.
    glm::vec2 At(float x, float y) const {
        const glm::vec3 p = camera->WorldToScreenPoint({x, y, 0.5f});
        return {p.x, p.y};
    }

    /// Frames until frame `f0 + frame` has run (scripts count from f0 too).
    void RunTo(std::uint64_t frame) {
        while (engine::Time::FrameCount() < f0 + frame) engine.Frame();
    }

    std::vector<glm::vec3> ActiveBallPositions() const {
        std::vector<glm::vec3> out;
        for (const auto& ball : level->playerPlane->ballsComponents) {
            out.push_back(ball->transform().Position());
        }
        return out;
    }

    std::shared_ptr<engine::ScriptedInputSource> script =
        std::make_shared<engine::ScriptedInputSource>();
    Velkor::BallsPoolSystem* pool = nullptr;
    DrawingSystem* drawing = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* surface = nullptr;
    engine::TrailRenderer* line = nullptr;
    int inkEvents = 0;
    std::uint64_t f0 = 0;
};

}  // namespace

TEST(Resample, CutsLongSegmentsAndRepeatsTheirEnds) {
    const glm::vec3 a{0, 0, 0};
    const glm::vec3 b{0.35f, 0, 0};
    EXPECT_TRUE(DrawingSystem::Resample({}, 0.1f).empty());
    EXPECT_EQ(DrawingSystem::Resample({a}, 0.1f).size(), 1u);
    // 0.35 with step 0.1: three pieces, then b again.
    const auto cut = DrawingSystem::Resample({a, b}, 0.1f);
    // 0.35 / 0.1 rounds down to 3 pieces of about 0.117, so the pieces come out longer than the
    // step rather than shorter. The result is a, the three piece ends and then b as the raw point:
    // 1 + 3 + 1 = 5.
    ASSERT_EQ(cut.size(), 5u);
    ExpectNear(cut[1], b / 3.0f);
    ExpectNear(cut[2], b * 2.0f / 3.0f);
    ExpectNear(cut[3], b);
    ExpectNear(cut[4], b);
    // A segment no longer than the step is kept as it is.
    EXPECT_EQ(DrawingSystem::Resample({a, {0.1f, 0, 0}}, 0.1f).size(), 2u);
    // Each long segment adds its 3 piece ends and its raw end: 1 + 4 + 4 = 9.
    EXPECT_EQ(DrawingSystem::Resample({a, b, a}, 0.1f).size(), 9u);
}

TEST_F(DrawingTest, StrokeBecomesBallsOnEverySixthPointAndBooksItsInk) {
    // With step 0.05, a length of 0.12 gives k = 2 and 4 points, so only point 0 gets a ball.
    // 0.575 gives k = 11 and 13 points, so points 0, 6 and 12 get one. Both lengths lie well
    // between multiples of the step (2.4 and 11.5 steps), so small rounding in the screen
    // conversion does not change k.
    struct Case {
        float length;
        size_t positions;  // 2 raw points: 2 + k
        size_t balls;
        int ink;
    } cases[] = {{0.12f, 4, 1, 0}, {0.575f, 13, 3, 2}};
    Build();
    std::uint64_t frame = 1;
    int bookedInk = 0;
    float y = -3.0f;
    for (const Case& c : cases) {
        const size_t before = level->playerPlane->ballsComponents.size();
        script->Press(f0 + frame, At(-1, y)).Move(f0 + frame + 1, At(-1 + c.length, y));
        script->Release(f0 + frame + 2, At(-1 + c.length, y));
        // Stops before the release, because the prediction needs the trail's raw points and the
        // line is empty once the balls are placed.
        RunTo(frame + 1);
        ASSERT_EQ(line->PositionCount(), 2);
        const auto positions = DrawingSystem::Resample(line->GetPositions(), kStep);
        ASSERT_EQ(positions.size(), c.positions) << c.length;
        RunTo(frame + 2);  // released: the first ball is placed at once
        EXPECT_TRUE(drawing->IsDrawingSusppended());
        bookedInk += c.ink;
        EXPECT_EQ(level->sawedInk, bookedInk);
        EXPECT_EQ(level->inkWillPaint, bookedInk);
        RunTo(frame + 10);
        EXPECT_FALSE(drawing->IsDrawingSusppended());
        EXPECT_EQ(line->PositionCount(), 0);
        const auto balls = ActiveBallPositions();
        ASSERT_EQ(balls.size() - before, c.balls);
        for (size_t i = 0; i < c.balls; ++i) {
            // Balls from earlier cases stay in the list, so this stroke's begin at `before`. Only
            // x and y come from the resampled point; the balls stand at z = 0.
            const glm::vec3 p = positions[6 * i];
            ExpectNear(balls[before + i], {p.x, p.y, 0});
        }
        frame += 12;
        y += 1.0f;
    }
    // The ink shown while drawing counts the points recorded before this frame, so these short
    // strokes announce their ink only on release.
    EXPECT_EQ(inkEvents, 1);
}

TEST_F(DrawingTest, TapPlacesNothingAndCostsNothing) {
    Build();
    script->Press(f0 + 1, At(0, 0)).Release(f0 + 2, At(0, 0));
    RunTo(5);
    EXPECT_TRUE(level->playerPlane->ballsComponents.empty());
    EXPECT_EQ(level->sawedInk, 0);
    EXPECT_EQ(inkEvents, 0);
    EXPECT_FALSE(drawing->IsDrawingSusppended());
}

TEST_F(DrawingTest, PressWhileBallsArePlacedIsIgnored) {
    Build();
    script->Drag(f0 + 1, At(-3, 0), At(3, 0), 10);  // about 60 balls' worth, one placed per frame
    // Starts on its own line y = 2 while balls of the first stroke are still being placed, so a
    // ball from it would fail the y check below.
    script->Drag(f0 + 14, At(-3, 2), At(3, 2), 4);
    RunTo(200);
    for (const glm::vec3& p : ActiveBallPositions()) EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    EXPECT_FALSE(drawing->IsDrawingSusppended());
    EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(DrawingTest, AnEmptyPoolPassesOverTheRestButTheInkIsBooked) {
    // The 0.575 stroke asks for three balls and the pool holds two. The third is passed over, and
    // the ink is still 2, the same as with a pool of 60.
    Build(2);
    script->Press(f0 + 1, At(0, 0)).Move(f0 + 2, At(0.575f, 0)).Release(f0 + 3, At(0.575f, 0));
    RunTo(10);
    EXPECT_EQ(level->playerPlane->ballsComponents.size(), 2u);
    EXPECT_EQ(level->sawedInk, 2);
    EXPECT_FALSE(drawing->IsDrawingSusppended());
}

TEST_F(DrawingTest, OnlyPointsOverTheSurfaceDrawAndAReleaseAnywhereFinishes) {
    Build();
    // From off the surface onto it, and let go off it again.
    script->Press(f0 + 1, At(-8, 0))
        .Move(f0 + 2, At(-4, 0))
        .Move(f0 + 3, At(-3.5f, 0))
        .Move(f0 + 4, At(-9, 0));
    script->Release(f0 + 5, At(-9, 0));
    RunTo(4);
    // The surface reaches from x = -5 to 5, so only the moves to -4 and -3.5 land on it; the press
    // at -8 and the move to -9 add no point.
    ASSERT_EQ(line->PositionCount(), 2);
    ExpectNear(line->GetPosition(0), {-4, 0, 0});
    RunTo(20);
    EXPECT_EQ(level->playerPlane->ballsComponents.size(), 2u);
    for (const glm::vec3& p : ActiveBallPositions()) EXPECT_GE(p.x, -4.0f - 1e-3f);
}

TEST_F(DrawingTest, FrozenDrawingRecordsNothingYetAStrokeLetGoOverTheMenuEnds) {
    Build();
    auto* element =
        engine::GameObject::Create("Menu")->AddComponent<Velkor::FreezeDrawingUIComponent>();
    AddSystem<Velkor::FreezeDrawingSystem>("Freeze")->OnInit();
    script->Press(f0 + 1, At(0, 0))
        .Move(f0 + 2, At(0.5f, 0))
        .Move(f0 + 3, At(1, 0))
        .Move(f0 + 4, At(2, 0));
    script->Release(f0 + 5, At(2, 0));
    RunTo(2);
    // Raised between frames 2 and 3, so the trail holds only the points at 0 and 0.5; the moves to
    // 1 and 2 come while drawing is frozen. Hence no ball may lie beyond x = 0.5.
    element->OnPointerEnterEvent.Invoke();  // the finger slides onto the menu
    EXPECT_FALSE(level->Drawing.CanDraw());
    // The release falls into the frozen time and must still end the stroke; otherwise the old
    // points would stay in the line and join the next one.
    RunTo(5);
    EXPECT_TRUE(drawing->IsDrawingSusppended());  // finished with what it had
    RunTo(10);
    EXPECT_EQ(line->PositionCount(), 0);  // so the next stroke starts anew
    EXPECT_EQ(level->playerPlane->ballsComponents.size(), 2u);
    for (const glm::vec3& p : ActiveBallPositions()) EXPECT_LE(p.x, 0.5f + 1e-3f);

    // While frozen, a new press draws nothing.
    script->Press(f0 + 12, At(0, 2)).Move(f0 + 13, At(1, 2)).Release(f0 + 14, At(1, 2));
    RunTo(20);
    EXPECT_EQ(level->playerPlane->ballsComponents.size(), 2u);
    element->OnPointerExitEvent.Invoke();
    EXPECT_TRUE(level->Drawing.CanDraw());
}

TEST_F(DrawingTest, ASecondFingerNeitherEndsNorBendsTheStroke) {
    Build();
    script->Press(f0 + 1, At(0, 0))
        .Move(f0 + 2, At(0.5f, 0))
        .Press(f0 + 3, At(2, 3), 1)
        .Move(f0 + 4, At(1, 0));
    script->Release(f0 + 5, At(2, 3), 1).Move(f0 + 6, At(1.5f, 0)).Release(f0 + 7, At(1.5f, 0));
    RunTo(6);
    EXPECT_FALSE(drawing->IsDrawingSusppended());
    RunTo(30);
    for (const glm::vec3& p : ActiveBallPositions()) EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    // The points 0, 0.5, 1 and 1.5 resample to about 34, enough for six balls; a stroke stopped by
    // the second press in frame 3 would have only two.
    EXPECT_GT(level->playerPlane->ballsComponents.size(), 3u);
}

TEST_F(DrawingTest, AWindowResizedMidStrokeKeepsTheStrokeOnTheSurface) {
    Build();
    script->Press(f0 + 1, At(-1, 0)).Move(f0 + 2, At(0, 0));
    RunTo(2);
    engine::Screen::SetSize(1080, 1920);  // the same view, twice the pixels
    // At asks the camera for pixels when it is called, so these events are scripted after the
    // resize; positions worked out earlier would belong to the old size.
    script->Move(f0 + 3, At(1, 0)).Release(f0 + 4, At(1, 0));
    RunTo(30);
    // The size is set through a static call, not on this fixture, so the test puts it back itself.
    // This comes before the ASSERT below, which leaves the test on failure and would skip it.
    engine::Screen::SetSize(540, 960);
    ASSERT_GE(level->playerPlane->ballsComponents.size(), 3u);
    for (const glm::vec3& p : ActiveBallPositions()) {
        EXPECT_NEAR(p.y, 0.0f, 1e-3f);
        EXPECT_LE(p.x, 1.0f + 1e-3f);
    }
}

TEST_F(DrawingTest, InkOutIsRaisedOnceTheBudgetIsReached) {
    // The pool size doubles as the ink budget here: each 0.575 stroke books 2, so the second
    // reaches 4. That holds although the first stroke used three balls and only one is left for
    // the second.
    Build(4);
    auto* finish = AddSystem<Velkor::FinishDrawingSystem>("Finish");
    finish->OnInit();
    int inkOut = 0;
    level->OnInkOut.Add([&] { ++inkOut; });
    script->Press(f0 + 1, At(0, 0)).Move(f0 + 2, At(0.575f, 0)).Release(f0 + 3, At(0.575f, 0));
    RunTo(10);
    EXPECT_EQ(inkOut, 0);  // 2 of 4
    script->Press(f0 + 11, At(0, 1)).Move(f0 + 12, At(0.575f, 1)).Release(f0 + 13, At(0.575f, 1));
    RunTo(20);
    EXPECT_EQ(level->inkWillPaint, 4);
    EXPECT_GE(inkOut, 1);
}

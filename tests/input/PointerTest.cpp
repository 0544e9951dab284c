/*
 * Checks how pointer events turn into the mouse and touch state that game code reads. One test
 * plays a scripted press, drag and release through a whole engine, where a probe component notes
 * the state on each Update for comparison with a table. Another hands events straight to an input
 * module, each Apply standing for one frame, to cover several fingers, cancels and quick taps. The
 * last reads the input of an engine that was given no source.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"

namespace {

struct Seen {
    bool held, down, up;
    glm::vec2 position;
    int touches;
};

// Records what game code sees in Update, frame by frame.
class PointerProbe : public engine::Component {
public:
    // Must be set before the first frame, since Update writes through it unchecked.
    std::vector<Seen>* out = nullptr;
    void Update() override {
        out->push_back({engine::Input::GetMouseButton(0), engine::Input::GetMouseButtonDown(0),
                        engine::Input::GetMouseButtonUp(0), engine::Input::MousePosition(),
                        engine::Input::TouchCount()});
    }
};

}  // namespace

TEST(Pointer, ScriptedPressDragReleaseFrameByFrame) {
    engine::Engine e;
    auto script = std::make_shared<engine::ScriptedInputSource>();
    // The first number is the frame an event arrives in, counted from 1, so the press at 2 shows
    // in the second row of the table.
    script->Press(2, {10, 20}).Move(3, {15, 20}).Move(4, {30, 40}).Release(5, {31, 41});
    e.Module<engine::InputModule>().SetSource(script);
    std::vector<Seen> seen;
    engine::GameObject::Create("probe")->AddComponent<PointerProbe>()->out = &seen;
    e.RunFrames(6);

    struct Expected {
        bool held, down, up;
        glm::vec2 position;
        int touches;
    };
    const Expected expected[] = {
        {false, false, false, {0, 0}, 0},   // frame 1: nothing yet
        {true, true, false, {10, 20}, 1},   // pressed
        {true, false, false, {15, 20}, 1},  // dragged
        {true, false, false, {30, 40}, 1},
        {false, false, true, {31, 41}, 1},   // released: the ended touch is still listed
        {false, false, false, {31, 41}, 0},  // gone; the position stays
    };
    // A mismatch stops here because the loop indexes both lists by the number of frames seen.
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(seen[i].held, expected[i].held);
        EXPECT_EQ(seen[i].down, expected[i].down);
        EXPECT_EQ(seen[i].up, expected[i].up);
        EXPECT_EQ(seen[i].position, expected[i].position);
        EXPECT_EQ(seen[i].touches, expected[i].touches);
    }
    // The last event was due in frame 5 and six frames have run, so nothing is left to play.
    EXPECT_TRUE(script->Finished());
}

TEST(Pointer, TouchPhasesAndSecondFinger) {
    engine::InputModule input;
    using K = engine::PointerEvent::Kind;
    input.Apply({{K::Down, 0, {1, 1}}});
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, engine::TouchPhase::Began);

    input.Apply({{K::Down, 1, {50, 50}}});  // a second finger does not take the primary pointer
    EXPECT_FALSE(input.Pointer().pressedThisFrame);
    EXPECT_EQ(input.Pointer().position, glm::vec2(1, 1));
    // Finger 0 had no event in this Apply, so its phase moves on from Began by itself.
    EXPECT_EQ(input.Touches()[0].phase, engine::TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[1].phase, engine::TouchPhase::Began);

    input.Apply({{K::Move, 0, {4, 5}}, {K::Move, 0, {6, 9}}});
    EXPECT_EQ(input.Touches()[0].phase, engine::TouchPhase::Moved);
    // Both moves count as one step from the last frame's position: (6, 9) less (1, 1) is (5, 8),
    // not the (2, 4) of the second move alone.
    EXPECT_EQ(input.Touches()[0].deltaPosition, glm::vec2(5, 8));

    input.Apply({{K::Cancel, 0, {}}});  // a cancel releases without moving the pointer
    EXPECT_TRUE(input.Pointer().releasedThisFrame);
    EXPECT_FALSE(input.Pointer().held);
    // The cancel carried an empty position, which must not replace the last real one.
    EXPECT_EQ(input.Pointer().position, glm::vec2(6, 9));
    EXPECT_EQ(input.Touches()[0].phase, engine::TouchPhase::Canceled);

    // Finger 2 takes the primary pointer although finger 1 is still down: a finger that was
    // already down is not promoted when the primary one goes.
    input.Apply({{K::Down, 2, {7, 7}}, {K::Up, 2, {8, 8}}});  // a tap inside one frame
    EXPECT_TRUE(input.Pointer().pressedThisFrame);
    EXPECT_TRUE(input.Pointer().releasedThisFrame);
    EXPECT_FALSE(input.Pointer().held);
    EXPECT_EQ(input.Pointer().position, glm::vec2(8, 8));
    // The canceled touch of finger 0 has been dropped by now, or there would be three.
    ASSERT_EQ(input.Touches().size(), 2u);  // finger 1 still down, finger 2 ended
}

TEST(Pointer, HeadlessEngineHasNoInput) {
    engine::Engine e;
    e.RunFrames(2);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_EQ(engine::Input::TouchCount(), 0);
}

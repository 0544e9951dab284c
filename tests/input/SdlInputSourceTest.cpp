#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input/SdlInputSource.h"

namespace {
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
}  // namespace

// SDL counts pixels from the top; the game from the bottom. Fingers arrive once, not also as mice.
TEST(SdlInputSource, FlipsRowsAndKeepsFingersApartFromTheMouse) {
    engine::SdlInputSource source;
    source.SetFrame({100, 200}, {0, 0}, {100, 200});
    source.Push(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 0;
    source.Push(motion);
    source.Push(MouseButton(SDL_MOUSEBUTTONUP, 30, 0));
    source.Push(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));  // emulated
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    source.Push(finger);

    const std::vector<engine::PointerEvent> events = source.Collect(1);
    ASSERT_EQ(events.size(), 4u);
    using K = engine::PointerEvent::Kind;
    EXPECT_EQ(events[0].kind, K::Down);
    EXPECT_EQ(events[0].fingerId, 0);
    EXPECT_EQ(events[0].position, glm::vec2(10, 180));
    EXPECT_EQ(events[1].kind, K::Move);
    EXPECT_EQ(events[1].position, glm::vec2(30, 200));
    EXPECT_EQ(events[2].kind, K::Up);
    EXPECT_EQ(events[3].kind, K::Down);
    EXPECT_EQ(events[3].fingerId, 1);
    EXPECT_EQ(events[3].position, glm::vec2(50, 150));
    EXPECT_TRUE(source.Collect(2).empty());
}

// With no button held the mouse hovers; leaving the window ends the hover; the mouse copied as a
// finger is dropped, so one click is one pointer.
TEST(SdlInputSource, HoverLeaveAndNoMouseCopiedAsFinger) {
    engine::SdlInputSource source;
    source.SetFrame({100, 200}, {0, 0}, {100, 200});
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 50;
    source.Push(motion);
    SDL_Event copied{};
    copied.type = SDL_FINGERDOWN;
    copied.tfinger.touchId = SDL_MOUSE_TOUCHID;
    source.Push(copied);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    source.Push(leave);

    const std::vector<engine::PointerEvent> events = source.Collect(1);
    ASSERT_EQ(events.size(), 2u);
    using K = engine::PointerEvent::Kind;
    EXPECT_EQ(events[0].kind, K::Hover);
    EXPECT_TRUE(events[0].mouse);
    EXPECT_EQ(events[0].position, glm::vec2(10, 150));
    EXPECT_EQ(events[1].kind, K::Leave);
}

// A 960 x 540 window pillarboxes a 9:16 frame: 304 x 540 pixels from x = 328. A press in the bars
// hits nothing (nor does anything that follows from it); a press in the frame lands where it is
// drawn, and its drag goes on into the bars; a hovering mouse that moves into a bar leaves.
TEST(SdlInputSource, MapsPointersIntoTheFrameAndDropsPressesInTheBars) {
    engine::SdlInputSource source;
    source.SetFrame({960, 540}, {328, 0}, {304, 540});
    auto motion = [](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    };
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    source.Push(motion(100, 270));  // left bar: not over the game at all
    source.Push(motion(480, 270));
    source.Push(motion(900, 100));  // into the right bar
    source.Push(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50));
    source.Push(motion(400, 60));  // held, but that press did not count: it hovers
    source.Push(MouseButton(SDL_MOUSEBUTTONUP, 400, 60));
    source.Push(MouseButton(SDL_MOUSEBUTTONDOWN, 328, 540));  // the frame's bottom-left corner
    source.Push(motion(10, 270));
    source.Push(MouseButton(SDL_MOUSEBUTTONUP, 10, 270));
    source.Push(finger(SDL_FINGERDOWN, 5, 0.1f, 0.5f));  // in a bar: this finger is ignored
    source.Push(finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f));
    source.Push(finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    source.Push(finger(SDL_FINGERDOWN, 6, 0.5f, 0.25f));

    const std::vector<engine::PointerEvent> events = source.Collect(1);
    using K = engine::PointerEvent::Kind;
    const std::vector<std::pair<K, glm::vec2>> expected = {
        {K::Hover, {480 - 328, 270}}, {K::Leave, {0, 0}},
        {K::Hover, {400 - 328, 480}}, {K::Down, {0, 0}},
        {K::Move, {10 - 328, 270}},   {K::Up, {10 - 328, 270}},
        {K::Down, {480 - 328, 405}}};
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].first) << i;
        EXPECT_EQ(events[i].position, expected[i].second) << i;
    }
    EXPECT_EQ(events.back().fingerId, 1);
    EXPECT_FALSE(events.back().mouse);
}

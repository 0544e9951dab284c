#include <gtest/gtest.h>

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
    source.Push(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), 100, 200);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 0;
    source.Push(motion, 100, 200);
    source.Push(MouseButton(SDL_MOUSEBUTTONUP, 30, 0), 100, 200);
    source.Push(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), 100, 200);  // emulated
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    source.Push(finger, 100, 200);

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
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 50;
    source.Push(motion, 100, 200);
    SDL_Event copied{};
    copied.type = SDL_FINGERDOWN;
    copied.tfinger.touchId = SDL_MOUSE_TOUCHID;
    source.Push(copied, 100, 200);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    source.Push(leave, 100, 200);

    const std::vector<engine::PointerEvent> events = source.Collect(1);
    ASSERT_EQ(events.size(), 2u);
    using K = engine::PointerEvent::Kind;
    EXPECT_EQ(events[0].kind, K::Hover);
    EXPECT_TRUE(events[0].mouse);
    EXPECT_EQ(events[0].position, glm::vec2(10, 150));
    EXPECT_EQ(events[1].kind, K::Leave);
}

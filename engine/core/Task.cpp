/*
 * Hands suspended coroutines to the current engine, either for its queue or with a delay in
 * seconds (500 ms becomes 0.5).
 */
#include "engine/core/Task.h"

#include "engine/core/Engine.h"

namespace engine {

void MainThreadTurn::await_suspend(std::coroutine_handle<> h) const {
    Engine::Current().Queue().PostResume(h);
}

void DelayMs::await_suspend(std::coroutine_handle<> h) const {
    Engine::Current().Routines().AddDelay(h, static_cast<double>(ms) / 1000.0);
}

}  // namespace engine

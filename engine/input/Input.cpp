/*
 * Answers static input queries from the current engine's InputModule, looked up on each call;
 * buttons other than 0 are reported as not pressed without asking it.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"

namespace engine {

namespace {
InputModule& Module() { return Engine::Current().Module<InputModule>(); }
}  // namespace

bool Input::GetMouseButton(int button) { return button == 0 && Module().Pointer().held; }
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Module().Pointer().pressedThisFrame;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Module().Pointer().releasedThisFrame;
}
glm::vec2 Input::MousePosition() { return Module().Pointer().position; }
int Input::TouchCount() { return static_cast<int>(Module().Touches().size()); }
// Returns a copy; an index outside the list, negative ones included, makes at() throw
// std::out_of_range.
Touch Input::GetTouch(int index) { return Module().Touches().at(static_cast<size_t>(index)); }
const std::vector<Touch>& Input::Touches() { return Module().Touches(); }

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace Velkor {

/// The buttons under one object, found once and held by safe references instead of searched
/// for every frame: a destroyed one reads as gone, and then (or once the object is another or
/// gone) they are found anew. The panels the bot presses are built with their screen and only
/// shown and hidden, so what was found stays the whole list.
class HeldButtons {
public:
    /// A button shown and pressable, with its centre on screen.
    struct Shown {
        const void* id = nullptr;  // tells buttons apart
        std::string name;
        glm::vec2 screen{0.0f};
    };

    /// The shown, pressable buttons under `root` (itself included), in the order the scene
    /// holds them; none for a null root.
    std::vector<Shown> Under(const engine::GameObject* root);
    /// How many times the buttons were searched for.
    int Searches() const { return searches_; }

private:
    bool StillHeld(const engine::GameObject* root) const;

    engine::Ref<const engine::GameObject> root_;
    std::vector<engine::Ref<engine::ui::Button>> buttons_;
    int searches_ = 0;
};

}  // namespace Velkor

#pragma once

#include <vector>

#include "engine/ui/UiPointerSource.h"

namespace engine::ui {

/// A pointer source written by hand (tests, scripted input): state changes are seen at the next
/// frame's read, and one-frame flags (pressed, released) are cleared by that read.
class UiPointerFeed : public IUiPointerSource {
public:
    /// Moves pointer `id` (listing it if new) without changing its button.
    void Move(glm::vec2 position, int id = -1);
    void Press(glm::vec2 position, int id = -1);
    void Release(glm::vec2 position, int id = -1);
    void ReadPointers(std::vector<UiPointer>& out) override;

private:
    UiPointer& Find(int id);
    std::vector<UiPointer> pointers_;
};

}  // namespace engine::ui

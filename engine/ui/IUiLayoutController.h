#pragma once

namespace engine::ui {

/// A component that places or sizes its children; the layout pass calls it on its object before
/// the children are visited.
class IUiLayoutController {
public:
    virtual ~IUiLayoutController() = default;
    virtual void ArrangeChildren() = 0;
};

}  // namespace engine::ui

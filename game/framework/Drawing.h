#pragma once

#include "engine/core/Event.h"

namespace Velkor {

/// The switch that lets the player draw, with a notification on every assignment.
class Drawing {
public:
    bool CanDraw() const { return _canDraw; }
    /// Stores the flag, then raises OnDrawingStatusChange with it (also when it did not change).
    void SetCanDraw(bool value);

    engine::Event<bool> OnDrawingStatusChange;

private:
    bool _canDraw = true;
};

}  // namespace Velkor

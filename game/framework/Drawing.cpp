/*
 * Sets the flag before raising the event, so a handler asking CanDraw() gets the new value.
 */
#include "game/framework/Drawing.h"

namespace Velkor {

void Drawing::SetCanDraw(bool value) {
    _canDraw = value;
    OnDrawingStatusChange.Invoke(value);
}

}  // namespace Velkor

#pragma once

#include "game/framework/GameSystem.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Watches the ink budget and announces, once per level, that the hull reaches every check point.
class FinishDrawingSystem : public GameSystem, public IIniting, public IDisposing {
public:
    void OnInit() override;
    void OnDispose() override;
    void OnDestroy() override;

    /// Raises the ink-out event once the ink reaches the ball budget.
    void CheckInk();
    /// Announces the connection when every check point is flagged.
    void CheckConnection();
};

}  // namespace Velkor

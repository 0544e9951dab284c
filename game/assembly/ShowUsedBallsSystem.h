#pragma once

#include "game/framework/DrawingUIScreen.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// The ink slider of the drawing screen: full at the start of a level, empty when the ink of the
/// strokes reaches the ball budget.
class ShowUsedBallsSystem : public GameSystemWithScreen<DrawingUIScreen>,
                            public IIniting,
                            public IDisposing {
public:
    void OnInit() override;
    void OnDispose() override;
    void OnDestroy() override;
    void UpdateSlider();
};

}  // namespace Velkor

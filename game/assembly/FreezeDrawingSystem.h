#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/assembly/FreezeDrawingUIComponent.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Stops drawing while the pointer is over any freezing UI element of the scene.
class FreezeDrawingSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<FreezeDrawingUIComponent>> freezeDrawingUIComponents;
};

}  // namespace Velkor

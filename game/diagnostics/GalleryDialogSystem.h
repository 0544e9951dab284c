#pragma once

#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/shop/ConfirmPanel.h"

namespace Velkor {

/// Opens the confirmation dialog when the gallery's widget sheet comes up; either answer closes
/// it.
class GalleryDialogSystem : public GameSystem, public IIniting {
public:
    void OnInit() override {
        if (ConfirmPanel::Instance) ConfirmPanel::Instance->Show({}, {});
    }
};

}  // namespace Velkor

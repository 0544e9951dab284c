#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Opens the settings panel from its button and closes it again. Nothing is drawn while it is
/// open; closing gives drawing back as it was.
class SettingsPanelSystem : public GameSystem, public IIniting {
public:
    void OnInit() override;

    void Open();
    void Close();
    bool IsOpen() const { return _panel && _panel->ActiveSelf(); }

    engine::Ref<engine::ui::Button> _openButton;   // set in the scene
    engine::Ref<engine::ui::Button> _closeButton;  // set in the scene
    engine::Ref<engine::GameObject> _panel;        // set in the scene

private:
    bool couldDraw_ = true;
};

}  // namespace Velkor

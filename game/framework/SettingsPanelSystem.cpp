#include "game/framework/SettingsPanelSystem.h"

namespace Velkor {

void SettingsPanelSystem::OnInit() {
    if (_openButton) _openButton->onClick().AddListener([this] { Open(); });
    if (_closeButton) _closeButton->onClick().AddListener([this] { Close(); });
}

void SettingsPanelSystem::Open() {
    if (!_panel || IsOpen()) return;
    // Last on its canvas, so it covers every screen and counter built after it.
    _panel->transform().SetAsLastSibling();
    _panel->SetActive(true);
    if (!game) return;
    couldDraw_ = game->Drawing.CanDraw();
    game->Drawing.SetCanDraw(false);
}

void SettingsPanelSystem::Close() {
    if (!IsOpen()) return;
    _panel->SetActive(false);
    if (game) game->Drawing.SetCanDraw(couldDraw_);
}

}  // namespace Velkor

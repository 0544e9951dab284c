/*
 * Polls the icon's alpha in LateUpdate and repaints the switch only when on or off changes.
 */
#include "game/scene/SettingsSwitchLook.h"

namespace Velkor::Screens {

void SettingsSwitchLook::LateUpdate() {
    if (!icon) return;
    const bool off = icon->Color().a < 0.99f;
    // `shown_` forces the first paint: `showsOff_` starts false, which an icon already lit would
    // match.
    if (!shown_ || off != showsOff_) Show(off);
}

void SettingsSwitchLook::Show(bool off) {
    shown_ = true;
    showsOff_ = off;
    if (face) face->SetColor(off ? offFace : onFace);
    if (edge) edge->SetColor(off ? offEdge : onEdge);
    if (slash) slash->SetActive(off);
    if (state) state->SetText(off ? "OFF" : "ON");
}

}  // namespace Velkor::Screens

/*
 * Keeps the buttons of the last root asked for and walks the scene again only when that root
 * changes or a held reference reads as gone. Whether a button can be pressed is tested afresh on
 * each call.
 */
#include "game/autoplay/HeldButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayScene.h"

namespace Velkor {

bool HeldButtons::StillHeld(const engine::GameObject* root) const {
    // An empty list passes too, so a root without buttons is not searched again every call.
    return root_.get() == root &&
           std::all_of(buttons_.begin(), buttons_.end(), [](const auto& b) { return bool(b); });
}

std::vector<HeldButtons::Shown> HeldButtons::Under(const engine::GameObject* root) {
    std::vector<Shown> shown;
    if (!root) return shown;
    if (!StillHeld(root)) {
        ++searches_;
        root_ = root;
        buttons_.clear();
        // Hidden ones too: a panel shown later shows buttons found now.
        for (engine::ui::Button* button : root->GetComponentsInChildren<engine::ui::Button>(true))
            buttons_.emplace_back(button);
    }
    for (const auto& held : buttons_) {
        const engine::ui::Button* button = held.get();
        if (auto point = AutoplayScene::PressPoint(*button))
            shown.push_back({button, button->gameObject()->Name(), *point});
    }
    return shown;
}

}  // namespace Velkor

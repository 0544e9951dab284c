/*
 * Picks one press per call by priority: a closed chest while tries remain, then the next button,
 * then the key offer once, then the refusal. A hidden target yields no point, so the choice moves
 * on to the next one.
 */
#include "game/autoplay/ChestPanelPlayer.h"

#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/rewards/ChestCompositePanel.h"

namespace Velkor {

namespace {

std::optional<glm::vec2> CentreOf(const engine::Component* component) {
    if (!component || !component->gameObject()->ActiveInHierarchy()) return std::nullopt;
    auto* rect = component->GetComponent<engine::ui::RectTransform>();
    if (!rect) return std::nullopt;
    glm::vec2 min, max;
    rect->WorldBounds(min, max);
    // Bounds (100, 200) to (300, 260) give (200, 230).
    return (min + max) * 0.5f;
}

std::optional<glm::vec2> ButtonAt(const engine::Ref<engine::ui::Button>& button) {
    if (!button || !button->Interactable()) return std::nullopt;
    return CentreOf(button.get());
}

}  // namespace

// Reads panel_, so Decide has to store the panel before it calls this.
std::optional<glm::vec2> ChestPanelPlayer::ClosedChest() const {
    for (const auto& chest : panel_->Chests())
        if (chest && !chest->isOpen())
            if (auto at = CentreOf(chest.get())) return at;
    return std::nullopt;
}

ChestPanelPlayer::Decision ChestPanelPlayer::Decide(ChestCompositePanel* panel) {
    if (!panel || !panel->gameObject()->ActiveInHierarchy()) return {};
    if (panel != panel_.get()) {
        panel_ = panel;
        askedForKeys_ = false;
    }
    // Tries in hand re-arm the key request for when they next run out; with no closed chest
    // showing, control falls through to the buttons.
    if (panel->HasTriesLeft()) {
        askedForKeys_ = false;
        if (auto chest = ClosedChest()) return {true, chest};
    }
    if (auto next = ButtonAt(panel->NextBtn)) return {true, next};
    if (auto claim = ButtonAt(panel->claimExtraKeysBtn); claim && !askedForKeys_) {
        askedForKeys_ = true;
        return {true, claim};
    }
    // The offer came back without keys: the video was not watched, so the bot leaves.
    return {true, ButtonAt(panel->refuseBtn)};
}

}  // namespace Velkor

/*
 * Finds the result screen on demand and answers from the references it holds. The queries reach
 * the scene through Screen(), which searches while no live screen is held, renews the parts when
 * one was lost, and gives null while the screen is inactive.
 */
#include "game/autoplay/ResultScreenParts.h"

#include <cmath>

#include "engine/core/Api.h"
#include "game/framework/ResultUIScreen.h"
#include "game/rewards/ChestCompositePanel.h"
#include "game/rewards/MultiplyerArrow.h"

namespace Velkor {

bool ResultScreenParts::PartLost() const {
    // Only a part that the last search found can be lost; otherwise a screen without a chest panel
    // would be searched on each call.
    return (arrowFound_ && !arrow_) || (chestsFound_ && !chests_);
}

void ResultScreenParts::FindParts() {
    ++searches_;
    const engine::GameObject* screen = screen_->gameObject();
    arrow_ = screen->GetComponentInChildren<MultiplyerArrow>(true);
    chests_ = screen->GetComponentInChildren<ChestCompositePanel>(true);
    arrowFound_ = bool(arrow_);
    chestsFound_ = bool(chests_);
}

const ResultUIScreen* ResultScreenParts::Screen() {
    if (!screen_) {
        // Not yet shown, or its scene is gone: looked for until it shows.
        screen_ = engine::FindObjectOfType<ResultUIScreen>();
        if (!screen_) return nullptr;
        FindParts();
    } else if (PartLost()) {
        FindParts();
    }
    return screen_->gameObject()->ActiveInHierarchy() ? screen_.get() : nullptr;
}

std::vector<AutoplayScene::ResultButton> ResultScreenParts::Buttons() {
    if (!AutoplayScene::MatchDecided()) return {};
    const ResultUIScreen* screen = Screen();
    return screen ? buttons_.Under(screen->gameObject()) : std::vector<HeldButtons::Shown>{};
}

std::optional<AutoplayScene::Multiplier> ResultScreenParts::MultiplierArrow() {
    if (!Screen()) return std::nullopt;
    const MultiplyerArrow* arrow = arrow_.get();
    if (!arrow || !arrow->arrowTransformForRot || !arrow->gameObject()->ActiveInHierarchy())
        return std::nullopt;
    // fmod keeps the sign, so -30 becomes 330 and then folds to 30, just as a turn of 30 does: the
    // angle off rest stays within 0 to 180.
    float z = std::fmod(arrow->arrowTransformForRot->LocalEulerAngles().z, 360.0f);
    if (z < 0.0f) z += 360.0f;
    return AutoplayScene::Multiplier{z > 180.0f ? 360.0f - z : z, arrow->angles};
}

ChestCompositePanel* ResultScreenParts::ChestPanel() { return Screen() ? chests_.get() : nullptr; }

}  // namespace Velkor

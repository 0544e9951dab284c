/*
 * Carries a chest from closed to open, once. A press raises the chosen event, whose handler, set
 * by SetOpenEvent, checks the panel's tries, hides the closed picture, runs the panel's grant and
 * then shows the contents. The reward kept here is only for display; paying it is the handler's
 * work.
 */
#include "game/rewards/ChestObject.h"

#include <string>

#include "game/framework/MissionOverArgs.h"
#include "game/rewards/ChestCompositePanel.h"

namespace Velkor {

namespace {

void SetShown(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void ChestObject::Awake() {
    SetShown(countableRewardPanel.get(), false);
    SetShown(uncountablerewardPanel.get(), false);
}

void ChestObject::OnPointerDown(engine::ui::PointerEventData&) {
    if (!isOpen_) onChosen_.Invoke();
}

void ChestObject::SetOpenEvent(std::shared_ptr<const MissionReward> missionReward,
                               Handler eventHandler, ChestCompositePanel& chestCompositePanel) {
    reward_ = std::move(missionReward);
    // The panel serves as the handler's owner key. Without this removal an earlier handler could
    // open the chest with its old grant while reward_ already names the new reward.
    onChosen_.RemoveOwner(&chestCompositePanel);
    ChestCompositePanel* panel = &chestCompositePanel;
    onChosen_.Add([this, panel, handler = std::move(eventHandler)] { Open(handler, *panel); },
                  panel);
}

void ChestObject::Open(const Handler& handler, ChestCompositePanel& panel) {
    // A second press raced in before the chest showed itself open: nothing more to give.
    if (isOpen_ || !panel.HasTriesLeft()) return;
    if (chestIcon) chestIcon->gameObject()->SetActive(false);
    // Marked open before the handler runs: the handler may end the panel.
    isOpen_ = true;
    if (handler) {
        MissionOverArgs args;
        handler(*this, args);
    }
    // Comes after the handler, so the amount shown is the one the reward holds once the grant has
    // run.
    ShowContents(panel);
}

void ChestObject::ShowContents(const ChestCompositePanel& panel) {
    // A chest without a reward still opens and uses a try, but shows no contents.
    if (!reward_) return;
    if (reward_->eRewardType != ERewardType::Currency) {
        if (uncountableRewardImg)
            uncountableRewardImg->SetSprite(panel.Picture(reward_->SpriteFill));
        SetShown(uncountablerewardPanel.get(), true);
        return;
    }
    if (countableRewardImg) countableRewardImg->SetSprite(panel.Picture(reward_->SpriteFill));
    if (ammountText) {
        ammountText->SetText(std::to_string(reward_->Ammount));
        ammountText->gameObject()->SetActive(true);
    }
    SetShown(countableRewardPanel.get(), true);
}

}  // namespace Velkor

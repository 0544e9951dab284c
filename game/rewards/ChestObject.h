#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/framework/MissionReward.h"

namespace Velkor {

class ChestCompositePanel;
class MissionOverArgs;

/// One chest of the chest grid. A press on a closed chest raises OnChosen; the panel's handler
/// then grants what the chest holds and the chest shows it: coins with their amount, or a skin.
/// The chest's own object takes the press (a hit on any of its pictures reaches it).
class ChestObject : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    using Handler = std::function<void(const ChestObject& sender, MissionOverArgs& args)>;

    /// Hides both ways of showing the contents: a new chest is closed.
    void Awake() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;

    /// What opening this chest does: nothing while `panel` has no tries left; otherwise the
    /// closed picture goes, `eventHandler` runs (it grants and spends a try) and the contents
    /// show. Replaces what an earlier call of the same panel set.
    void SetOpenEvent(std::shared_ptr<const MissionReward> missionReward, Handler eventHandler,
                      ChestCompositePanel& chestCompositePanel);

    engine::Event<>& OnChosen() { return onChosen_; }
    bool isOpen() const { return isOpen_; }
    /// The reward given by SetOpenEvent (null before).
    const MissionReward* Reward() const { return reward_.get(); }

    // Set in the scene.
    engine::Ref<engine::ui::Image> countableRewardImg;
    engine::Ref<engine::ui::Image> uncountableRewardImg;
    engine::Ref<engine::GameObject> countableRewardPanel;
    engine::Ref<engine::GameObject> uncountablerewardPanel;
    engine::Ref<engine::ui::Image> chestIcon;
    engine::Ref<engine::ui::Text> ammountText;

private:
    void Open(const Handler& handler, ChestCompositePanel& panel);
    void ShowContents(const ChestCompositePanel& panel);

    engine::Event<> onChosen_;
    std::shared_ptr<const MissionReward> reward_;
    bool isOpen_ = false;
};

}  // namespace Velkor

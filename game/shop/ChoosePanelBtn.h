#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velkor {

/// A tab button of the shop: a chosen and a not-chosen look, each with the catalogue's name.
class ChoosePanelBtn : public engine::Component {
public:
    /// The button raises OnChoosePressed.
    void Awake() override;

    /// Writes `name` into both labels.
    void SetName(const std::string& name);
    /// Shows the chosen look when `chosen`, the other one otherwise.
    void SetStatus(bool chosen);
    bool IsChosen() const { return isChosen; }
    void SetIsChosen(bool chosen) { SetStatus(chosen); }

    engine::Ref<engine::GameObject> chooseParent;
    engine::Ref<engine::GameObject> NOTChosenParent;
    engine::Ref<engine::ui::Text> textChosen;
    engine::Ref<engine::ui::Text> textNOTChosen;
    engine::Ref<engine::ui::Button> chooseBtn;
    std::function<void()> OnChoosePressed;

private:
    bool isChosen = false;
};

}  // namespace Velkor

#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Velkor {

/// The one confirmation dialog of the game: it pops up, and once fully open its agree and
/// decline buttons call back and close it.
class ConfirmPanel : public engine::Component {
public:
    /// Becomes the dialog (or destroys its object when there already is one) and hides itself.
    void Awake() override;
    /// Opens the dialog; `onAgree` / `onDecline` (either may be empty) run on the button pressed,
    /// which closes the dialog. Presses during the opening animation do nothing.
    void Show(std::function<void()> onAgree, std::function<void()> onDecline);

    engine::Ref<engine::ui::Button> agreeBtn;
    engine::Ref<engine::ui::Button> declineBtn;
    float showTime = 0.25f;
    float hideTime = 0.2f;
    engine::Ref<engine::GameObject> turnMeOnOff;
    /// What grows as the dialog opens and shrinks as it closes (the dialog itself when unset).
    /// A backdrop outside it takes every press from the first frame of the opening to the last
    /// of the closing.
    engine::Ref<engine::Transform> popUp;

    /// The single dialog; reads null once it is destroyed.
    static inline engine::Ref<ConfirmPanel> Instance;

private:
    engine::Transform& PopUp();
    void ArmButtons(std::function<void()> onAgree, std::function<void()> onDecline);
    void Close();
    void RemoveListeners();
};

}  // namespace Velkor

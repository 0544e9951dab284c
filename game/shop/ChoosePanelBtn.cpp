/*
 * Switches a tab between its two looks and passes button presses on through a callback.
 */
#include "game/shop/ChoosePanelBtn.h"

namespace Velkor {

void ChoosePanelBtn::Awake() {
    if (chooseBtn)
        chooseBtn->onClick().AddListener([this] {
            // Read at the press, so the callback may be set or replaced after Awake; an empty one
            // is skipped.
            if (OnChoosePressed) OnChoosePressed();
        });
}

void ChoosePanelBtn::SetName(const std::string& name) {
    if (textChosen) textChosen->SetText(name);
    if (textNOTChosen) textNOTChosen->SetText(name);
}

void ChoosePanelBtn::SetStatus(bool chosen) {
    isChosen = chosen;
    if (chooseParent) chooseParent->SetActive(chosen);
    if (NOTChosenParent) NOTChosenParent->SetActive(!chosen);
}

}  // namespace Velkor

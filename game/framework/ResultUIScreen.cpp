/*
 * The public switches all go through SetPanels, which sets both panels on each call and skips one
 * that is missing.
 */
#include "game/framework/ResultUIScreen.h"

namespace Velkor {

void ResultUIScreen::HideBothPanels() { SetPanels(false, false); }

void ResultUIScreen::ShowWinPanel() { SetPanels(true, false); }

void ResultUIScreen::ShowLosePanel() { SetPanels(false, true); }

void ResultUIScreen::SetPanels(bool win, bool lose) {
    if (winPanel) winPanel->SetActive(win);
    if (losePanel) losePanel->SetActive(lose);
}

}  // namespace Velkor

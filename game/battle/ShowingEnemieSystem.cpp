#include "game/battle/ShowingEnemieSystem.h"

#include "engine/ui/RectTransform.h"

namespace Velkor {

void ShowingEnemieSystem::FitText(engine::ui::Text& text, std::string label) {
    text.SetText(std::move(label));
    const float width = text.rectTransform().Rect().size.x;
    while (text.FontSize() > kSmallestFontSize && text.PreferredWidth() > width)
        text.SetFontSize(text.FontSize() - 1);
}

void ShowingEnemieSystem::OnInit() {
    // The enemy preview's picture is put on the card by the preview camera's owner.
    if (!screen || !screen->BotText()) return;
    FitText(*screen->BotText(), game->Plan().opponentLabel);
}

}  // namespace Velkor

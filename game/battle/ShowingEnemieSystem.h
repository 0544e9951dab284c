#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/framework/GameSystemWithScreen.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// Introduces the opponent on the drawing screen with the label the level's plan gives it (the
/// level number on the first levels, later an invented player's name), sized to fit the card.
class ShowingEnemieSystem : public GameSystemWithScreen<DrawingUIScreen>, public IIniting {
public:
    void OnInit() override;

    /// Writes `label` into `text`, shrinking its font size (down to `kSmallestFontSize`) until
    /// the label fits the width of its rectangle on one line.
    static void FitText(engine::ui::Text& text, std::string label);

    static constexpr int kSmallestFontSize = 16;
};

}  // namespace Velkor

#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Velkor {

/// A hint's picture: the bubble drawn for it, its icon and the line it says.
struct HintPicture {
    engine::ui::SpriteRef sprite;
    engine::ui::SpriteRef icon;
    std::string text;
};

/// Shows and hides a screen's hint image (a bubble whose label is a child of the image) and the
/// tutorials' hand pointer.
class TutorialHint {
public:
    /// Name of the image under a hint's image that shows the hint's icon.
    static constexpr const char* kIconName = "HintIcon";

    /// Puts `picture` into `image` (the sprite when it has one, the icon and the text into the
    /// icon image and the label under it) and shows the image. Null images are ignored.
    static void Show(engine::ui::Image* image, const HintPicture& picture);
    /// Switches the image's object on and the image enabled.
    static void Show(engine::ui::Image* image);
    /// Switches the image's object off.
    static void Hide(engine::ui::Image* image);
    /// The image is on screen: enabled, its object active in the hierarchy.
    static bool Shown(const engine::ui::Image* image);
};

}  // namespace Velkor

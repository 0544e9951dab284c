#pragma once

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

// The tutorials' pictures drawn in code: the hand pointer, lifted or pressing, and the hint
// bubbles.
namespace Velkor::Screens::TutorialPictures {

/// Where the tip of the pointing finger lies in the hand's picture (fractions, from the
/// bottom-left): the pointer's pivot, so the tip lands on the point shown.
inline constexpr glm::vec2 kFingertip{0.36f, 0.93f};

/// A white hand with a dark outline pointing up with its index finger; `pressed` adds the ripple
/// of a tap round the fingertip. Made once per size.
engine::ui::SpriteRef Hand(int size, bool pressed);

/// A hint bubble `width` x `height` pixels: a white body with a rim in `accent`, a round badge in
/// `accent` at its left (for the hint's icon), a tail below the middle and a soft shadow.
engine::ui::SpriteRef Bubble(int width, int height, glm::vec4 accent);

/// The parts of a bubble of that size, in pixels from its bottom-left corner, for placing its
/// label and icon over it.
struct BubbleParts {
    glm::vec2 badgeCentre{0.0f};
    float badgeRadius = 0.0f;
    float tailHeight = 0.0f;  // the body starts this high
    float textLeft = 0.0f;    // the label starts right of the badge
};
BubbleParts PartsOf(int width, int height);

}  // namespace Velkor::Screens::TutorialPictures

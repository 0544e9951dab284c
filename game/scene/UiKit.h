#pragma once

#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "game/framework/EGamestate.h"

// Small builders of the game's screens: placed rectangles, images, labels, chunky buttons and
// sliders in the game's palette. Sizes are canvas units of the 1080 x 1920 reference screen.
namespace Velkor::Screens {

// The UI types every layout names.
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::SpriteFactory;
using engine::ui::Text;
using Anchor = engine::ui::Text::Anchor;

namespace Palette {
inline const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const glm::vec4 kInk{0.16f, 0.18f, 0.32f, 1.0f};
inline const glm::vec4 kShadow{0.05f, 0.08f, 0.2f, 0.35f};
inline const glm::vec4 kGreen{0.36f, 0.82f, 0.3f, 1.0f};
inline const glm::vec4 kGreenEdge{0.2f, 0.58f, 0.2f, 1.0f};
inline const glm::vec4 kOrange{1.0f, 0.62f, 0.16f, 1.0f};
inline const glm::vec4 kOrangeEdge{0.86f, 0.4f, 0.08f, 1.0f};
inline const glm::vec4 kBlue{0.24f, 0.6f, 1.0f, 1.0f};
inline const glm::vec4 kBlueEdge{0.12f, 0.38f, 0.8f, 1.0f};
inline const glm::vec4 kRed{0.95f, 0.33f, 0.33f, 1.0f};
inline const glm::vec4 kRedEdge{0.72f, 0.16f, 0.2f, 1.0f};
inline const glm::vec4 kPurple{0.6f, 0.4f, 0.95f, 1.0f};
inline const glm::vec4 kPurpleEdge{0.4f, 0.24f, 0.75f, 1.0f};
inline const glm::vec4 kGold{1.0f, 0.84f, 0.24f, 1.0f};
inline const glm::vec4 kPanel{1.0f, 1.0f, 1.0f, 0.96f};
inline const glm::vec4 kPanelTint{0.9f, 0.94f, 1.0f, 1.0f};
inline const glm::vec4 kDim{0.05f, 0.07f, 0.16f, 0.55f};
inline const glm::vec4 kPill{0.08f, 0.12f, 0.3f, 0.45f};
}  // namespace Palette
namespace P = Palette;

// Anchor points of a rectangle.
inline const glm::vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f},
    kCentre{0.5f, 0.5f}, kRight{1, 0.5f}, kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// A rectangle under `parent`: both anchors at `anchor`, the pivot, anchored position and size.
engine::ui::RectTransform* Place(const char* name, engine::Transform* parent, glm::vec2 anchor,
                                 glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
/// A rectangle stretched over its parent less `inset` on every side.
engine::ui::RectTransform* Fill(const char* name, engine::Transform* parent, float inset = 0.0f);
inline engine::Transform* T(engine::ui::RectTransform* rt) { return &rt->transform(); }

/// An image; sliced when the sprite has a border (rounded rectangles), never a pointer target
/// unless asked.
engine::ui::Image* AddImage(engine::ui::RectTransform* rt, const engine::ui::SpriteRef& sprite,
                            const glm::vec4& color, bool takesPointer = false);
/// A rounded panel with a soft drop shadow below it, both under one placed object; returns the
/// panel's face (stretched over that object).
engine::ui::RectTransform* Panel(const char* name, engine::Transform* parent, glm::vec2 anchor,
                                 glm::vec2 pivot, glm::vec2 position, glm::vec2 size,
                                 const glm::vec4& color, int radius = 40);
/// A label; bold labels get an outline in `outline` (alpha 0: none) and a drop shadow.
engine::ui::Text* AddText(engine::ui::RectTransform* rt, const std::string& text, int size,
                          const glm::vec4& color, engine::ui::Text::Anchor anchor,
                          bool bold = false, glm::vec4 outline = glm::vec4(0.0f));
/// A label filling `parent`.
engine::ui::Text* Label(engine::Transform* parent, const std::string& text, int size,
                        const glm::vec4& color, bool bold = true,
                        engine::ui::Text::Anchor anchor = engine::ui::Text::Anchor::MiddleCenter,
                        glm::vec4 outline = glm::vec4(0.0f));

/// A chunky button: a darker edge below a rounded face, an optional icon at the left and a bold
/// label. Returns the button (on the face, which takes the pointer).
engine::ui::Button* ChunkyButton(const char* name, engine::Transform* parent, glm::vec2 anchor,
                                 glm::vec2 pivot, glm::vec2 position, glm::vec2 size,
                                 const glm::vec4& face, const glm::vec4& edge,
                                 const std::string& label, int fontSize,
                                 const engine::ui::SpriteRef& icon = nullptr);
/// A round button with an icon in its middle.
engine::ui::Button* RoundButton(const char* name, engine::Transform* parent, glm::vec2 anchor,
                                glm::vec2 pivot, glm::vec2 position, float diameter,
                                const glm::vec4& face, const glm::vec4& edge,
                                const engine::ui::SpriteRef& icon);
/// A horizontal slider: a dark rounded track, a coloured fill and, if asked, a round knob.
engine::ui::Slider* BarSlider(
    const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
    glm::vec2 position, glm::vec2 size, const glm::vec4& fill, float value, bool knob = false,
    engine::ui::Slider::Direction direction = engine::ui::Slider::Direction::LeftToRight);
/// A square picture of `size` (its aspect kept) under `parent`.
engine::ui::RectTransform* IconImage(engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                                     glm::vec2 position, float size,
                                     const engine::ui::SpriteRef& sprite,
                                     glm::vec4 color = Palette::kWhite);
/// A speech bubble with a line of text (the tutorials' hint pictures); returns its image.
engine::ui::Image* Bubble(engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size, const std::string& text, int fontSize);
/// A plain line of text that takes the finger (a "No, thanks" under a panel's main button),
/// anchored at the bottom of `parent`.
engine::ui::Button* TextButton(const char* name, engine::Transform* parent, glm::vec2 position,
                               const char* text);
/// A pill with a coin, the amount and a plus; returns the amount's label.
engine::ui::Text* CoinCounter(engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                              glm::vec2 position, const std::string& amount,
                              engine::ui::RectTransform** pill = nullptr);

/// The nearest canvas among the object of `c` and its ancestors; null when there is none.
engine::Transform* CanvasOf(const engine::Component* c);
/// An animator on `rt` that slides it between `out` (its place until shown) and `in` over
/// `seconds`: trigger "Show" slides it in, "Return" out, each from wherever it is.
engine::Animator* AddSlideInOut(engine::ui::RectTransform* rt, glm::vec2 out, glm::vec2 in,
                                float seconds);

/// A screen object of class `Screen` stretched over the canvas, for state `type`, with its content
/// object switched off (the UI manager opens it); returns the screen and its content.
template <class Screen>
std::pair<Screen*, engine::Transform*> MakeScreen(const char* name, engine::Transform* canvas,
                                                  EGamestate type) {
    engine::ui::RectTransform* root = Fill(name, canvas);
    engine::ui::RectTransform* content = Fill("Content", T(root));
    content->gameObject()->SetActive(false);
    Screen* screen = root->gameObject()->template AddComponent<Screen>();
    screen->type = type;
    screen->screen = content->gameObject();
    return {screen, T(content)};
}

}  // namespace Velkor::Screens

/*
 * Assembles the game's widgets from nested rectangles. Place and Fill make the rectangles,
 * AddImage and AddText put graphics on them, and the larger builders stack these from back to
 * front: shadow or edge first, then the face, then its content. Creation order is therefore
 * drawing order and must be kept. Graphics ignore the pointer unless asked, so a press on a label
 * or icon falls through to the face or track below it. The last function adds motion, an animator
 * whose two sliding clips start from wherever the rectangle is.
 */
#include "game/scene/UiKit.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteFactory.h"

namespace Velkor::Screens {

namespace {

// Moves the element to `to` as the clip plays, from where it stood when the clip (re)started,
// so that a "Show" while shown keeps it in place and a "Return" mid-slide goes straight back.
engine::AnimationClip SlideTo(glm::vec2 to, float seconds) {
    // Held by a shared pointer because the sampler is stored inside the clip: copies of it go on
    // using the same record. That also means one clip should move one object.
    struct Start {
        float lastT = 2.0f;  // above any t: the first sample starts the slide
        glm::vec2 from{0.0f};
    };
    auto start = std::make_shared<Start>();
    engine::AnimationClip clip(seconds);
    clip.OnSample(
        [to, start](engine::Animator& animator, float t) {
            auto* rt = animator.gameObject()->GetComponent<RectTransform>();
            // A t below the last one marks a restart, so the present position becomes the new
            // start. This relies on t not falling during a run, which holds for OutCubic; an ease
            // that overshoots and comes back would look like a restart. Starting at 40 with a
            // target of 100, t = 0.5 gives 40 + 60 * 0.5 = 70.
            if (t < start->lastT) start->from = rt->AnchoredPosition();
            start->lastT = t;
            rt->SetAnchoredPosition(start->from + (to - start->from) * t);
        },
        engine::Ease::OutCubic);
    return clip;
}

}  // namespace

// With both anchors on one point the size is absolute, and the position is the pivot's offset from
// that point. Anchor and pivot {1, 0.5} with position {-12, 0} put the right edge 12 units inside
// the parent's.
RectTransform* Place(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size) {
    return engine::ui::CreateUiObject(name, parent, anchor, anchor, pivot, position, size);
}

RectTransform* Fill(const char* name, engine::Transform* parent, float inset) {
    RectTransform* rt = engine::ui::CreateUiObject(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    // The anchors span the parent, so the size delta is added to the parent's size: an inset of 7
    // gives -14, which is 7 off each side.
    rt->SetSizeDelta(glm::vec2(-2.0f * inset));
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

Image* AddImage(RectTransform* rt, const engine::ui::SpriteRef& sprite, const glm::vec4& color,
                bool takesPointer) {
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetColor(color);
    img->SetRaycastTarget(takesPointer);
    // One non-zero border side is enough to slice, which keeps rounded corners undistorted at any
    // size. The sprite may be null, as TextButton passes it.
    if (sprite && sprite->border != glm::vec4(0.0f)) img->SetType(Image::Type::Sliced);
    return img;
}

RectTransform* Panel(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size, const glm::vec4& color, int radius) {
    RectTransform* root = Place(name, parent, anchor, pivot, position, size);
    RectTransform* shadow = Fill("Shadow", T(root));
    // The shadow is as large as the face and shifted down, so it shows as a strip 12 units high
    // below it.
    shadow->SetAnchoredPosition({0, -12});
    AddImage(shadow, SpriteFactory::RoundedRect(radius), Palette::kShadow);
    RectTransform* panel = Fill("Face", T(root));
    AddImage(panel, SpriteFactory::RoundedRect(radius), color, true);
    // The face is a child of the placed object, so moving it leaves the shadow behind; to move the
    // whole panel, move its parent.
    return panel;
}

Text* AddText(RectTransform* rt, const std::string& s, int size, const glm::vec4& color,
              Text::Anchor anchor, bool bold, glm::vec4 outline) {
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(anchor);
    // Text never takes the pointer, so a press on it reaches the button face underneath.
    t->SetRaycastTarget(false);
    if (bold) {
        t->SetFontStyle(engine::ui::Font::Style::Bold);
        // The effect grows with the font: size 50 gives 50 * 0.06 + 1 = 4 units. A bold label gets
        // either the outline or the shadow, and one that isn't bold ignores `outline`.
        const float depth = static_cast<float>(size) * 0.06f + 1.0f;
        if (outline.a > 0.0f)
            t->SetEffect(Text::Effect::Outline, outline, {depth, -depth});
        else
            t->SetEffect(Text::Effect::Shadow, {0.0f, 0.0f, 0.1f, 0.3f}, {0.0f, -depth});
    }
    return t;
}

Text* Label(engine::Transform* parent, const std::string& text, int size, const glm::vec4& color,
            bool bold, Text::Anchor anchor, glm::vec4 outline) {
    // The text gets a child object, so `parent` can already carry an image of its own.
    return AddText(Fill("Label", parent), text, size, color, anchor, bold, outline);
}

engine::ui::Button* ChunkyButton(const char* name, engine::Transform* parent, glm::vec2 anchor,
                                 glm::vec2 pivot, glm::vec2 position, glm::vec2 size,
                                 const glm::vec4& face, const glm::vec4& edge,
                                 const std::string& label, int fontSize,
                                 const engine::ui::SpriteRef& icon) {
    // Taken from the shorter side so that the corners suit the button's shape: 400 x 110 gives
    // 35.2, cut to 35.
    const int radius = static_cast<int>(std::min(size.x, size.y) * 0.32f);
    RectTransform* root = Place(name, parent, anchor, pivot, position, size);
    RectTransform* under = Fill("Edge", T(root));
    // The edge sticks out 12 units below the placed rectangle, so neighbours laid out underneath
    // need that much more room.
    under->SetAnchoredPosition({0, -12});
    AddImage(under, SpriteFactory::RoundedRect(radius), edge);
    RectTransform* faceRect = Fill("Face", T(root));
    Image* img = AddImage(faceRect, SpriteFactory::RoundedRect(radius), face, true);
    // A lighter band over the upper half gives the face some volume.
    RectTransform* shine =
        Place("Shine", T(faceRect), {0.5f, 1}, {0.5f, 1}, {0, -8}, {size.x - 24, size.y * 0.42f});
    // The band's corners follow the button's in whole numbers: a radius of 35 gives 17 + 4 = 21.
    AddImage(shine, SpriteFactory::RoundedRect(radius / 2 + 4), glm::vec4(1, 1, 1, 0.22f));
    float textShift = 0.0f;
    if (icon) {
        const float s = size.y * 0.62f;
        // Keeps the icon 30 units from the left edge when there is a label, and centres it
        // otherwise. For 400 x 100 the icon is 62 wide and the gap is 200 - 31 - 30 = 139, so its
        // left side lies at 200 - 139 - 31 = 30.
        const float gap = label.empty() ? 0.0f : size.x * 0.5f - s * 0.5f - 30.0f;
        RectTransform* iconRect =
            Place("Icon", T(faceRect), {0.5f, 0.5f}, {0.5f, 0.5f}, {-gap, 0}, {s, s});
        AddImage(iconRect, icon, Palette::kWhite)->SetPreserveAspect(true);
        // Half the icon's width, which moves the text towards the middle of the space the icon
        // leaves.
        textShift = s * 0.5f;
    }
    if (!label.empty()) {
        RectTransform* text = Fill("Text", T(faceRect));
        text->SetAnchoredPosition({textShift, 2});
        // The outline is the edge colour darkened to 80 percent. Its alpha is forced to 1, so
        // AddText picks the outline over the shadow.
        AddText(text, label, fontSize, Palette::kWhite, Text::Anchor::MiddleCenter, true,
                glm::vec4(glm::vec3(edge) * 0.8f, 1.0f));
    }
    // The component goes on the root, which has no graphic; the face below it takes the pointer.
    // Moving the button's object thus moves all its layers together.
    auto* button = root->gameObject()->AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(img);
    return button;
}

engine::ui::Button* RoundButton(const char* name, engine::Transform* parent, glm::vec2 anchor,
                                glm::vec2 pivot, glm::vec2 position, float diameter,
                                const glm::vec4& face, const glm::vec4& edge,
                                const engine::ui::SpriteRef& icon) {
    // The circle sprite needs a whole size, while the rectangle keeps the exact diameter and
    // stretches the sprite over any fraction.
    const int d = static_cast<int>(diameter);
    RectTransform* root = Place(name, parent, anchor, pivot, position, {diameter, diameter});
    RectTransform* under = Fill("Edge", T(root));
    under->SetAnchoredPosition({0, -10});
    AddImage(under, SpriteFactory::Circle(d), edge);
    RectTransform* faceRect = Fill("Face", T(root));
    Image* img = AddImage(faceRect, SpriteFactory::Circle(d), face, true);
    RectTransform* iconRect =
        Place("Icon", T(faceRect), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, glm::vec2(diameter * 0.6f));
    AddImage(iconRect, icon, Palette::kWhite)->SetPreserveAspect(true);
    auto* button = root->gameObject()->AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(img);
    return button;
}

engine::ui::Slider* BarSlider(const char* name, engine::Transform* parent, glm::vec2 anchor,
                              glm::vec2 pivot, glm::vec2 position, glm::vec2 size,
                              const glm::vec4& fill, float value, bool knob,
                              engine::ui::Slider::Direction direction) {
    // Half the shorter side makes the ends full semicircles.
    const int radius = static_cast<int>(std::min(size.x, size.y) * 0.5f);
    RectTransform* track = Place(name, parent, anchor, pivot, position, size);
    // The track alone takes the pointer; the fill and knob let it through to this object, which
    // carries the slider.
    AddImage(track, SpriteFactory::RoundedRect(radius), Palette::kPill, true);
    RectTransform* area = Fill("FillArea", T(track), 7.0f);
    RectTransform* fillRect = Fill("Fill", T(area));
    // The radius shrinks by the same 7 units as the area's inset, so both outlines stay parallel:
    // a bar 60 thick has 30 outside and 23 inside. The shorter side must stay above 14 for the
    // fill to have any radius.
    AddImage(fillRect, SpriteFactory::RoundedRect(radius - 7), fill);
    RectTransform* shine = Place("Shine", T(fillRect), {0.5f, 1}, {0.5f, 1}, {0, -4}, {-16, 0});
    // Replaces the single anchor from Place with one along the whole top edge, so the shine
    // follows the fill's width as the value changes, 8 units short at each end. On a bar 60 thick
    // it is (60 - 14) * 0.35 = 16.1 high.
    shine->SetAnchors({0, 1}, {1, 1});
    shine->SetSizeDelta({-16, (std::min(size.x, size.y) - 14) * 0.35f});
    AddImage(shine, SpriteFactory::RoundedRect(8), glm::vec4(1, 1, 1, 0.3f));
    auto* slider = track->gameObject()->AddComponent<engine::ui::Slider>();
    slider->SetDirection(direction);
    slider->SetFillRect(fillRect);
    if (knob) {
        RectTransform* handleArea = Fill("HandleArea", T(track));
        // The knob stands out 15 units on each side of the bar: 60 thick gives 90.
        const float k = std::min(size.x, size.y) + 30.0f;
        RectTransform* handle =
            Place("Handle", T(handleArea), {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {k, k});
        handle->SetAnchors({0, 0}, {0, 1});
        // The anchors span the track's height, so the 30 is added to it: 60 + 30 = 90, the same as
        // k on a horizontal bar.
        handle->SetSizeDelta({k, 30.0f});
        RectTransform* ring = Place("Ring", T(handle), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -5}, {k, k});
        AddImage(ring, SpriteFactory::Circle(static_cast<int>(k)), Palette::kShadow);
        RectTransform* face = Place("Face", T(handle), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {k, k});
        AddImage(face, SpriteFactory::Circle(static_cast<int>(k)), Palette::kWhite);
        RectTransform* dot =
            Place("Dot", T(face), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, glm::vec2(k * 0.45f));
        AddImage(dot, SpriteFactory::Circle(static_cast<int>(k * 0.45f)), fill);
        slider->SetHandleRect(handle);
    }
    // Set after the direction and both rectangles, so the first value already has everything it
    // positions.
    slider->SetValue(value);
    return slider;
}

RectTransform* IconImage(engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                         glm::vec2 position, float size, const engine::ui::SpriteRef& sprite,
                         glm::vec4 color) {
    RectTransform* rt = Place("Icon", parent, anchor, pivot, position, glm::vec2(size));
    // The rectangle is square, but a sprite twice as wide as high is drawn at half the height, not
    // squashed.
    AddImage(rt, sprite, color)->SetPreserveAspect(true);
    return rt;
}

// A speech bubble with a line of text (the tutorials' hint pictures).
Image* Bubble(engine::Transform* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
              const std::string& text, int fontSize) {
    RectTransform* bubble =
        Panel("Bubble", parent, anchor, kCentre, position, size, Palette::kWhite, 36);
    // A square centred on the bottom edge and turned by 45 degrees: its diagonal is about 62, so a
    // point some 31 units long shows below. It has the face's colour, so the two merge, and it
    // comes before the label so the text stays on top.
    RectTransform* tail = Place("Tail", T(bubble), kBottom, kCentre, {0, 0}, {44, 44});
    tail->transform().SetLocalEulerAngles({0, 0, 45});
    AddImage(tail, SpriteFactory::White(), Palette::kWhite);
    Label(T(bubble), text, fontSize, Palette::kInk, true);
    // This is the image Panel put on the face, so it covers neither the shadow nor the tail.
    return bubble->gameObject()->GetComponent<Image>();
}

Text* CoinCounter(engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position,
                  const std::string& amount, RectTransform** pillOut) {
    RectTransform* pill = Place("Coins", parent, anchor, pivot, position, {350, 96});
    AddImage(pill, SpriteFactory::RoundedRect(48), Palette::kPill);
    // Larger than the 96 unit pill on purpose of layout: it rises 4 units above and below, and
    // spans -8 to 96 across.
    RectTransform* coin = Place("Coin", T(pill), {0, 0.5f}, {0.5f, 0.5f}, {44, 0}, {104, 104});
    AddImage(coin, SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 104), Palette::kWhite);
    // The amount spans 100 to 270, between the coin's end at 96 and the plus, which starts at 350
    // - 12 - 64 = 274.
    RectTransform* text = Place("Amount", T(pill), {0, 0.5f}, {0, 0.5f}, {100, 2}, {170, 90});
    Text* label = AddText(text, amount, 48, Palette::kWhite, Text::Anchor::MiddleCenter, true);
    RectTransform* plus = Place("Plus", T(pill), {1, 0.5f}, {1, 0.5f}, {-12, 0}, {64, 64});
    AddImage(plus, SpriteFactory::Circle(64), Palette::kGreen);
    // Bold text gets a shadow from AddText, which is removed again here. The plus is only a
    // picture and takes no press.
    Label(T(plus), "+", 50, Palette::kWhite, true)->SetEffect(Text::Effect::None);
    if (pillOut) *pillOut = pill;
    return label;
}

engine::ui::Button* TextButton(const char* name, engine::Transform* parent, glm::vec2 position,
                               const char* text) {
    RectTransform* rect = Place(name, parent, kBottom, kBottom, position, {500, 90});
    // The label lets the pointer through, so without this image the button would have nothing to
    // hit.
    AddImage(rect, nullptr, glm::vec4(0.0f), true);  // takes the finger, draws nothing
    Label(T(rect), text, 48, glm::vec4(1, 1, 1, 0.95f), true);
    return rect->gameObject()->AddComponent<engine::ui::Button>();
}

engine::Transform* CanvasOf(const engine::Component* c) {
    // A null component is accepted and gives null. The climb starts at the object itself and stops
    // at the first canvas, so a nested one wins over the outer.
    engine::Transform* t = c ? &c->transform() : nullptr;
    while (t && !t->gameObject()->GetComponent<engine::ui::Canvas>()) t = t->Parent();
    return t;
}

engine::Animator* AddSlideInOut(RectTransform* rt, glm::vec2 out, glm::vec2 in, float seconds) {
    // Hidden has no clip to move the rectangle, so it is put at `out` by hand.
    rt->SetAnchoredPosition(out);
    auto* animator = rt->gameObject()->AddComponent<engine::Animator>();
    animator->AddState("Hidden");
    animator->AddState("Shown", SlideTo(in, seconds));
    animator->AddState("Returning", SlideTo(out, seconds));
    animator->SetDefaultState("Hidden");
    // Leaving from any state lets a trigger cut into a slide that is still running. The new slide
    // takes the full `seconds` however short the way left is.
    animator->AddTransition(engine::Animator::kAnyState, "Shown").triggers.push_back("Show");
    animator->AddTransition(engine::Animator::kAnyState, "Returning").triggers.push_back("Return");
    // Added to an active object, it was switched on before it had a state.
    animator->Play("Hidden");
    return animator;
}

}  // namespace Velkor::Screens

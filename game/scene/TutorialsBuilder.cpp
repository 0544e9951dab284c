#include "game/scene/TutorialsBuilder.h"

#include "engine/core/GameObject.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/TutorialPictures.h"
#include "game/scene/UiKit.h"

namespace Velkor {

namespace {

using namespace Screens;
namespace Pictures = Screens::TutorialPictures;

constexpr int kHandPixels = 256;
constexpr float kHandSize = 190.0f;               // canvas units
constexpr glm::vec2 kBubbleSize{880.0f, 160.0f};  // canvas units, tail included
constexpr int kHintFontSize = 46;
constexpr glm::vec2 kFlightHandAt{-80.0f, 520.0f};  // canvas units above the bottom's middle

// The hand on `pointer`, its pivot on the fingertip so that the tip lands on the point shown.
void DressPointer(Image* pointer, const TutorialsSceneParts& tutorials) {
    if (!pointer) return;
    pointer->SetSprite(tutorials.hand);
    pointer->SetPreserveAspect(true);
    pointer->SetRaycastTarget(false);
    RectTransform& rect = pointer->rectTransform();
    rect.SetSizeDelta(glm::vec2(kHandSize));
    rect.SetPivot(Pictures::kFingertip);
}

// The screens' bubbles are a face over a shadow, with a tail; a hint's bubble is drawn whole
// into the face instead, so showing or hiding the face shows or hides the whole hint.
void DressBubble(Image* face) {
    if (!face) return;
    engine::Transform* holder = face->transform().Parent();
    if (!holder) return;
    if (auto* rect = holder->gameObject()->GetComponent<RectTransform>())
        rect->SetSizeDelta(kBubbleSize);
    if (engine::Transform* shadow = holder->Find("Shadow")) shadow->gameObject()->SetActive(false);
    if (engine::Transform* tail = face->transform().Find("Tail"))
        tail->gameObject()->SetActive(false);
    face->SetType(Image::Type::Simple);
    face->SetColor(P::kWhite);
    face->SetRaycastTarget(false);
    const Pictures::BubbleParts bubble =
        Pictures::PartsOf(static_cast<int>(kBubbleSize.x), static_cast<int>(kBubbleSize.y));
    if (engine::Transform* label = face->transform().Find("Label")) {
        auto* rect = label->gameObject()->GetComponent<RectTransform>();
        const float left = bubble.textLeft, right = 30.0f, bottom = bubble.tailHeight;
        rect->SetSizeDelta({-left - right, -bottom});
        rect->SetAnchoredPosition({(left - right) * 0.5f, bottom * 0.5f});
        if (auto* text = label->gameObject()->GetComponent<Text>()) {
            text->SetFontSize(kHintFontSize);
            text->SetAlignment(Anchor::MiddleLeft);
        }
    }
    const float iconSize = bubble.badgeRadius * 1.3f;
    RectTransform* icon = Place(TutorialHint::kIconName, T(&face->rectTransform()), kBottomLeft,
                                kCentre, bubble.badgeCentre, glm::vec2(iconSize));
    AddImage(icon, nullptr, P::kWhite)->SetPreserveAspect(true);
    holder->gameObject()->SetActive(true);
    face->gameObject()->SetActive(false);
}

HintPicture Hint(const std::string& text, glm::vec4 accent, engine::ui::SpriteRef icon) {
    HintPicture hint;
    hint.sprite =
        Pictures::Bubble(static_cast<int>(kBubbleSize.x), static_cast<int>(kBubbleSize.y), accent);
    hint.icon = std::move(icon);
    hint.text = text;
    return hint;
}

void BuildLines(const TutorialsData& data, TutorialsSceneParts& tutorials) {
    for (const TutorialsData::Curve& curve : data.curves) {
        std::vector<glm::vec3> points;
        for (glm::vec2 p : curve) points.emplace_back(p, data.curvesZ);
        tutorials.curves.push_back(engine::BezierPath::FromControlPoints(points));
        auto* line =
            engine::GameObject::Create("TutorialLine")->AddComponent<engine::LineRenderer>();
        line->startWidth = line->endWidth = data.lineWidth;
        line->startColor = line->endColor = data.lineColor;
        tutorials.lines.push_back(line);
    }
}

}  // namespace

void TutorialsBuilder::Build(const TutorialsData& data, GameSceneParts& parts) {
    TutorialsSceneParts& tutorials = parts.tutorials;
    tutorials.data = &data;
    BuildLines(data, tutorials);
    tutorials.hand = Pictures::Hand(kHandPixels, false);
    tutorials.handPressed = Pictures::Hand(kHandPixels, true);
    tutorials.drawingHint = Hint(data.drawingHint, P::kBlue, Icons::Ball(96, P::kOrange));
    tutorials.assemblyHint = Hint(data.assemblyHint, P::kGreen, Icons::Gun(96));
    tutorials.restartHint = Hint(data.restartHint, P::kOrange, Icons::Restart(96));
    tutorials.flightHint = Hint(data.flightHint, P::kPurple, Icons::TopPropeller(96));
    if (engine::ui::Button* restart = parts.hud.restart)
        tutorials.restartButtonImage = dynamic_cast<Image*>(restart->TargetGraphic());
    if (DrawingUIScreen* drawing = parts.drawing.screen) {
        Image* hand = drawing->TutorialPointerImage();
        DressPointer(hand, tutorials);
        // Over everything of the screen: the hand also points at the menu and the restart button.
        if (hand && drawing->screen) {
            hand->transform().SetParent(&drawing->screen->transform(), true);
            hand->transform().SetAsLastSibling();
        }
        DressBubble(drawing->TutorialHelperTextImage());
    }
    if (GameUIScreen* battle = parts.flight.screen) {
        // Below the hint, on the screen itself: the stick shows only where it is enabled, and
        // a drag anywhere steers.
        Image* hand = battle->TutorialMovingPointerImage();
        DressPointer(hand, tutorials);
        if (hand && battle->screen) {
            hand->transform().SetParent(&battle->screen->transform(), false);
            RectTransform& rect = hand->rectTransform();
            rect.SetAnchors(kBottom, kBottom);
            rect.SetAnchoredPosition(kFlightHandAt);
        }
        DressBubble(battle->TutorialHelpTextImage());
    }
}

}  // namespace Velkor

#include "game/scene/SettingsScreenLayout.h"

#include "game/scene/ScreenIcons.h"
#include "game/scene/SettingsSwitchLook.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

namespace {

constexpr float kSwitchSize = 210.0f;
const glm::vec4 kOffFace{0.7f, 0.73f, 0.8f, 1.0f};
const glm::vec4 kOffEdge{0.48f, 0.51f, 0.6f, 1.0f};

// A round switch with its icon, its name and its state under it; returns the button and sets
// the icon (white when on, dimmed when off, as the systems set it), which its look follows.
engine::ui::Button* Switch(const char* name, engine::Transform* panel, float x,
                           const engine::ui::SpriteRef& icon, const char* label,
                           engine::ui::Image*& iconImage) {
    engine::ui::Button* button = RoundButton(name, panel, kCentre, kCentre, {x, 40}, kSwitchSize,
                                             P::kBlue, P::kBlueEdge, icon);
    iconImage = button->transform().Find("Face/Icon")->gameObject()->GetComponent<Image>();
    RectTransform* caption = Place("Caption", panel, kCentre, kTop, {x, -80}, {320, 60});
    AddText(caption, label, 44, P::kInk, Anchor::MiddleCenter, true);
    auto* look = button->gameObject()->AddComponent<SettingsSwitchLook>();
    look->icon = iconImage;
    look->face = dynamic_cast<Image*>(button->TargetGraphic());
    look->edge = button->transform().Find("Edge")->gameObject()->GetComponent<Image>();
    look->onFace = P::kBlue;
    look->onEdge = P::kBlueEdge;
    look->offFace = kOffFace;
    look->offEdge = kOffEdge;
    // A bar across the icon, from its top left to its bottom right.
    RectTransform* slash = Place("Off", T(&iconImage->rectTransform()), kCentre, kCentre, {0, 0},
                                 {kSwitchSize * 0.78f, 18});
    slash->transform().SetLocalEulerAngles({0, 0, -45});
    AddImage(slash, SpriteFactory::RoundedRect(9), P::kInk);
    look->slash = slash->gameObject();
    RectTransform* state = Place("State", panel, kCentre, kTop, {x, -140}, {200, 50});
    look->state = AddText(state, "ON", 36, P::kInk, Anchor::MiddleCenter, false);
    return button;
}

}  // namespace

SettingsLayout BuildSettings(engine::Transform* canvas) {
    SettingsLayout layout;
    RectTransform* root = Fill("SettingsPanel", canvas);
    layout.panel = root->gameObject();
    // The backdrop takes every press, so nothing beneath is pressed or drawn on.
    AddImage(root, SpriteFactory::White(), P::kDim, true);
    RectTransform* panel =
        Panel("Panel", T(root), kCentre, kCentre, {0, 60}, {820, 780}, P::kPanel, 56);
    RectTransform* title = Place("Title", T(panel), kTop, kTop, {0, -40}, {600, 110});
    AddText(title, "SETTINGS", 76, P::kWhite, Anchor::MiddleCenter, true, P::kBlueEdge);
    layout.hapticButton =
        Switch("Vibration", T(panel), -190, Icons::Vibration(128), "VIBRATION", layout.hapticIcon);
    layout.soundButton =
        Switch("Sound", T(panel), 190, Icons::Speaker(128), "SOUND", layout.soundIcon);
    layout.closeButton = ChunkyButton("Close", T(panel), kBottom, kBottom, {0, 50}, {420, 120},
                                      P::kGreen, P::kGreenEdge, "OK", 60);
    layout.panel->SetActive(false);
    return layout;
}

engine::ui::Button* BuildSettingsButton(engine::Transform* screen) {
    return RoundButton("Settings", screen, kTopRight, kTopRight, {-174, -36}, 116, P::kBlue,
                       P::kBlueEdge, SpriteFactory::MakeIcon(SpriteFactory::Icon::Gear, 96));
}

}  // namespace Velkor::Screens

/*
 * Assembles the battle screen's widgets in one pass and hands the screen component the ones it
 * needs through its setters. The widgets hang, directly or through a parent, under the content
 * node that MakeScreen returns with the component. The two banners and the boss bar are built
 * complete and then deactivated, so that showing one takes only a SetActive on the object the
 * screen was given. The texts and bar values written here are what the widgets start with.
 */
#include "game/scene/GameScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteFactory.h"
#include "game/framework/FixedJoystick.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

GameUIScreen* BuildGameScreen(engine::Transform* canvas) {
    auto [screen, content] = MakeScreen<GameUIScreen>("GameScreen", canvas, EGamestate::Game);
    screen->backgroundSprite = Icons::Gradient({1.0f, 0.9f, 0.7f, 1}, {0.42f, 0.7f, 1.0f, 1});

    // The aim over the enemy's pilot and over the part it turns to the player.
    RectTransform* target = IconImage(content, kCentre, kCentre, {250, 520}, 220,
                                      Icons::Crosshair(220), {1, 0.25f, 0.25f, 0.95f});
    // IconImage returns the icon's rectangle while the setter wants the Image, so it is fetched
    // from the same object.
    screen->SetTargetingImage(target->gameObject()->GetComponent<Image>());
    RectTransform* rotating =
        Place("RotatingTarget", content, kCentre, kCentre, {50, 420}, {170, 170});
    rotating->transform().SetLocalEulerAngles({0, 0, 25});
    screen->SetRotatingPartTargetingImage(
        AddImage(rotating, SpriteFactory::Ring(170, 10), {1, 0.55f, 0.1f, 0.9f}));

    // The steering stick and the flight tutorial's sliders and hints.
    RectTransform* ring = Place("Joystick", content, kBottom, kCentre, {0, 300}, {380, 380});
    AddImage(ring, SpriteFactory::Circle(380), glm::vec4(0.1f, 0.15f, 0.35f, 0.3f), true);
    RectTransform* edge = Fill("Ring", T(ring));
    AddImage(edge, SpriteFactory::Ring(380, 14), glm::vec4(1, 1, 1, 0.85f));
    // The knob is built off centre: {60, 40} is about 72 units out, and with its own radius of 80
    // it reaches 152, inside the disc's radius of 190. Its dot is a child, so it follows when the
    // knob moves.
    RectTransform* knob = Place("Knob", T(ring), kCentre, kCentre, {60, 40}, {160, 160});
    AddImage(knob, SpriteFactory::Circle(160), P::kWhite);
    RectTransform* knobDot = Place("Dot", T(knob), kCentre, kCentre, {0, 0}, {90, 90});
    AddImage(knobDot, SpriteFactory::Circle(90), P::kBlue);
    // The stick component sits on the disc, not on the knob. The knob has to exist by now because
    // it is handed over as the handle.
    auto* stick = ring->gameObject()->AddComponent<FixedJoystick>();
    stick->SetHandle(knob);
    screen->SetFixedJoystick(stick);

    screen->SetTutorialHorizontalSlider(BarSlider("Horizontal", content, kBottom, kCentre, {0, 560},
                                                  {620, 56}, P::kOrange, 0.7f, true));
    // An upright bar needs both its size turned (56 wide, 520 tall) and its direction given; the
    // horizontal bars leave the direction at its default.
    auto* vertical = BarSlider("Vertical", content, kRight, kCentre, {-90, -180}, {56, 520},
                               P::kGreen, 0.35f, true, engine::ui::Slider::Direction::BottomToTop);
    screen->SetTutorialVerticalSlider(vertical);
    // The hand shares the horizontal slider's anchor, so their offsets compare directly: it
    // reaches up to 470 + 70 = 540 and overlaps the slider's lower edge at 560 - 28 = 532. Move
    // one and the other has to follow.
    screen->SetTutorialHorizontalSliderPointerImage(
        IconImage(content, kBottom, kCentre, {180, 470}, 140, Icons::Hand(140))
            ->gameObject()
            ->GetComponent<Image>());
    // Tied to the vertical slider in the same way: the slider runs from -440 to 80 and the hand
    // covers -390 to -250, in its lower half.
    screen->SetTutorialVerticalSliderPointerImage(
        IconImage(content, kRight, kCentre, {-60, -320}, 140, Icons::Hand(140))
            ->gameObject()
            ->GetComponent<Image>());
    // This hand is a child of the joystick's disc, so its offset counts from the disc's centre and
    // it moves along if the stick is placed elsewhere.
    screen->SetTutorialMovingPointerImage(
        IconImage(T(ring), kCentre, kCentre, {120, -40}, 150, Icons::Hand(150))
            ->gameObject()
            ->GetComponent<Image>());
    screen->SetTutorialHelpTextImage(
        Bubble(content, kBottom, {0, 700}, {600, 110}, "Drag to fly!", 50));

    // The stalemate rule coming: a count and the rule, below the HUD's top row.
    RectTransform* banner =
        Panel("Stalemate", content, kTop, kTop, {0, -300}, {860, 230}, P::kPanel, 48);
    // The two lines fill the banner's height exactly: 20 above, 110 for the count, 80 for the rule
    // and 20 below make 230. A taller line needs a taller panel, or the two overlap.
    RectTransform* count = Place("Count", T(banner), kTop, kTop, {0, -20}, {820, 110});
    Text* countText =
        AddText(count, "Stalemate in 5", 80, P::kRed, Anchor::MiddleCenter, true, P::kRedEdge);
    RectTransform* rule = Place("Rule", T(banner), kBottom, kBottom, {0, 20}, {820, 80});
    AddText(rule, "No hits: the machine with more balls left wins", 40, P::kInk,
            Anchor::MiddleCenter);
    // The panel's root holds its shadow and its face: the banner goes whole.
    engine::GameObject* whole = banner->transform().Parent()->gameObject();
    whole->SetActive(false);
    screen->SetStalemateBanner(whole, countText);

    // The guns' arming time: a count at the top while nobody can shoot yet.
    RectTransform* arming =
        Panel("Arming", content, kTop, kTop, {0, -300}, {640, 130}, P::kPanel, 48);
    // The arming panel has the same anchor and offset as the stalemate banner, so the two would
    // cover each other if both were switched on.
    RectTransform* armingLine = Place("Count", T(arming), kCentre, kCentre, {0, 0}, {600, 110});
    Text* armingText =
        AddText(armingLine, "Guns ready in 5", 64, P::kInk, Anchor::MiddleCenter, true, P::kWhite);
    // Again the panel's parent is the object to switch: turning off the face alone would leave its
    // shadow on the screen.
    engine::GameObject* armingWhole = arming->transform().Parent()->gameObject();
    armingWhole->SetActive(false);
    screen->SetArmingBanner(armingWhole, armingText);

    // A boss fight shows the boss's balls as a health bar across the top, under its title.
    RectTransform* boss = Place("BossBar", content, kTop, kTop, {-40, -50}, {640, 130});
    // The title's 60 and the bar's 56 leave a gap of 14 in the holder's 130.
    RectTransform* title = Place("Title", T(boss), kTop, kTop, {0, 0}, {640, 60});
    AddText(title, "BOSS", 52, P::kRed, Anchor::MiddleCenter, true, P::kRedEdge);
    // The screen gets the holder as well as the slider, so that switching the holder takes the
    // title with it. The bar starts full.
    screen->SetBossBar(boss->gameObject(), BarSlider("Health", T(boss), kBottom, kBottom, {0, 0},
                                                     {640, 56}, P::kRed, 1.0f));
    boss->gameObject()->SetActive(false);
    return screen;
}

}  // namespace Velkor::Screens

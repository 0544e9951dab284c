/*
 * Builds the gallery's interface in code: a HUD and the drawing, menu, battle, result, shop and
 * widget screens, filled with fixed sample texts and numbers. A screen builder calls MakeScreen
 * for a root and a switched-off content object, fills the content with the kit's helpers and the
 * local ones below, and gives the widgets that the screen works with to its component. Contents
 * are still off on return, so nothing shows until the caller or the screen turns one on. BuildHud
 * differs: it has no screen component and returns its handles in a struct.
 */
#include "game/scene/GalleryScreens.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteFactory.h"
#include "game/framework/FixedJoystick.h"
#include "game/framework/UIScaleMathWideScreen.h"
#include "game/scene/GalleryIcons.h"
#include "game/scene/GalleryKit.h"
#include "game/shop/ConfirmPanel.h"
#include "game/shop/PageSwiper.h"

namespace Velkor::Gallery {

namespace {

using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::SpriteFactory;
using engine::ui::Text;
using Anchor = engine::ui::Text::Anchor;
namespace P = Palette;

// Anchors and pivots as fractions of a rect, with y growing upwards. Place takes the anchor first,
// then the pivot, then an offset from the anchor: with kTopRight for both, {-36, -36} puts the
// widget's top right corner 36 units in from the right edge and 36 down from the top.
const glm::vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kCentre{0.5f, 0.5f},
    kRight{1, 0.5f}, kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// A screen object stretched over the canvas with its content object (switched off).
template <class Screen>
std::pair<Screen*, engine::Transform*> MakeScreen(const char* name, engine::Transform* canvas,
                                                  EGamestate type) {
    RectTransform* root = Fill(name, canvas);
    RectTransform* content = Fill("Content", T(root));
    // Off before a builder adds anything, so components placed under it do not wake half set up.
    content->gameObject()->SetActive(false);
    // The component goes on the root and not on the content, so switching the content off does not
    // switch off the screen itself.
    Screen* screen = root->gameObject()->template AddComponent<Screen>();
    screen->type = type;
    screen->screen = content->gameObject();
    return {screen, T(content)};
}

// Soft white clouds made of overlapping circles.
void Cloud(engine::Transform* parent, glm::vec2 anchor, glm::vec2 position, float size,
           float alpha = 0.9f) {
    RectTransform* cloud = Place("Cloud", parent, anchor, kCentre, position, {size, size * 0.5f});
    const glm::vec4 white(1, 1, 1, alpha);
    // Offset x, offset y and diameter, as fractions of `size`: in a cloud of 300 the second puff
    // sits at (0, 18) and is 168 across. With an alpha below 1 the overlaps look denser than the
    // rims.
    const std::array<glm::vec3, 4> puffs = {
        glm::vec3(-0.28f, -0.05f, 0.42f), glm::vec3(0.0f, 0.06f, 0.56f),
        glm::vec3(0.3f, -0.04f, 0.44f), glm::vec3(0.0f, -0.12f, 0.4f)};
    for (const glm::vec3& p : puffs) {
        RectTransform* puff = Place("Puff", T(cloud), kCentre, kCentre, {p.x * size, p.y * size},
                                    glm::vec2(p.z * size));
        AddImage(puff, SpriteFactory::Circle(static_cast<int>(p.z * size)), white);
    }
}

// A row of balls along a gentle curve: the player's drawn hull.
void BallStroke(engine::Transform* parent, glm::vec2 from, glm::vec2 to, float bend, int count,
                float size, glm::vec4 color) {
    // The first ball sits on `from` and the last on `to`, so `count` must be at least 2: with a
    // single ball the step below would be 0 / 0.
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // The sine lifts the middle by `bend` and leaves both ends in place; a negative bend sags.
        // For 13 balls from (-300, -120) to (260, -100) with a bend of 150, ball 6 has t = 0.5 and
        // lands at (-20, 40).
        const glm::vec2 p = from + (to - from) * t + glm::vec2(0, bend * std::sin(t * 3.14159f));
        RectTransform* ball = Place("Ball", parent, kCentre, kCentre, p, glm::vec2(size));
        AddImage(ball, Icons::Ball(static_cast<int>(size), color), P::kWhite);
    }
}

// Makes a square box but keeps the sprite's proportions, so a picture that is not square is fitted
// and not stretched. The rect is returned because callers place it further or fetch its Image from
// the same object.
RectTransform* IconImage(engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                         glm::vec2 position, float size, const engine::ui::SpriteRef& sprite,
                         glm::vec4 color = P::kWhite) {
    RectTransform* rt = Place("Icon", parent, anchor, pivot, position, glm::vec2(size));
    AddImage(rt, sprite, color)->SetPreserveAspect(true);
    return rt;
}

// A speech bubble with a line of text (the tutorials' hint pictures).
Image* Bubble(engine::Transform* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
              const std::string& text, int fontSize) {
    RectTransform* bubble = Panel("Bubble", parent, anchor, kCentre, position, size, P::kWhite, 36);
    // A 44 unit square turned by 45 degrees and centred on the lower edge: its upper half merges
    // with the bubble, which is the same white, and its lower half shows as a point about 31 units
    // long.
    RectTransform* tail = Place("Tail", T(bubble), kBottom, kCentre, {0, 0}, {44, 44});
    tail->transform().SetLocalEulerAngles({0, 0, 45});
    AddImage(tail, SpriteFactory::White(), P::kWhite);
    Label(T(bubble), text, fontSize, P::kInk, true);
    return bubble->gameObject()->GetComponent<Image>();
}

struct MenuItem {
    engine::ui::SpriteRef icon;
    const char* name;
    bool locked;
};

// Builds one slot of the detail menu. Its own position is left at zero because the row's layout
// group places it. `count` matters for open items alone; a locked one gets a faded icon under a
// lock and no badge.
void MenuSlot(engine::Transform* row, const MenuItem& item, int count) {
    RectTransform* slot = Place("Slot", row, kCentre, kCentre, {0, 0}, {150, 170});
    // The last argument makes the image take touches, which the button added at the end depends
    // on.
    AddImage(slot, SpriteFactory::RoundedRect(30), P::kPanelTint, true);
    RectTransform* icon = Place("Icon", T(slot), kTop, kTop, {0, -10}, {112, 112});
    AddImage(icon, item.icon, item.locked ? glm::vec4(1, 1, 1, 0.35f) : P::kWhite)
        ->SetPreserveAspect(true);
    RectTransform* label = Place("Name", T(slot), kBottom, kBottom, {0, 6}, {150, 46});
    AddText(label, item.name, 28, P::kInk, Anchor::MiddleCenter, true);
    if (item.locked) {
        IconImage(T(slot), kCentre, kCentre, {0, 18}, 64,
                  SpriteFactory::MakeIcon(SpriteFactory::Icon::Lock, 64), P::kInk);
    } else {
        // The pivot is the badge's centre, 12 units inside the corner, and its radius is 27, so it
        // sticks out 15 units past the slot's top and right edges.
        RectTransform* badge = Place("Count", T(slot), kTopRight, kCentre, {-12, -12}, {54, 54});
        AddImage(badge, SpriteFactory::Circle(54), P::kOrange);
        Label(T(badge), std::to_string(count), 30, P::kWhite, true);
    }
    // Added for locked and open slots alike.
    slot->gameObject()->AddComponent<engine::ui::Button>();
}

}  // namespace

Hud BuildHud(engine::Transform* canvas) {
    Hud hud;
    // CoinCounter returns the text and hands its background back through this pointer, which is
    // followed right after the call.
    RectTransform* pill = nullptr;
    hud.coinText = CoinCounter(canvas, kTopLeft, kTopLeft, {36, -44}, "1250", &pill);
    hud.coinImage = pill->gameObject()->GetComponent<Image>();

    RectTransform* keys = Place("Keys", canvas, kTopLeft, kTopLeft, {36, -156}, {250, 90});
    AddImage(keys, SpriteFactory::RoundedRect(48), P::kPill);
    // Keys stand at x = -70, 0 and 70. The first two are gold and the third is faded, which shows
    // a count of two out of three.
    for (int i = 0; i < 3; ++i) {
        IconImage(T(keys), kCentre, kCentre, {-70.0f + 70.0f * static_cast<float>(i), 0}, 68,
                  SpriteFactory::MakeIcon(SpriteFactory::Icon::Key, 68),
                  i < 2 ? P::kGold : glm::vec4(1, 1, 1, 0.35f));
    }
    hud.keys = T(keys);

    // The button has a holder of its own and the HUD returns both, so the whole corner can be
    // hidden or moved without touching the button's own state.
    RectTransform* holder =
        Place("RestartHolder", canvas, kTopRight, kTopRight, {-36, -36}, {120, 130});
    hud.restart = RoundButton("Restart", T(holder), kTop, kTop, {0, 0}, 116, P::kOrange,
                              P::kOrangeEdge, Icons::Restart(96));
    hud.restartHolder = T(holder);
    return hud;
}

// Fills the drawing screen from the top down: title, opponent's card, ball budget, board, detail
// menu. The board is a still picture of a drawing in progress; its strokes, pilot and feet are
// plain images, and the screen component is given the marker parent, the hand and the hint bubble.
DrawingUIScreen* BuildDrawingScreen(engine::Transform* canvas) {
    auto [screen, content] =
        MakeScreen<DrawingUIScreen>("DrawingScreen", canvas, EGamestate::Drawing);
    screen->useBackground = true;
    screen->backgroundSprite = Icons::Gradient({0.78f, 0.93f, 1.0f, 1}, {0.36f, 0.66f, 0.98f, 1});
    RectTransform* title = Place("Level", content, kTop, kTop, {0, -160}, {420, 100});
    AddText(title, "LEVEL 12", 72, P::kWhite, Anchor::MiddleCenter, true, P::kBlueEdge);

    // The opponent's card: a camera's view of it, and its name.
    RectTransform* card =
        Panel("Opponent", content, kTopRight, kTopRight, {-40, -280}, {300, 280}, P::kPanel, 36);
    RectTransform* view = Place("EnemyView", T(card), kTop, kTop, {0, -16}, {268, 200});
    auto* raw = view->gameObject()->AddComponent<engine::ui::RawImage>();
    raw->SetImage(Icons::EnemyPortrait(268, 200));
    // The portrait is there to be looked at; as a touch target it would block whatever lies
    // beneath it.
    raw->SetRaycastTarget(false);
    screen->SetEnemieRawImage(raw);
    RectTransform* bot = Place("BotName", T(card), kBottom, kBottom, {0, 6}, {280, 60});
    screen->SetBotText(AddText(bot, "Rusty Bot", 40, P::kInk, Anchor::MiddleCenter, true));
    // Centred near the card's left edge so that it straddles it: with its centre 10 units outside
    // and a radius of 48, the disc reaches 58 units out and 38 in.
    RectTransform* vs = Place("Versus", T(card), kLeft, kCentre, {-10, 40}, {96, 96});
    AddImage(vs, SpriteFactory::Circle(96), P::kRed);
    Label(T(vs), "VS", 40, P::kWhite, true);

    // The ball budget.
    RectTransform* budget = Place("Budget", content, kTopLeft, kTopLeft, {40, -290}, {620, 130});
    IconImage(T(budget), kLeft, kLeft, {0, 12}, 88, Icons::Ball(88, P::kOrange));
    RectTransform* caption = Place("Caption", T(budget), kTopLeft, kTopLeft, {104, 0}, {500, 56});
    AddText(caption, "Balls  24 / 40", 42, P::kWhite, Anchor::MiddleLeft, true, P::kBlueEdge);
    // The slider and the caption are set separately and have to agree: 24 of 40 balls is 0.6.
    screen->SetBallCountSlider(BarSlider("BallCount", T(budget), kBottomLeft, kBottomLeft,
                                         {104, 14}, {500, 50}, P::kGreen, 0.6f));

    // The drawing board with a stroke of balls reaching the pilot and one foot.
    RectTransform* board = Panel("Board", content, kCentre, kCentre, {0, 40}, {1000, 700},
                                 glm::vec4(1, 1, 1, 0.78f), 48);
    // Stretched over the board, so a marker and the thing it rings share coordinates: the pilot
    // and its marker both use (40, 150).
    RectTransform* markers = Fill("CheckConnection", T(board));
    screen->SetCheckConnectionParent(T(markers));
    BallStroke(T(board), {-300, -120}, {260, -100}, 150, 13, 70, P::kOrange);
    // Starts from the same point as the first stroke, so the two join, and ends 20 units above the
    // centre of the left foot's marker.
    BallStroke(T(board), {-300, -120}, {-340, -280}, 0, 4, 70, P::kOrange);
    IconImage(T(board), kCentre, kCentre, {40, 150}, 170, Icons::Pilot(170, P::kRed));
    // Positions with a flag for whether the hull reaches them. The flag picks the ring's colour,
    // green or white; the one false entry is the foot on the right, which the hand below points
    // out.
    const std::array<std::pair<glm::vec2, bool>, 3> checks = {
        std::pair(glm::vec2(40, 150), true), std::pair(glm::vec2(-340, -300), true),
        std::pair(glm::vec2(300, -300), false)};
    for (const auto& [at, connected] : checks) {
        RectTransform* marker = Place("Marker", T(markers), kCentre, kCentre, at, {210, 210});
        AddImage(marker, SpriteFactory::Ring(210, 12),
                 connected ? glm::vec4(0.3f, 0.85f, 0.3f, 0.9f) : glm::vec4(1, 1, 1, 0.9f));
    }
    IconImage(T(board), kCentre, kCentre, {300, -300}, 110,
              Icons::Ball(110, {0.5f, 0.5f, 0.6f, 1}));
    // The screen wants the Image and not the rect, so it is fetched back from the object that
    // IconImage made.
    RectTransform* hand = IconImage(T(board), kCentre, kCentre, {330, -190}, 170, Icons::Hand(170));
    screen->SetTutorialPointerImage(hand->gameObject()->GetComponent<Image>());
    screen->SetTutorialHelperTextImage(
        Bubble(T(board), kTop, {0, -70}, {620, 110}, "Draw to the last foot!", 44));

    // The detail menu: two rows of six slots and the start button.
    RectTransform* menu =
        Panel("Menu", content, kBottom, kBottom, {0, 24}, {1040, 560}, P::kPanel, 56);
    RectTransform* items = Fill("Items", T(menu));
    screen->SetItemsContainer(T(items));
    // Twelve entries for two rows of six, read as r * 6 + i. The first eight are open and the last
    // four locked, so the second row starts with two open slots; its third slot is entry 8, the
    // locked "Cannon".
    const std::array<MenuItem, 12> details = {{{Icons::Gun(112), "Gun", false},
                                               {Icons::Saw(112), "Saw", false},
                                               {Icons::TopPropeller(112), "Rotor", false},
                                               {Icons::BackPropeller(112), "Fan", false},
                                               {Icons::Gun(112), "Gun", false},
                                               {Icons::Saw(112), "Saw", false},
                                               {Icons::TopPropeller(112), "Rotor", false},
                                               {Icons::BackPropeller(112), "Fan", false},
                                               {Icons::Gun(112), "Cannon", true},
                                               {Icons::Saw(112), "Blade", true},
                                               {Icons::TopPropeller(112), "Rotor", true},
                                               {Icons::BackPropeller(112), "Jet", true}}};
    // Rows start 26 and 212 units below the top of the items area. The step of 186 is the row's
    // height of 170 plus a gap of 16.
    for (int r = 0; r < 2; ++r) {
        RectTransform* row = Place("Row", T(items), kTop, kTop,
                                   {0, -26.0f - 186.0f * static_cast<float>(r)}, {1000, 170});
        // Six slots of 150 and five gaps of 14 take 970 of the row's 1000 units. With forced
        // expansion off, the spare 30 stays outside the slots and the set is centred.
        auto* group = row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
        group->spacing = 14;
        group->childAlignment = Anchor::MiddleCenter;
        group->childForceExpandWidth = false;
        // The count shown runs 1, 2, 3, 1, 2, 3 along the row; locked slots are passed one as well
        // and ignore it.
        for (int i = 0; i < 6; ++i)
            MenuSlot(T(row), details[static_cast<size_t>(r * 6 + i)], 1 + (i % 3));
    }
    screen->SetStartGameButton(ChunkyButton(
        "Start", T(menu), kBottom, kBottom, {0, 40}, {560, 130}, P::kGreen, P::kGreenEdge, "FIGHT!",
        64, SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 90)));
    return screen;
}

// Adds two round buttons and no backdrop. The HUD's restart holder covers 36 to 156 units from the
// right edge of its canvas, so settings starts at 174 and the shop at 312; resizing one of the
// three means shifting its neighbours.
MenuUIScreen* BuildMenuScreen(engine::Transform* canvas) {
    auto [screen, content] = MakeScreen<MenuUIScreen>("MenuScreen", canvas, EGamestate::Menu);
    screen->SetOpenShopButton(RoundButton("Shop", content, kTopRight, kTopRight, {-312, -36}, 116,
                                          P::kPurple, P::kPurpleEdge,
                                          SpriteFactory::MakeIcon(SpriteFactory::Icon::Cart, 96)));
    screen->SetOpenSettingsButton(
        RoundButton("Settings", content, kTopRight, kTopRight, {-174, -36}, 116, P::kBlue,
                    P::kBlueEdge, SpriteFactory::MakeIcon(SpriteFactory::Icon::Gear, 96)));
    return screen;
}

// Fills the battle screen in layers: backdrop, clouds and ground, then the two machines, then the
// aiming marks, and last the steering stick and the tutorial's widgets.
GameUIScreen* BuildGameScreen(engine::Transform* canvas) {
    auto [screen, content] = MakeScreen<GameUIScreen>("GameScreen", canvas, EGamestate::Game);
    screen->useBackground = true;
    screen->backgroundSprite = Icons::Gradient({1.0f, 0.9f, 0.7f, 1}, {0.42f, 0.7f, 1.0f, 1});
    Cloud(content, kTopLeft, {220, -380}, 300);
    Cloud(content, kTopRight, {-260, -700}, 240, 0.75f);
    Cloud(content, kLeft, {160, 60}, 200, 0.6f);
    // Sunk 60 units below the lower edge, so 360 of its 420 units of height show.
    RectTransform* ground = Place("Ground", content, kBottom, kBottom, {0, -60}, {1400, 420});
    AddImage(ground, SpriteFactory::RoundedRect(120), {0.45f, 0.78f, 0.35f, 1});
    RectTransform* grass = Place("Grass", T(ground), kTop, kTop, {0, 0}, {1400, 60});
    AddImage(grass, SpriteFactory::RoundedRect(30), {0.58f, 0.88f, 0.42f, 1});

    // The two machines in flight (stand-ins for the 3D scene under the UI).
    RectTransform* player = Place("Player", content, kCentre, kCentre, {-220, -60}, {10, 10});
    BallStroke(T(player), {-150, 0}, {150, 0}, 50, 8, 64, P::kOrange);
    IconImage(T(player), kCentre, kCentre, {0, 110}, 130, Icons::Pilot(130, P::kBlue));
    IconImage(T(player), kCentre, kCentre, {0, 190}, 130, Icons::TopPropeller(130));
    IconImage(T(player), kCentre, kCentre, {200, 20}, 110, Icons::Gun(110));
    RectTransform* enemy = Place("Enemy", content, kCentre, kCentre, {250, 420}, {10, 10});
    // The negative bend makes this hull sag by 30 units in the middle, where the player's arches
    // upwards by 50.
    BallStroke(T(enemy), {-130, 0}, {130, 0}, -30, 7, 60, {0.45f, 0.38f, 0.55f, 1});
    IconImage(T(enemy), kCentre, kCentre, {0, 100}, 120, Icons::Pilot(120, P::kRed));
    IconImage(T(enemy), kCentre, kCentre, {-200, 0}, 110, Icons::Saw(110));

    // Shares the position of the enemy's pilot, as the ring that follows shares the saw's. Both
    // are children of the enemy, so they stay on their targets if it is moved.
    RectTransform* target = IconImage(T(enemy), kCentre, kCentre, {0, 100}, 220,
                                      Icons::Crosshair(220), {1, 0.25f, 0.25f, 0.95f});
    screen->SetTargetingImage(target->gameObject()->GetComponent<Image>());
    RectTransform* rotating =
        Place("RotatingTarget", T(enemy), kCentre, kCentre, {-200, 0}, {170, 170});
    rotating->transform().SetLocalEulerAngles({0, 0, 25});
    screen->SetRotatingPartTargetingImage(
        AddImage(rotating, SpriteFactory::Ring(170, 10), {1, 0.55f, 0.1f, 0.9f}));

    // The steering stick and the flight tutorial's sliders and hints.
    RectTransform* ring = Place("Joystick", content, kBottom, kCentre, {0, 300}, {380, 380});
    AddImage(ring, SpriteFactory::Circle(380), glm::vec4(0.1f, 0.15f, 0.35f, 0.3f), true);
    RectTransform* edge = Fill("Ring", T(ring));
    AddImage(edge, SpriteFactory::Ring(380, 14), glm::vec4(1, 1, 1, 0.85f));
    // Drawn away from the centre, as if being pushed. The offset (60, 40) is about 72 units long,
    // so the knob's far edge at 152 stays inside the ring's radius of 190.
    RectTransform* knob = Place("Knob", T(ring), kCentre, kCentre, {60, 40}, {160, 160});
    AddImage(knob, SpriteFactory::Circle(160), P::kWhite);
    RectTransform* knobDot = Place("Dot", T(knob), kCentre, kCentre, {0, 0}, {90, 90});
    AddImage(knobDot, SpriteFactory::Circle(90), P::kBlue);
    auto* stick = ring->gameObject()->AddComponent<FixedJoystick>();
    stick->SetHandle(knob);
    screen->SetFixedJoystick(stick);

    screen->SetTutorialHorizontalSlider(BarSlider("Horizontal", content, kBottom, kCentre, {0, 560},
                                                  {620, 56}, P::kOrange, 0.7f, true));
    // The width and height change places compared with the horizontal bar, and the direction is
    // given so that 0.35 is counted from the lower end.
    auto* vertical = BarSlider("Vertical", content, kRight, kCentre, {-90, -180}, {56, 520},
                               P::kGreen, 0.35f, true, engine::ui::Slider::Direction::BottomToTop);
    screen->SetTutorialVerticalSlider(vertical);
    // Anchored like the slider it points at, so the two keep their distance on any canvas size:
    // this hand's centre is 90 units below the bar's and 180 to the right of it.
    screen->SetTutorialHorizontalSliderPointerImage(
        IconImage(content, kBottom, kCentre, {180, 470}, 140, Icons::Hand(140))
            ->gameObject()
            ->GetComponent<Image>());
    screen->SetTutorialVerticalSliderPointerImage(
        IconImage(content, kRight, kCentre, {-60, -320}, 140, Icons::Hand(140))
            ->gameObject()
            ->GetComponent<Image>());
    // A child of the ring, unlike the other two hands, so it follows the stick if that is moved.
    screen->SetTutorialMovingPointerImage(
        IconImage(T(ring), kCentre, kCentre, {120, -40}, 150, Icons::Hand(150))
            ->gameObject()
            ->GetComponent<Image>());
    screen->SetTutorialHelpTextImage(
        Bubble(content, kBottom, {0, 700}, {600, 110}, "Drag to fly!", 50));
    return screen;
}

// Builds the win and lose panels one over the other, both covering the content, and finishes by
// asking the screen to show the win panel. The screen's button and panel fields are set directly
// here, without setters.
ResultUIScreen* BuildResultScreen(engine::Transform* canvas) {
    auto [screen, content] = MakeScreen<ResultUIScreen>("ResultScreen", canvas, EGamestate::Result);
    screen->useBackground = true;
    screen->backgroundSprite = Icons::Gradient({0.98f, 0.76f, 0.5f, 1}, {0.56f, 0.42f, 0.92f, 1});
    // Placed before the panels so that it tints the backdrop and not them.
    AddImage(Fill("Dim", content), SpriteFactory::White(), glm::vec4(0.1f, 0.05f, 0.25f, 0.25f));

    // Win: stars, the banked coins, the multiplier wheel's bar, the skin progress and the claim.
    RectTransform* win = Fill("WinPanel", content);
    screen->winPanel = win->gameObject();
    RectTransform* ribbon = Place("Ribbon", T(win), kTop, kTop, {0, -250}, {860, 170});
    AddImage(ribbon, SpriteFactory::RoundedRect(50), P::kOrange);
    Label(T(ribbon), "VICTORY!", 96, P::kWhite, true, Anchor::MiddleCenter, P::kOrangeEdge);
    // The middle star is larger and its centre lower, which keeps the upper edges nearly level:
    // 415 units down for the middle one and 410 for the others, just under the ribbon's lower edge
    // at 420.
    for (int i = 0; i < 3; ++i) {
        const float x = -230.0f + 230.0f * static_cast<float>(i);
        const float size = i == 1 ? 230.0f : 180.0f;
        IconImage(T(win), kTop, kCentre, {x, i == 1 ? -530.0f : -500.0f}, size,
                  Icons::Star(static_cast<int>(size), P::kGold));
    }
    // The scaling component below goes on the parent of the rect that Panel returns, so whatever
    // Panel put around the card shrinks along with it.
    RectTransform* card =
        Panel("Rewards", T(win), kCentre, kCentre, {0, -80}, {900, 640}, P::kPanel, 56);
    // Shrinks a little on screens shorter than 9:18, where the claim button needs the room.
    card->transform().Parent()->gameObject()->AddComponent<UIScaleMathWideScreen>();
    RectTransform* reward = Place("Reward", T(card), kTop, kTop, {0, -30}, {500, 120});
    IconImage(T(reward), kLeft, kLeft, {40, 0}, 110,
              SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 110));
    RectTransform* amount = Place("Amount", T(reward), kLeft, kLeft, {170, 0}, {320, 120});
    AddText(amount, "+150", 84, P::kInk, Anchor::MiddleLeft, true);

    RectTransform* bar = Place("Multiplier", T(card), kTop, kTop, {0, -190}, {800, 90});
    // The group is given control of its children's width and height, so the segment sizes below
    // need not add up: five of 150 with four gaps of 8 make 782, not 800.
    auto* group = bar->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    group->spacing = 8;
    group->childControlWidth = true;
    group->childControlHeight = true;
    const std::array<std::pair<const char*, glm::vec4>, 5> segments = {
        std::pair("x2", P::kBlue), std::pair("x3", P::kGreen), std::pair("x5", P::kOrange),
        std::pair("x3", P::kGreen), std::pair("x2", P::kBlue)};
    for (const auto& [text, color] : segments) {
        RectTransform* seg = Place("Segment", T(bar), kCentre, kCentre, {0, 0}, {150, 90});
        AddImage(seg, SpriteFactory::RoundedRect(24), color);
        Label(T(seg), text, 44, P::kWhite, true);
    }
    // Pivots on its lower end, which sits 6 units below the bar's upper edge in the middle. That
    // is the x5 segment, the same factor as on the claim button, so the three need changing
    // together.
    RectTransform* needle = Place("Needle", T(card), kTop, kBottom, {0, -196}, {64, 64});
    AddImage(needle, Icons::Needle(64), P::kInk);

    // Progress towards the next skin: a radial fill over the skin's picture.
    RectTransform* skin = Place("SkinProgress", T(card), kLeft, kCentre, {200, -110}, {220, 220});
    AddImage(skin, SpriteFactory::Circle(220), glm::vec4(0.85f, 0.88f, 0.96f, 1));
    // A filled image over a paler disc of the same size; 0.65 draws 234 of the 360 degrees,
    // starting at the top. The picture added next covers the middle and leaves the rim to show the
    // progress.
    Image* fill = AddImage(Fill("Fill", T(skin)), SpriteFactory::Circle(220), P::kPurple);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Radial360);
    fill->SetFillOrigin(Image::kRadialTop);
    fill->SetFillAmount(0.65f);
    IconImage(T(skin), kCentre, kCentre, {0, 0}, 170, Icons::Pilot(170, P::kGreen));
    RectTransform* pct = Place("Percent", T(card), kLeft, kLeft, {340, -80}, {500, 80});
    // The percentage is plain text, not taken from the fill amount, so the two have to be kept
    // equal by hand.
    AddText(pct, "New skin 65%", 50, P::kInk, Anchor::MiddleLeft, true);
    screen->GetSkinBtn = ChunkyButton("GetSkin", T(card), kLeft, kLeft, {340, -180}, {300, 96},
                                      P::kPurple, P::kPurpleEdge, "Soon", 44);
    screen->GetSkinBtn->SetInteractable(false);
    screen->GetChestBtn = ChunkyButton("Chest", T(card), kRight, kRight, {-40, -180}, {200, 96},
                                       P::kOrange, P::kOrangeEdge, "", 40, Icons::Chest(110));

    // The lower buttons stack without touching: plain claim from 60 to 160 units above the bottom,
    // skip from 190 to 280 and this one from 330 to 490.
    screen->GetExtraRewardBtn =
        ChunkyButton("Claim", T(win), kBottom, kBottom, {0, 330}, {720, 160}, P::kGreen,
                     P::kGreenEdge, "CLAIM x5", 72, Icons::Video(110));
    RectTransform* skip = Place("Skip", T(win), kBottom, kBottom, {0, 190}, {500, 90});
    AddImage(skip, nullptr, glm::vec4(0.0f), true);  // takes the finger, draws nothing
    Label(T(skip), "No, thanks", 48, glm::vec4(1, 1, 1, 0.95f), true);
    screen->SkipExtraRewardBtn = skip->gameObject()->AddComponent<engine::ui::Button>();
    screen->ClaimRewardBtn = ChunkyButton("ClaimPlain", T(win), kBottom, kBottom, {0, 60},
                                          {420, 100}, P::kBlue, P::kBlueEdge, "CLAIM", 52);
    // Built and assigned but hidden, so the panel first offers the multiplied claim and the skip.
    screen->ClaimRewardBtn->gameObject()->SetActive(false);

    // Lose: a plain panel with the retry button.
    RectTransform* lose = Fill("LosePanel", content);
    screen->losePanel = lose->gameObject();
    RectTransform* loseCard =
        Panel("Card", T(lose), kCentre, kCentre, {0, 100}, {860, 700}, P::kPanel, 56);
    // The label covers the card, so the upper anchor is what lifts the text clear of the pilot in
    // the middle.
    Label(T(loseCard), "DEFEAT", 110, P::kRed, true, Anchor::UpperCenter, P::kRedEdge);
    IconImage(T(loseCard), kCentre, kCentre, {0, 0}, 260, Icons::Pilot(260, P::kBlue));
    screen->RetryBtn = ChunkyButton("Retry", T(loseCard), kBottom, kBottom, {0, 60}, {520, 140},
                                    P::kOrange, P::kOrangeEdge, "RETRY", 64, Icons::Restart(100));
    // Both panels have been left active up to here. This comes after both fields are set, so that
    // the screen has the two objects it switches between.
    screen->ShowWinPanel();
    return screen;
}

// Builds the shop with its preview, tabs, paged grid and two buttons. Page, dot and tile patterns
// are made under `templates`, outside the content, and the swiper and the grid loop make their
// copies from them, so the patterns must be ready before the first page is added.
ShopUIScreen* BuildShopScreen(engine::Transform* canvas, engine::Transform* templates) {
    auto [screen, content] = MakeScreen<ShopUIScreen>("ShopScreen", canvas, EGamestate::Shop);
    screen->useBackground = true;
    screen->backgroundSprite = Icons::Gradient({0.62f, 0.86f, 1.0f, 1}, {0.5f, 0.45f, 0.95f, 1});

    RectTransform* title = Place("Title", content, kTop, kTop, {0, -110}, {600, 130});
    AddText(title, "SHOP", 96, P::kWhite, Anchor::MiddleCenter, true, P::kPurpleEdge);
    screen->SetCloseButton(RoundButton("Close", content, kTopRight, kTopRight, {-36, -36}, 116,
                                       P::kRed, P::kRedEdge, Icons::Cross(90)));

    // The preview of the tapped skin on its platform.
    RectTransform* platform = Place("Platform", content, kTop, kCentre, {0, -470}, {380, 90});
    // The round sprite is stretched to 380 by 90 on purpose of the flat look: aspect is not
    // preserved here, so the circle turns into an ellipse.
    AddImage(platform, SpriteFactory::Circle(256), glm::vec4(0.2f, 0.22f, 0.5f, 0.35f));
    // Centred 360 units down with a radius of 110, the ball touches 470, the middle of the
    // platform.
    IconImage(content, kTop, kCentre, {0, -360}, 220, Icons::Ball(220, P::kGreen));

    // Tabs.
    RectTransform* tabs = Place("Tabs", content, kTop, kTop, {0, -530}, {980, 100});
    auto* tabRow = tabs->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    tabRow->spacing = 20;
    tabRow->childControlWidth = true;
    tabRow->childControlHeight = true;
    screen->SetBtnsParent(tabRow);
    const std::array<std::pair<const char*, bool>, 2> tabNames = {std::pair("Balls", true),
                                                                  std::pair("Pilots", false)};
    for (const auto& [name, chosen] : tabNames) {
        RectTransform* tab = Place("Tab", T(tabs), kCentre, kCentre, {0, 0}, {480, 100});
        AddImage(tab, SpriteFactory::RoundedRect(36),
                 chosen ? P::kOrange : glm::vec4(1, 1, 1, 0.55f), true);
        Label(T(tab), name, 52, chosen ? P::kWhite : P::kInk, true);
        tab->gameObject()->AddComponent<engine::ui::Button>();
    }

    // The paged grid: a masked viewport, the strip, pages of 3 x 3 tiles and the dots.
    RectTransform* panels = Place("Panels", content, kBottom, kBottom, {0, 320}, {1000, 960});
    screen->SetPanelsParent(T(panels));
    AddImage(panels, SpriteFactory::RoundedRect(56), glm::vec4(1, 1, 1, 0.35f));
    // Pages hang from the strip's left edge and everything pivots on its right edge, so that a
    // page's anchored position (one width per page, counted from one) matches its rest place.
    RectTransform* viewport = Place("Viewport", T(panels), kRight, kRight, {0, 25}, {1000, 900});
    // Clips the strip to one page, hiding the pages that wait on either side.
    viewport->gameObject()->AddComponent<engine::ui::RectMask>();
    // Sized for two pages: two dots of 30, a gap of 14 and padding of 12 at both ends take 98 of
    // the 110 units. A third page's dot would bring that to 142.
    RectTransform* dots = Place("Dots", T(panels), kBottom, kBottom, {0, 12}, {110, 44});
    AddImage(dots, SpriteFactory::RoundedRect(22), P::kPill);
    auto* dotRow = dots->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    dotRow->spacing = 14;
    dotRow->padding = {12, 12, 7, 7};
    dotRow->childAlignment = Anchor::MiddleCenter;
    dotRow->childForceExpandWidth = false;
    // With its pivot on the right and its anchor on the strip's left edge, a page at x = 1000
    // covers the strip exactly, and the second page at x = 2000 lies one width to the right.
    RectTransform* pageTemplate = Place("Page", templates, kLeft, kRight, {0, 0}, {1000, 900});
    AddImage(pageTemplate, nullptr, glm::vec4(0.0f), true);  // the strip's drag surface
    RectTransform* dotTemplate = Place("Dot", templates, kCentre, kCentre, {0, 0}, {30, 30});
    AddImage(dotTemplate, SpriteFactory::Circle(30), P::kWhite);
    RectTransform* tileTemplate = Place("Tile", templates, kCentre, kCentre, {0, 0}, {290, 280});
    AddImage(tileTemplate, SpriteFactory::RoundedRect(40), P::kWhite, true);
    tileTemplate->gameObject()->AddComponent<engine::ui::Button>();

    RectTransform* strip = Place("Strip", T(viewport), kRight, kRight, {0, 0}, {1000, 900});
    auto* swiper = strip->gameObject()->AddComponent<PageSwiper>();  // wakes with the content
    // The fields are filled in while the content is still off, so the swiper finds them set when
    // it wakes. AddAPage and SetChildren are called before that too, so these assignments must
    // stay ahead of the loop.
    swiper->PageIndexersParent = T(dots);
    swiper->PageIndexerPrefab = dotTemplate->gameObject();
    swiper->PagePlacesParent = T(strip);
    swiper->PagePlaceAndPagePrefab = pageTemplate->gameObject();
    swiper->GetPageWithRectTransform = viewport;
    swiper->activePageColor = P::kOrange;

    const std::array<glm::vec4, 12> colors = {P::kGreen,
                                              P::kOrange,
                                              P::kBlue,
                                              P::kRed,
                                              P::kPurple,
                                              P::kGold,
                                              glm::vec4(0.2f, 0.8f, 0.8f, 1),
                                              glm::vec4(0.95f, 0.5f, 0.75f, 1),
                                              glm::vec4(0.4f, 0.4f, 0.45f, 1),
                                              glm::vec4(0.6f, 0.9f, 0.3f, 1),
                                              glm::vec4(0.3f, 0.3f, 0.9f, 1),
                                              glm::vec4(0.9f, 0.9f, 0.9f, 1)};
    const int kPerPage = 9;
    // Twelve colours give two pages: the first takes 9 tiles and the second min(9, 12 - 9) = 3.
    // The loop ends at page 2, where 18 is no longer below 12.
    for (int page = 0; page * kPerPage < static_cast<int>(colors.size()); ++page) {
        engine::Transform* pageT = swiper->AddAPage();
        const int count = std::min(kPerPage, static_cast<int>(colors.size()) - page * kPerPage);
        swiper->SetChildren(*tileTemplate->gameObject(), count, page);
        for (int i = 0; i < count; ++i) {
            const int index = page * kPerPage + i;
            // The page pattern has no children of its own, so child i is the i-th tile that
            // SetChildren has just made. A decoration added to the pattern could shift these
            // indexes.
            auto* tile = pageT->GetChild(static_cast<size_t>(i))
                             ->gameObject()
                             ->GetComponent<RectTransform>();
            // Columns at -310, 0 and 310, rows at 290, -5 and -300: tile 5 is in column 2 and row
            // 1, so it goes to (310, -5). With tiles of 290 by 280 this leaves gaps of 20 across
            // and 15 down.
            tile->SetAnchoredPosition({-310.0f + 310.0f * static_cast<float>(i % 3),
                                       290.0f - 295.0f * static_cast<float>(i / 3)});
            // Sample states chosen by the index over all pages, not by the place on the page, so
            // the second page, with indexes 9 to 11, shows prices alone.
            const bool equipped = index == 0, owned = index == 3, locked = index >= 7 && index <= 8;
            if (equipped) {
                // The negative inset makes the frame 8 units larger than the tile on every side,
                // so it shows around the edge.
                RectTransform* border = Fill("Selected", T(tile), -8);
                AddImage(border, SpriteFactory::RoundedRect(46, 10), P::kOrange);
            }
            IconImage(T(tile), kTop, kTop, {0, -22}, 170,
                      Icons::Ball(170, colors[static_cast<size_t>(index)]),
                      locked ? glm::vec4(1, 1, 1, 0.3f) : P::kWhite);
            // One footer per tile, and the order decides: a lock wins, then a tick for an equipped
            // or owned skin, and what remains gets a price.
            if (locked) {
                IconImage(T(tile), kCentre, kCentre, {0, 30}, 100,
                          SpriteFactory::MakeIcon(SpriteFactory::Icon::Lock, 100), P::kInk);
            } else if (equipped || owned) {
                RectTransform* check = Place("Check", T(tile), kBottom, kBottom, {0, 14}, {70, 70});
                AddImage(check, SpriteFactory::Circle(70), P::kGreen);
                IconImage(T(check), kCentre, kCentre, {0, 0}, 56, Icons::Check(56));
            } else {
                RectTransform* price =
                    Place("Price", T(tile), kBottom, kBottom, {0, 14}, {210, 62});
                AddImage(price, SpriteFactory::RoundedRect(31), P::kPill);
                IconImage(T(price), kLeft, kLeft, {6, 0}, 54,
                          SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 54));
                RectTransform* label =
                    Place("Amount", T(price), kRight, kRight, {-18, 0}, {140, 60});
                // Prices cycle through four steps of 250: index 1 costs 500, index 2 costs 750 and
                // index 4 is back at 250.
                AddText(label, std::to_string(250 * (1 + index % 4)), 40, P::kWhite,
                        Anchor::MiddleCenter, true);
            }
        }
    }

    // This button and the next are 440 wide with centres 500 apart, which leaves 60 units between
    // them.
    screen->SetBuyButton(ChunkyButton("Buy", content, kBottom, kBottom, {-250, 110}, {440, 140},
                                      P::kGreen, P::kGreenEdge, "BUY 500", 56,
                                      SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 96)));
    screen->SetMoneyButton(ChunkyButton("Money", content, kBottom, kBottom, {250, 110}, {440, 140},
                                        P::kPurple, P::kPurpleEdge, "+300", 56, Icons::Video(96)));
    return screen;
}

// Lays out one sample of the common widgets on a single sheet: text sizes, buttons, slider, fills,
// icon rows, a raw image and a dialog. The running `y` is the top of the next block, so a block
// that grows in height needs the step after it raised as well.
UIScreen* BuildWidgetsScreen(engine::Transform* canvas) {
    auto [screen, content] = MakeScreen<UIScreen>("WidgetsScreen", canvas, EGamestate::Pause);
    screen->useBackground = true;
    screen->backgroundSprite = Icons::Gradient({0.93f, 0.95f, 1.0f, 1}, {0.7f, 0.8f, 1.0f, 1});

    RectTransform* sheet =
        Panel("Sheet", content, kCentre, kCentre, {0, -60}, {1000, 1560}, P::kPanel, 56);
    // Measured from the sheet's top edge and therefore negative; it gets smaller as the blocks go
    // down.
    float y = -40.0f;
    const std::array<std::pair<int, const char*>, 6> sizes = {
        std::pair(96, "Title 96"),
        std::pair(72, "Heading 72"),
        std::pair(54, "Label 54 coins"),
        std::pair(40, "Body 40: draw a hull to the pilot"),
        std::pair(30, "Small 30: details snap onto the balls you drew"),
        std::pair(24, "Tiny 24: the quick brown fox jumps over the lazy dog")};
    for (const auto& [size, sample] : sizes) {
        // A line box is 1.2 times the font size, followed by 4 units of space: the 96 line is
        // 115.2 high and moves `y` from -40 to -159.2.
        const float height = static_cast<float>(size) * 1.2f;
        RectTransform* line = Place("Size", T(sheet), kTopLeft, kTopLeft, {50, y}, {900, height});
        AddText(line, sample, size, P::kInk, Anchor::MiddleLeft, size >= 54);
        y -= height + 4.0f;
    }

    // Buttons: plain, with an icon, not interactable.
    y -= 40.0f;
    // The three buttons share `y` and are anchored left, centre and right. At 280 wide on a sheet
    // of 1000 they cover 50 to 330, 360 to 640 and 670 to 950, with gaps of 30.
    ChunkyButton("Normal", T(sheet), kTopLeft, kTopLeft, {50, y}, {280, 110}, P::kGreen,
                 P::kGreenEdge, "OK", 52);
    ChunkyButton("Icon", T(sheet), kTop, kTop, {0, y}, {280, 110}, P::kBlue, P::kBlueEdge, "GO", 52,
                 SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 80));
    auto* off = ChunkyButton("Disabled", T(sheet), kTopRight, kTopRight, {-50, y}, {280, 110},
                             P::kOrange, P::kOrangeEdge, "Off", 52);
    off->SetInteractable(false);

    // The buttons' height of 110 and a gap of 60.
    y -= 170.0f;
    BarSlider("Slider", T(sheet), kTop, kTop, {0, y}, {840, 60}, P::kOrange, 0.45f, true);

    // Fills: a horizontal bar and a radial ring.
    y -= 110.0f;
    RectTransform* barBack = Place("FillBar", T(sheet), kTopLeft, kTopLeft, {50, y}, {560, 70});
    AddImage(barBack, SpriteFactory::RoundedRect(35), P::kPill);
    // Inset by 6 so that the dark bar frames it. The amount is counted over the inner width: 0.7
    // of 548 is about 384 units. The text on top repeats the figure by hand.
    Image* bar = AddImage(Fill("Fill", T(barBack), 6), SpriteFactory::White(), P::kGreen);
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.7f);
    Label(T(barBack), "70%", 40, P::kWhite, true);
    // Starts 20 units above the bar because it is 100 taller; its lower edge at y - 150 is what
    // the next step of 200 has to clear.
    RectTransform* radial =
        Place("Radial", T(sheet), kTopRight, kTopRight, {-110, y + 20}, {170, 170});
    AddImage(radial, SpriteFactory::Ring(170, 26), glm::vec4(0.85f, 0.88f, 0.96f, 1));
    Image* ring = AddImage(Fill("Fill", T(radial)), SpriteFactory::Ring(170, 26), P::kPurple);
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillOrigin(Image::kRadialTop);
    ring->SetFillAmount(0.65f);
    Label(T(radial), "65%", 44, P::kInk, true);

    // Icons in a layout row.
    y -= 200.0f;
    RectTransform* icons = Place("Icons", T(sheet), kTop, kTop, {0, y}, {920, 110});
    // Eight chips of 108 and seven gaps of 6 take 906 of the 920 units, so a ninth would not fit
    // at this size.
    auto* row = icons->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->spacing = 6;
    row->childAlignment = Anchor::MiddleCenter;
    row->childForceExpandWidth = false;
    const std::array<engine::ui::SpriteRef, 8> sprites = {
        SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 100),
        Icons::Star(100, P::kGold),
        Icons::Chest(100),
        Icons::Ball(100, P::kBlue),
        Icons::Pilot(100, P::kOrange),
        Icons::Saw(100),
        Icons::Gun(100),
        Icons::TopPropeller(100)};
    for (const auto& sprite : sprites) {
        RectTransform* chip = Place("Chip", T(icons), kCentre, kCentre, {0, 0}, {108, 108});
        AddImage(chip, sprite, P::kWhite)->SetPreserveAspect(true);
    }
    // Placed 120 below the first row, whose height is 110. `y` itself is not moved, so the step of
    // 270 further down covers both rows.
    RectTransform* white = Place("WhiteIcons", T(sheet), kTop, kTop, {0, y - 120}, {920, 100});
    auto* whiteRow = white->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    whiteRow->spacing = 10;
    whiteRow->childAlignment = Anchor::MiddleCenter;
    whiteRow->childForceExpandWidth = false;
    const std::array<engine::ui::SpriteRef, 8> symbols = {
        SpriteFactory::MakeIcon(SpriteFactory::Icon::Key, 80),
        SpriteFactory::MakeIcon(SpriteFactory::Icon::Lock, 80),
        SpriteFactory::MakeIcon(SpriteFactory::Icon::Cart, 80),
        SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 80),
        SpriteFactory::MakeIcon(SpriteFactory::Icon::Gear, 80),
        Icons::Restart(80),
        Icons::Video(80),
        Icons::Cross(80)};
    for (const auto& sprite : symbols) {
        RectTransform* chip = Place("Chip", T(white), kCentre, kCentre, {0, 0}, {100, 100});
        // These symbols get a blue plate behind them, while the pictures in the row above stand
        // straight on the sheet.
        AddImage(chip, SpriteFactory::RoundedRect(28), P::kBlue);
        IconImage(T(chip), kCentre, kCentre, {0, 0}, 76, sprite);
    }

    // A raw image (what shows a camera's picture) and the confirmation dialog over everything.
    y -= 270.0f;
    RectTransform* view = Place("RawImage", T(sheet), kTopLeft, kTopLeft, {50, y}, {360, 230});
    view->gameObject()->AddComponent<engine::ui::RawImage>()->SetImage(
        Icons::EnemyPortrait(360, 230));

    RectTransform* dialog = Fill("Dialog", content);
    // Off while the dialog is put together, so that ConfirmPanel cannot wake before its buttons,
    // window and times are assigned.
    dialog->gameObject()->SetActive(false);
    auto* confirm = dialog->gameObject()->AddComponent<ConfirmPanel>();
    RectTransform* window = Fill("Window", T(dialog));
    RectTransform* box =
        Panel("Box", T(window), kBottomRight, kBottomRight, {-60, 140}, {500, 340}, P::kWhite, 48);
    RectTransform* question = Place("Question", T(box), kTop, kTop, {0, -24}, {460, 140});
    AddText(question, "Buy this skin\nfor 500 coins?", 44, P::kInk, Anchor::MiddleCenter, true);
    confirm->agreeBtn = ChunkyButton("Yes", T(box), kBottomLeft, kBottomLeft, {30, 36}, {200, 100},
                                     P::kGreen, P::kGreenEdge, "YES", 46);
    confirm->declineBtn = ChunkyButton("No", T(box), kBottomRight, kBottomRight, {-30, 36},
                                       {200, 100}, P::kRed, P::kRedEdge, "NO", 46);
    // Points at the window, a child, and not at the dialog object that carries the component.
    confirm->turnMeOnOff = window->gameObject();
    confirm->showTime = 0.2f;
    confirm->hideTime = 0.15f;
    // Turns the dialog's own flag back on now that the panel is complete; it still waits for the
    // content above it to be shown.
    dialog->gameObject()->SetActive(true);
    return screen;
}

}  // namespace Velkor::Gallery

/*
 * Fills screen layouts that already exist with fixed example content, through one entry point per
 * screen. Values are written straight into the widgets, so figures that belong together, such as a
 * caption and its bar, have to be kept in step by hand. The drawing and game samples share
 * BallStroke for their hulls, and pictures come from the Icons and SpriteFactory generators. The
 * layouts must be fully built first, since their pointers are used without a test.
 */
#include "game/diagnostics/GallerySamples.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Api.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteFactory.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/UiKit.h"

namespace Velkor::Gallery {

namespace {

using namespace Screens;

// Soft white clouds made of overlapping circles.
void Cloud(engine::Transform* parent, glm::vec2 anchor, glm::vec2 position, float size,
           float alpha = 0.9f) {
    RectTransform* cloud = Place("Cloud", parent, anchor, kCentre, position, {size, size * 0.5f});
    const glm::vec4 white(1, 1, 1, alpha);
    // Each puff holds an x offset, a y offset and a diameter, all as fractions of the cloud's
    // size. At size 300 the first puff sits at (-84, -15) and is 126 wide.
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
    for (int i = 0; i < count; ++i) {
        // Runs from 0 to 1 with a ball on both ends, so count must be at least 2; a count of 1
        // would divide zero by zero.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // The sine is zero at both ends and one in the middle, so bend is the height of the arc
        // there. Zero gives a straight row and a negative value makes it sag.
        const glm::vec2 p = from + (to - from) * t + glm::vec2(0, bend * std::sin(t * 3.14159f));
        RectTransform* ball = Place("Ball", parent, kCentre, kCentre, p, glm::vec2(size));
        // The colour is already in the generated sprite, so the image keeps a white tint.
        AddImage(ball, Icons::Ball(static_cast<int>(size), color), P::kWhite);
    }
}

// A board on the drawing area with a stroke of balls reaching the pilot and one foot, the markers
// of the three check points (two connected) and the last foot.
void DrawnHull(const DrawingScreenLayout& drawing) {
    RectTransform* board = Panel("Board", T(drawing.field), kCentre, kCentre, {0, 28}, {1000, 700},
                                 glm::vec4(1, 1, 1, 0.78f), 48);
    board->transform().Parent()->SetAsFirstSibling();  // under the markers and the hints
    // Thirteen balls 70 wide span 560 units across, about 47 apart, so they overlap into a closed
    // hull. The second stroke starts at the same point, which joins the leg to the body without a
    // gap.
    BallStroke(T(board), {-300, -120}, {260, -100}, 150, 13, 70, P::kOrange);
    BallStroke(T(board), {-300, -120}, {-340, -280}, 0, 4, 70, P::kOrange);
    IconImage(T(board), kCentre, kCentre, {40, 150}, 170, Icons::Pilot(170, P::kRed));
    IconImage(T(board), kCentre, kCentre, {300, -300}, 110,
              Icons::Ball(110, {0.5f, 0.5f, 0.6f, 1}));
    // The markers have a different parent from the board's contents, so their positions include
    // the board's upward shift of 28: the pilot at y = 150 has its marker at 178, and the
    // unconnected foot at -300 has its marker at -272. Moving the board means moving these too.
    const std::array<std::pair<glm::vec2, bool>, 3> checks = {
        std::pair(glm::vec2(40, 178), true), std::pair(glm::vec2(-340, -272), true),
        std::pair(glm::vec2(300, -272), false)};
    for (const auto& [at, connected] : checks) {
        RectTransform* marker = Place("Marker", drawing.screen->CheckConnectionParent(), kCentre,
                                      kCentre, at, {210, 210});
        AddImage(marker, SpriteFactory::Ring(210, 12),
                 connected ? glm::vec4(0.3f, 0.85f, 0.3f, 0.9f) : glm::vec4(1, 1, 1, 0.9f));
    }
}

void MenuSlots(const DrawingScreenLayout& drawing) {
    // Six entries per menu row, in row order; the last four are the ones flagged true.
    const std::array<MenuSlotLook, 12> details = {{{Icons::Gun(112), "Gun", false},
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
    // Row r takes entries r * 6 to r * 6 + 5, so the twelve entries serve two rows at most. The
    // last argument cycles through 1, 2, 3 along a row.
    for (size_t r = 0; r < drawing.menuRows.size(); ++r) {
        for (size_t i = 0; i < 6; ++i)
            AddMenuSlot(drawing.menuRows[r], details[r * 6 + i], 1 + static_cast<int>(i % 3));
    }
}

}  // namespace

void AddDrawingSamples(const DrawingScreenLayout& drawing) {
    DrawingUIScreen& screen = *drawing.screen;
    screen.useBackground = true;
    drawing.levelTitle->SetText("LEVEL 12");
    screen.EnemieRawImage()->SetImage(Icons::EnemyPortrait(268, 200));
    screen.BotText()->SetText("Rusty Bot");
    drawing.ballCaption->SetText("Balls  24 / 40");
    // Matches the caption above: 24 of 40 is 0.6.
    screen.BallCountSlider()->SetValue(0.6f);
    DrawnHull(drawing);
    screen.TutorialPointerImage()->gameObject()->SetActive(true);
    screen.TutorialHelperTextImage()->transform().Parent()->gameObject()->SetActive(true);
    MenuSlots(drawing);
}

void AddGameSamples(GameUIScreen& game) {
    game.useBackground = true;
    engine::Transform* content = &game.screen->transform();
    // Drawn first, under the aim and the controls.
    RectTransform* scenery = Fill("Samples", content);
    scenery->transform().SetAsFirstSibling();
    // From here on content means the scenery, so whatever is added below also stays under the
    // controls.
    content = T(scenery);
    Cloud(content, kTopLeft, {220, -380}, 300);
    Cloud(content, kTopRight, {-260, -700}, 240, 0.75f);
    Cloud(content, kLeft, {160, 60}, 200, 0.6f);
    // Starts 60 below the bottom edge, so 360 of its 420 units rise into the screen.
    RectTransform* ground = Place("Ground", content, kBottom, kBottom, {0, -60}, {1400, 420});
    AddImage(ground, SpriteFactory::RoundedRect(120), {0.45f, 0.78f, 0.35f, 1});
    RectTransform* grass = Place("Grass", T(ground), kTop, kTop, {0, 0}, {1400, 60});
    AddImage(grass, SpriteFactory::RoundedRect(30), {0.58f, 0.88f, 0.42f, 1});

    // The two machines in flight (stand-ins for the 3D scene under the UI).
    RectTransform* player = Place("Player", content, kCentre, kCentre, {-220, -60}, {10, 10});
    // The player's 10 by 10 rectangle serves as an origin: its parts are placed from its centre
    // and may reach far outside it, so moving that one rectangle moves the whole machine. The
    // enemy is built the same way.
    BallStroke(T(player), {-150, 0}, {150, 0}, 50, 8, 64, P::kOrange);
    IconImage(T(player), kCentre, kCentre, {0, 110}, 130, Icons::Pilot(130, P::kBlue));
    IconImage(T(player), kCentre, kCentre, {0, 190}, 130, Icons::TopPropeller(130));
    IconImage(T(player), kCentre, kCentre, {200, 20}, 110, Icons::Gun(110));
    RectTransform* enemy = Place("Enemy", content, kCentre, kCentre, {250, 420}, {10, 10});
    // The negative bend makes this hull sag by 30, where the player's arches up by 50.
    BallStroke(T(enemy), {-130, 0}, {130, 0}, -30, 7, 60, {0.45f, 0.38f, 0.55f, 1});
    IconImage(T(enemy), kCentre, kCentre, {0, 100}, 120, Icons::Pilot(120, P::kRed));
    IconImage(T(enemy), kCentre, kCentre, {-200, 0}, 110, Icons::Saw(110));
}

void AddResultSamples(const ResultScreenLayout& result) {
    result.screen->useBackground = true;
    result.rewardAmount->SetText("+150");
    // The fill and the percentage text are separate values, so change both together.
    result.skinFill->SetFillAmount(0.65f);
    result.skinPercent->SetText("New skin 65%");
}

void AddShopSamples(const ShopScreenLayout& shop) {
    engine::Transform* content = &shop.screen->screen->transform();
    IconImage(content, kTop, kCentre, {0, -320}, 220, Icons::Ball(220, P::kGreen));
    shop.balance->SetText("1250");
    for (const char* name : {"Balls", "Pilots"}) {
        // The template is copied under the buttons' parent, and the component is then fetched from
        // the copy, which leaves the template itself untouched.
        auto* tab = engine::Instantiate(*shop.tabTemplate->gameObject(),
                                        &shop.screen->BtnsParent()->transform())
                        ->GetComponent<ChoosePanelBtn>();
        tab->SetName(name);
        // Compared as a std::string because name is a char pointer, and == on two pointers would
        // compare addresses. The selected tab goes with the "balls" panel filled below.
        tab->SetStatus(std::string(name) == "Balls");
    }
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
    // One item per colour, so adding a colour adds a tile.
    std::vector<ShopItemData> items(colors.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // The index as text serves as both key and picture name, and findPicture turns it back
        // into an index: item 3 is named "3" and gets colors[3], the red ball.
        items[i].key = std::to_string(i);
        items[i].sprite = items[i].key;
        // Prices repeat every four items: 250, 500, 750, 1000.
        items[i].price = 250 * (1 + static_cast<int>(i % 4));
    }
    auto* panel =
        engine::Instantiate(*shop.panelTemplate->gameObject(), shop.screen->PanelsParent())
            ->GetComponent<ShopPanel>();
    // The colours are captured by value because the panel keeps this function after the local
    // array is gone. It is assigned before InitPanel so that it is in place when the items arrive.
    // The name must be a number below the colour count; stoul throws on text that is not a number.
    panel->findPicture = [colors](const std::string& name) {
        return Icons::Ball(170, colors[std::stoul(name)]);
    };
    panel->InitPanel(items, "balls");
    const auto& tiles = panel->GetUIItems();
    // The highest tile used is index 8, so the panel needs at least nine tiles; twelve items are
    // passed in. Tiles not named here keep the state InitPanel gave them.
    tiles[0]->SetEquipped();
    tiles[3]->SetNotEquipped();
    tiles[7]->SetLocked();
    tiles[8]->SetLocked();
}

}  // namespace Velkor::Gallery

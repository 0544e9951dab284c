/*
 * Builds the coin balance, the key counter and the restart button, gathers their widgets in one
 * Hud and passes these on to the element system. BuildHud sends the same Hud through three
 * builders, each filling its own fields. The balance and the key counter each have a full-size
 * area that stays put and a smaller slider inside it that moves between an "out" and an "in"
 * position. Visibility and sliding are therefore separate: switching an object on does not bring
 * it in from the edge.
 */
#include "game/scene/HudLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteFactory.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

namespace {

constexpr float kEdge = 36.0f;          // from the screen's edges to the HUD
constexpr float kSlideSeconds = 0.35f;  // the balance and the key counter slide in and out
constexpr float kOutOfSight = 40.0f;    // how far past the left edge a slid-out element waits
constexpr glm::vec2 kBalanceSize{350.0f, 96.0f};
constexpr glm::vec2 kBalanceIn{kEdge, -44.0f};
constexpr glm::vec2 kBalanceCoin{44.0f,
                                 -kBalanceSize.y * 0.5f};  // the pill's coin, from its corner
// Worked out from the balance, so it follows when that moves or grows: -44 - 96 - 24 = -164.
constexpr glm::vec2 kKeysIn{kEdge, kBalanceIn.y - kBalanceSize.y - 24.0f};  // below the balance
constexpr float kKeySlot = 96.0f;
constexpr float kKeyGap = 16.0f;
constexpr float kRestartSize = 116.0f;

// The slider hangs by its top left corner, so the "out" x of -350 - 40 = -390 puts its right edge
// 40 units past the screen's left edge. Both positions share one y, which keeps the slide level.
void BuildBalance(engine::Transform* canvas, Hud& hud) {
    RectTransform* area = Fill("Balance", canvas);
    const glm::vec2 out{-kBalanceSize.x - kOutOfSight, kBalanceIn.y};
    RectTransform* slider = Place("BalanceCounter", T(area), kTopLeft, kTopLeft, out, kBalanceSize);
    RectTransform* pill = nullptr;
    // The call returns the text and gives back the pill through its last argument, so it has to
    // come before the pill is used.
    hud.coinText = CoinCounter(T(slider), kCentre, kCentre, {0, 0}, "0", &pill);
    hud.coinImage = pill->gameObject()->GetComponent<Image>();
    hud.coinSlide = AddSlideInOut(slider, out, kBalanceIn, kSlideSeconds);
    // A child of the area and not of the slider, so it stays at {36 + 44, -44 - 48} = {80, -92}
    // while the balance moves.
    hud.coinsTarget =
        T(Place("CoinsTarget", T(area), kTopLeft, kCentre, kBalanceIn + kBalanceCoin, {1, 1}));
}

// The width follows from the slot count: three slots give 3 * (96 + 16) + 16 = 352, and the "out"
// x becomes -392.
void BuildKeyCounter(engine::Transform* canvas, int slots, Hud& hud) {
    RectTransform* area = Fill("KeyCounter", canvas);
    const float width = static_cast<float>(slots) * (kKeySlot + kKeyGap) + kKeyGap;
    const glm::vec2 out{-width - kOutOfSight, kKeysIn.y};
    RectTransform* face =
        Panel("Keys", T(area), kTopLeft, kTopLeft, out, {width, kKeySlot + 2 * kKeyGap}, P::kPill);
    // A display only: a finger on it still draws or steers.
    face->gameObject()->GetComponent<Image>()->SetRaycastTarget(false);
    // The panel's holder slides; its face is stretched over it.
    auto* slider = face->transform().Parent()->gameObject()->GetComponent<RectTransform>();
    // Both pictures are made once and kept in the Hud, and the empty one must be set before the
    // loop uses it.
    hud.hasKey = SpriteFactory::MakeIcon(SpriteFactory::Icon::Key, 96);
    hud.noKey = SpriteFactory::Ring(96, 10);
    for (int i = 0; i < slots; ++i) {
        // For three slots x is 16, 128 and 240; the last ends at 336, leaving the same gap of 16
        // on the right. The list is filled from left to right.
        const float x = kKeyGap + static_cast<float>(i) * (kKeySlot + kKeyGap);
        RectTransform* slot =
            Place("KeySlot", T(face), kLeft, kLeft, {x, 0.0f}, glm::vec2(kKeySlot));
        hud.keySlots.push_back(AddImage(slot, hud.noKey, P::kGold));
    }
    hud.keySlide = AddSlideInOut(slider, out, kKeysIn, kSlideSeconds);
    hud.keys = T(area);
    // Only the area is switched off; the slider inside keeps its own active flag and its "out"
    // position.
    area->gameObject()->SetActive(false);
}

// Moves the very rectangle the animator sits on. A missing animator or rectangle is passed over.
void PlaceAt(engine::Animator* slide, glm::vec2 at) {
    if (!slide) return;
    if (auto* rect = slide->gameObject()->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(at);
}

// The holder is 120 by 130 for a button of 116, which leaves 2 units on either side and 14 below.
void BuildRestart(engine::Transform* canvas, Hud& hud) {
    RectTransform* holder = Place("RestartHolder", canvas, kTopRight, kTopRight, {-kEdge, -kEdge},
                                  {kRestartSize + 4, kRestartSize + 14});
    hud.restart = RoundButton("Restart", T(holder), kTop, kTop, {0, 0}, kRestartSize, P::kOrange,
                              P::kOrangeEdge, Icons::Restart(96));
    hud.restartHolder = T(holder);
}

}  // namespace

Hud BuildHud(engine::Transform* canvas, int keySlots) {
    Hud hud;
    BuildBalance(canvas, hud);
    BuildKeyCounter(canvas, keySlots, hud);
    BuildRestart(canvas, hud);
    return hud;
}

void PlaceSlidIn(const Hud& hud) {
    PlaceAt(hud.coinSlide, kBalanceIn);
    PlaceAt(hud.keySlide, kKeysIn);
}

void ConnectHud(UIElementSystem& elements, const Hud& hud) {
    using E = EGamestate;
    elements.SetMoneyCountImage(hud.coinImage);
    elements.SetMoneyCountText(hud.coinText);
    elements.SetRestartButton(hud.restart);
    elements.SetRestartButtonParent(hud.restartHolder);
    elements.SetKeyCounterParent(hud.keys);
    // The lists are assigned whole, so connecting again replaces them and adds no duplicates.
    elements.statesForMoney = {E::Drawing, E::Game, E::Result};
    elements.statesForRestat = {E::Drawing, E::Game};
    elements.statesForKeyCounter = {E::Game};
}

}  // namespace Velkor::Screens

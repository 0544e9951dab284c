/*
 * Builds the coin counter, key counter and restart button straight on the given canvas, anchored
 * to its top corners, and returns pointers to the parts that other code updates.
 */
#include "game/scene/HudLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteFactory.h"
#include "game/scene/ScreenIcons.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

Hud BuildHud(engine::Transform* canvas) {
    Hud hud;
    RectTransform* pill = nullptr;
    // Returns the text and passes the pill behind it out through the last argument.
    hud.coinText = CoinCounter(canvas, kTopLeft, kTopLeft, {36, -44}, "0", &pill);
    hud.coinImage = pill->gameObject()->GetComponent<Image>();

    RectTransform* keys = Place("Keys", canvas, kTopLeft, kTopLeft, {36, -156}, {250, 90});
    AddImage(keys, SpriteFactory::RoundedRect(48), P::kPill);
    // Three icons at x = -70, 0 and 70: two gold, the last a faint white.
    for (int i = 0; i < 3; ++i) {
        IconImage(T(keys), kCentre, kCentre, {-70.0f + 70.0f * static_cast<float>(i), 0}, 68,
                  SpriteFactory::MakeIcon(SpriteFactory::Icon::Key, 68),
                  i < 2 ? P::kGold : glm::vec4(1, 1, 1, 0.35f));
    }
    hud.keys = T(keys);

    RectTransform* holder =
        Place("RestartHolder", canvas, kTopRight, kTopRight, {-36, -36}, {120, 130});
    hud.restart = RoundButton("Restart", T(holder), kTop, kTop, {0, 0}, 116, P::kOrange,
                              P::kOrangeEdge, Icons::Restart(96));
    hud.restartHolder = T(holder);
    return hud;
}

}  // namespace Velkor::Screens

/*
 * Makes the screen for the Menu state and hands it two round buttons with their icons.
 */
#include "game/scene/MenuScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteFactory.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

MenuUIScreen* BuildMenuScreen(engine::Transform* canvas) {
    auto [screen, content] = MakeScreen<MenuUIScreen>("MenuScreen", canvas, EGamestate::Menu);
    // Both buttons are placed from the top right corner. Their offsets differ by 138 and each is
    // 116 wide, which leaves a gap of 22; a new size means moving one of them too.
    screen->SetOpenShopButton(RoundButton("Shop", content, kTopRight, kTopRight, {-312, -36}, 116,
                                          P::kPurple, P::kPurpleEdge,
                                          SpriteFactory::MakeIcon(SpriteFactory::Icon::Cart, 96)));
    screen->SetOpenSettingsButton(
        RoundButton("Settings", content, kTopRight, kTopRight, {-174, -36}, 116, P::kBlue,
                    P::kBlueEdge, SpriteFactory::MakeIcon(SpriteFactory::Icon::Gear, 96)));
    return screen;
}

}  // namespace Velkor::Screens

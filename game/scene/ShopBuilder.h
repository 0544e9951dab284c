#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/MenuUIScreen.h"
#include "game/scene/ShopData.h"
#include "game/scene/ShopScreenLayout.h"

namespace Velkor {

struct GameSceneParts;

/// The shop's preview stand: a camera far off the level, filming the balls (page 0) or the
/// pilot (page 1) that wear the skin last tapped.
struct ShopPreviewParts {
    engine::GameObject* stand = nullptr;     // shown only while the shop is up
    engine::Transform* balls = nullptr;      // parent of the preview balls
    engine::Transform* pilot = nullptr;      // holds the one preview pilot
    std::vector<engine::GameObject*> pages;  // the stand of each shop page
    engine::ParticleSystem* changeSkin = nullptr;
    engine::ParticleSystem* buyNew = nullptr;
};

/// What the shop's systems are given.
struct ShopSceneParts {
    Screens::ShopScreenLayout layout;
    MenuUIScreen* menu = nullptr;  // the shop button over the drawing screen
    ShopPreviewParts preview;
    int videoCoins = 0;  // what the coins-for-a-video button gives
};

/// Builds the menu and shop screens and the preview stand.
class ShopBuilder {
public:
    /// Sets `parts.shop` as `data` tunes it; needs the screens and the ball template.
    static void Build(const ShopData& data, GameSceneParts& parts);
};

}  // namespace Velkor

#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/scene/AssemblyBuilder.h"
#include "game/scene/BattleViewParts.h"
#include "game/scene/DetailsBuilder.h"
#include "game/scene/DrawingScreenLayout.h"
#include "game/scene/FlightBuilder.h"
#include "game/scene/HudLayout.h"
#include "game/scene/KeysBuilder.h"
#include "game/scene/LevelsData.h"
#include "game/scene/MatchStartBuilder.h"
#include "game/scene/MissionsBuilder.h"
#include "game/scene/ResultBuilder.h"
#include "game/scene/RewardsBuilder.h"
#include "game/scene/SettingsBuilder.h"
#include "game/scene/ShootingBuilder.h"
#include "game/scene/ShopBuilder.h"
#include "game/scene/SkinsBuilder.h"
#include "game/scene/TutorialsBuilder.h"

namespace Velkor {

/// What the area builders made that the state table hands to its systems.
struct GameSceneParts {
    const LevelsData* levels = nullptr;            // the campaign, read once per process
    engine::Camera* camera = nullptr;              // the main camera, framing the surface
    engine::GameObject* drawingSurface = nullptr;  // the flat object strokes are drawn on
    engine::Transform* templates = nullptr;        // inactive holder of what is copied at run time
    engine::Transform* machines = nullptr;         // holder of the machines of the level
    engine::GameObject* ballTemplate = nullptr;    // one ball of a hull
    Screens::DrawingScreenLayout drawing;
    Screens::Hud hud;  // under the screens, whose corners leave it free
    DetailsSceneParts details;
    AssemblySceneParts assembly;
    FlightSceneParts flight;
    MatchStartSceneParts matchStart;
    ShootingSceneParts shooting;
    BattleViewParts battleView;
    RewardsSceneParts rewards;
    ResultSceneParts result;
    KeysSceneParts keys;
    ShopSceneParts shop;
    TutorialsSceneParts tutorials;
    SkinsSceneParts skins;
    MissionsSceneParts missions;
    SettingsSceneParts settings;
};

}  // namespace Velkor

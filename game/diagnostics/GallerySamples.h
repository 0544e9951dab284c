#pragma once

#include "game/framework/GameUIScreen.h"
#include "game/scene/DrawingScreenLayout.h"
#include "game/scene/ResultScreenLayout.h"
#include "game/scene/ShopScreenLayout.h"

// The UI gallery's sample content over the game's screen layouts: a level title, a drawn hull
// with its markers, menu slots, machines in flight, shop tiles. Each screen shows the shared
// background, since the gallery has no 3D scene under it.
namespace Velkor::Gallery {

void AddDrawingSamples(const Screens::DrawingScreenLayout& drawing);
void AddGameSamples(GameUIScreen& game);
void AddResultSamples(const Screens::ResultScreenLayout& result);
void AddShopSamples(const Screens::ShopScreenLayout& shop);

}  // namespace Velkor::Gallery

/*
 * Loads the game's data once and rebuilds the scene from it on every load. RegisterGameScene reads
 * the files, derives the levels from the result and registers a callback that shares ownership of
 * the data. Each load runs Build, which passes one GameSceneParts through the area builders:
 * earlier ones fill in what later ones and the state table use, so the order of the calls matters.
 */
#include "game/scene/GameScene.h"

#include <memory>

#include "engine/core/SceneManager.h"
#include "game/framework/EventManager.h"
#include "game/scene/AdsBuilder.h"
#include "game/scene/AssemblyBuilder.h"
#include "game/scene/BattleViewBuilder.h"
#include "game/scene/DetailsBuilder.h"
#include "game/scene/DrawingSurfaceBuilder.h"
#include "game/scene/EnvironmentBuilder.h"
#include "game/scene/FlightBuilder.h"
#include "game/scene/GameStateTable.h"
#include "game/scene/KeysBuilder.h"
#include "game/scene/LevelsData.h"
#include "game/scene/MachinesBuilder.h"
#include "game/scene/MatchStartBuilder.h"
#include "game/scene/MissionsBuilder.h"
#include "game/scene/ResultBuilder.h"
#include "game/scene/RewardsBuilder.h"
#include "game/scene/SceneStartup.h"
#include "game/scene/ScreensBuilder.h"
#include "game/scene/SettingsBuilder.h"
#include "game/scene/ShootingBuilder.h"
#include "game/scene/ShopBuilder.h"
#include "game/scene/SkinsBuilder.h"
#include "game/scene/TutorialsBuilder.h"

namespace Velkor {

namespace {

// The scene's data, read once per process and shared by every load.
struct GameSceneData {
    // RegisterGameScene fills this struct by position, so a new field needs its Load call at the
    // same place in that list. The braces also fix the order of reading, from top to bottom.
    DrawingSurfaceData drawingSurface;
    EnvironmentData environment;
    DetailsData details;
    AssemblyData assembly;
    FlightData flight;
    MatchStartData matchStart;
    ShootingData shooting;
    BattleViewData battleView;
    AdsData ads;
    RewardsData rewards;  // read at start-up so that a bad catalogue stops it
    ResultPanelsData resultPanels;
    KeysData keys;
    TutorialsData tutorials;
    MissionsData missions;
    SoundData sound;  // the sound effects are synthesised here, once
    ShopData shop;
    LevelsData levels;  // read last: it names what the files above define
};

// Takes the data as const, so a reload starts from the same values as the first load.
void Build(const GameSceneData& data) {
    // The hub first: systems and components subscribe to it from their creation on.
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    // Lives only for this call, so nothing built here may keep a pointer to it or to its members.
    GameSceneParts parts;
    // Points into the shared data, which the registered callback keeps alive, and not into
    // anything made for this load.
    parts.levels = &data.levels;
    EnvironmentBuilder::Build(data.environment);
    DrawingSurfaceBuilder::Build(data.drawingSurface, parts);
    MachinesBuilder::Build(parts);
    ScreensBuilder::Build(data.keys, parts);
    // The hull's ball template first: the details are sized to it.
    AssemblyBuilder::Build(data.assembly, data.details, data.battleView.hitFlash, parts);
    DetailsBuilder::Build(data.details, parts);
    FlightBuilder::Build(data.flight, parts);
    MatchStartBuilder::Build(data.matchStart, parts);
    ShootingBuilder::Build(data.shooting, parts);
    BattleViewBuilder::Build(data.battleView, parts);
    AdsBuilder::Build(data.ads);
    RewardsBuilder::Build(data.rewards, parts);
    ResultBuilder::Build(data.resultPanels, parts);
    KeysBuilder::Build(data.keys, parts);
    TutorialsBuilder::Build(data.tutorials, parts);
    // The skins come from the catalogue inside the rewards data and have no data field of their
    // own.
    SkinsBuilder::Build(data.rewards.catalogue, parts);
    ShopBuilder::Build(data.shop, parts);  // after the skins: the preview stand wears them
    MissionsBuilder::Build(data.missions, parts);
    SettingsBuilder::Build(data.sound, parts);
    // Follows the area builders because it hands the parts they made to the systems.
    GameStateTable::Build(parts);
    SceneStartup::AddInstallersAndBootstrap(GameStateTable::StartUpOrder());
}

}  // namespace

void RegisterGameScene(engine::SceneManager& scenes, int buildIndex,
                       const std::filesystem::path& assetsFolder) {
    // A file that fails to load throws here, before the scene is registered.
    auto data =
        std::make_shared<GameSceneData>(GameSceneData{DrawingSurfaceData::Load(assetsFolder),
                                                      EnvironmentData::Load(assetsFolder),
                                                      DetailsData::Load(assetsFolder),
                                                      AssemblyData::Load(assetsFolder),
                                                      FlightData::Load(assetsFolder),
                                                      MatchStartData::Load(assetsFolder),
                                                      ShootingData::Load(assetsFolder),
                                                      BattleViewData::Load(assetsFolder),
                                                      AdsData::Load(assetsFolder),
                                                      RewardsData::Load(assetsFolder),
                                                      ResultPanelsData::Load(assetsFolder),
                                                      KeysData::Load(assetsFolder),
                                                      TutorialsData::Load(assetsFolder),
                                                      MissionsData::Load(assetsFolder),
                                                      SoundData::Load(assetsFolder),
                                                      ShopData::Load(assetsFolder),
                                                      {}});
    // The levels can refer to what the other files define, so they were left empty in the list
    // above and are loaded only now, against a catalogue of the data already read.
    LevelsData::Catalogue catalogue = LevelsData::Catalogue::Of(
        data->matchStart, data->details, data->assembly, data->keys, data->flight, data->shooting);
    // Must come before the catalogue is moved into LevelsData::Load, after which it is not used
    // again.
    catalogue.LoadProfiles(assetsFolder);
    data->levels = LevelsData::Load(assetsFolder, std::move(catalogue));
    // The pointer is moved into the callback as a pointer to const: from here on the callback owns
    // the data and no load can alter it through that pointer. The scene argument goes unused,
    // since Build creates its objects through GameObject::Create and the builders.
    scenes.Register(buildIndex, [data = std::shared_ptr<const GameSceneData>(std::move(data))](
                                    engine::Scene&) { Build(*data); });
}

}  // namespace Velkor

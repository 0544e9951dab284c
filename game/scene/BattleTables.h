#pragma once

#include "game/framework/GameStateSetuper.h"
#include "game/scene/GameSceneParts.h"

// The battle's systems, one function per area, each in its own file so that the areas grow
// apart. The state table calls them in the order below; within a state, systems run in the
// order they are added, and an entry names the systems it must come after (After<...>), which
// the state installer checks when it builds the states.
namespace Velkor::BattleTables {

/// The setup objects of the states a level passes through.
struct LevelStates {
    GameStateSetuper* drawing = nullptr;
    GameStateSetuper* game = nullptr;
    GameStateSetuper* result = nullptr;
};

/// The level's enemies, loaded in Drawing before the details menu (which fits the main enemy
/// with the level's details) and before every reader of the enemies.
void AddEnemyLoading(GameStateSetuper& drawing, const GameSceneParts& parts);
/// The level's environment, the opponent card and the start button (Drawing), and
/// the first frame of the fight: the surface flies off, plane indices and steering channels
/// (first in Game).
void AddMatchStartSystems(const LevelStates& states, const GameSceneParts& parts);
/// The player's steering by drag, tilt and the win bobbing.
void AddPlayerFlightSystems(const LevelStates& states, const GameSceneParts& parts);
/// The enemies' curves and chasing, their tilt, the marker pointing at the main enemy.
void AddEnemyFlightSystems(const LevelStates& states, const GameSceneParts& parts);
/// Guns, bullets, ball damage and fragments, chainsaws and ramming.
void AddShootingSystems(const LevelStates& states, const GameSceneParts& parts);
/// Pilot hits decide the match; gravity near the ground; the change to Result.
void AddOutcomeSystems(const LevelStates& states, const GameSceneParts& parts);
/// The result screen's panels, the outcome record and leaving the level.
void AddResultSystems(const LevelStates& states, const GameSceneParts& parts);
/// The camera rig, the enemy preview camera and the flung-pilot rule.
void AddCameraSystems(const LevelStates& states, const GameSceneParts& parts);
/// Ground smoke, the result emoji, the waves and the decorative motions.
void AddBattleEffectsSystems(const LevelStates& states, const GameSceneParts& parts);
/// The key of every second level: placed when the fight starts, collected by the hull.
void AddKeysSystems(const LevelStates& states, const GameSceneParts& parts);

}  // namespace Velkor::BattleTables

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "game/battle/CameraFramingMeter.h"

namespace Velkor {

class PlaneComponent;

/// Watches the levels the bot plays, one after another in the same engine: when each starts
/// (the scene shows a new player machine) and how it ends (the state changes to Result, with
/// the level's outcome). It reads the scene after every frame and changes nothing.
class AutoplayLevels : public engine::EngineModule {
public:
    struct Level {
        int level = 0;        // 1 for the first level (levels won before it, plus one)
        std::string enemy;    // the main enemy machine
        std::string outcome;  // "win", "loss", or "unfinished" when it ran out of time
        std::string cause;    // what decided it: "bullet", "ground", ... ("none" if unknown)
        int hitBy = -1;       // the machine that dealt the deciding hit (-1: none)
        std::uint64_t frames = 0;
        double simulatedSeconds = 0.0;  // from the scene's load: drawing, details and fight
        double fightSeconds = 0.0;      // from the start of the fight
        double wallSeconds = 0.0;
        // The player's meta-game as the level ends: coins, skins owned of all skins, and the
        // price of the cheapest skin for sale not owned yet (-1: none is left).
        int coins = 0;
        int skinsOwned = 0;
        int skins = 0;
        int cheapestForSale = -1;
        // How large the camera showed the two main machines over the fight's frames.
        CameraFramingMeter::Figures framing;
    };
    using Report = std::function<void(const Level&)>;

    /// Stops watching once the last of `levels` levels is left (after its result panels, or its
    /// retry); a level not decided within `maxSimulatedSeconds` is reported unfinished and ends
    /// the run, as does a last result that is not left within that time. `report` hears each
    /// level as it is decided.
    AutoplayLevels(int levels, double maxSimulatedSeconds, Report report);

    int Order() const override { return 900; }  // after the frame's logic, before drawing
    void EndFrame() override;

    /// Every level asked for was played and left, or one ran out of time.
    bool Finished() const { return finished_; }
    const std::vector<Level>& Levels() const { return levels_; }
    /// One line of the run's log: level, enemy, outcome, its cause and dealer, frames, simulated
    /// seconds (and those of the fight), wall seconds, coins, skins owned and the cheapest skin for
    /// sale.
    static std::string Line(const Level& level);

private:
    void StartLevel(PlaneComponent& player);
    void EndLevel(std::string outcome);
    void ReadShop();
    void MeasureFraming();

    int wanted_;
    double maxSimulated_;
    Report report_;
    bool finished_ = false;
    std::vector<Level> levels_;

    engine::Ref<PlaneComponent> player_;  // of the level being played; gone once it reloads
    bool decided_ = false;
    bool leavingLast_ = false;  // the last level is decided; its result is being played out
    double decidedAt_ = 0.0;
    Level current_;
    std::uint64_t startFrame_ = 0;
    double startTime_ = 0.0;
    double fightStart_ = -1.0;  // simulated time the fight began; negative until it does
    CameraFramingMeter framing_;
    std::chrono::steady_clock::time_point startWall_;
};

}  // namespace Velkor

#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/ScriptedInputSource.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/autoplay/AutoplayTutorials.h"
#include "game/autoplay/ChestPanelPlayer.h"
#include "game/autoplay/DailyRewardClaimer.h"
#include "game/autoplay/FlightPlanner.h"
#include "game/autoplay/MissionClaimer.h"
#include "game/autoplay/ResultScreenParts.h"
#include "game/autoplay/RewardChoices.h"
#include "game/autoplay/ShopShopper.h"
#include "game/autoplay/StrokePlanner.h"

namespace Velkor {

/// Plays the drawing screen as a finger would, through pointer events alone: a stroke through
/// every check point (and, while a marker stays out, a short stroke after it so that the zones
/// are tested again, then strokes towards the points missed), then each detail dragged from its
/// slot onto a ball of the hull; then it presses start and flies, holding a finger down and
/// moving it where the flight planner says, until the match is decided. Each frame it looks at
/// the scene (AutoplayScene, ResultScreenParts) and decides the next gesture; what it looks at is
/// found once and held by safe references, not searched for every frame. When the scene is
/// loaded anew for the next level it starts over.
class AutoplayBot : public engine::InputSource {
public:
    enum class Step {
        WaitForLevel,
        Shop,  // a visit to the shop before the drawing
        Draw,
        WaitForBalls,
        CheckMarkers,
        WaitForMenu,
        DragDetail,
        WaitForDrop,
        PressStart,
        WaitForFight,
        Fly,
        MatchOver,  // the result panels' buttons, until the next level's scene is loaded
        Done        // stopped: assembly only, or given up
    };

    /// How well it fights: expert plays as well as it can; casual as a first-time player does
    /// (it sees the fight a moment late and aims and dodges roughly); idle presses start and
    /// never steers. Every skill draws and fits the details alike.
    enum class Skill { Expert, Casual, Idle };

    struct Settings {
        float worldPerFrame = 0.08f;  // how far the finger moves along a stroke in one frame
        int settleFrames = 6;         // frames without a new ball before a stroke counts as done
        int dragFrames = 18;          // frames a detail takes from its slot to its ball
        int mendRounds = 3;           // rounds of strokes towards check points still not reached
        int dropTries = 3;            // other balls tried when a drop is refused
        int menuTimeoutFrames = 180;  // frames to wait for the menu to unlock
        float fallbackBallSize = 0.5f;
        bool placeDetails = true;      // false: stop once the hull is done and the menu unlocked
        bool fight = false;            // true: then press start and fly until the outcome
        bool shop = false;             // true: first buy and wear the cheapest skin it can afford
        int startTimeoutFrames = 600;  // frames to wait for the start button, then for the fight
        int resultPauseFrames = 20;    // frames between two presses on the result panels
        float fallbackGround = -8.0f;  // ground height while the scene names no ground point
        // Kept beyond the distances under which a machine falls again, once the scene names them.
        float separationMargin = 1.0f;
        float groundMargin = 0.5f;
        FlightPlanner::Settings flight;
        Skill skill = Skill::Expert;
        // Casual: seconds between what happens and the bot acting on it, how far off (in world
        // units) its idea of the enemy's pilot is, and how long one such error lasts.
        float reactionSeconds = 0.25f;
        float aimNoise = 1.5f;
        float noiseSeconds = 0.6f;
    };

    AutoplayBot() = default;
    explicit AutoplayBot(Settings settings) : settings_(settings) {}
    /// The settings of a bot that plays whole levels, the fight included.
    static Settings WholeLevels(Skill skill = Skill::Expert) {
        Settings settings;
        settings.fight = true;
        settings.skill = skill;
        if (skill == Skill::Casual) {
            settings.flight.dodgeRadius = 0.8f;  // sees only the shots that nearly touch it
            settings.flight.tiltTolerance = 12.0f;
        }
        return settings;
    }
    /// The skill named `name` ("expert", "casual", "idle"), or empty.
    static std::optional<Skill> ParseSkill(std::string_view name);

    std::vector<engine::PointerEvent> Collect(std::uint64_t frame) override;

    Step CurrentStep() const { return step_; }
    bool Finished() const { return step_ == Step::Done; }
    /// True when it stopped because something could not be done (the log says what).
    bool GaveUp() const { return gaveUp_; }
    int DetailsPlaced() const { return detailsPlaced_; }

private:
    void Decide(std::uint64_t frame);
    void WaitForLevel(std::uint64_t frame);
    void PlanStrokes();
    void Draw(std::uint64_t frame);
    void WaitForBalls(std::uint64_t frame);
    void CheckMarkers();
    void PlanMending();
    void PlanClosingStroke();
    void WaitForMenu(std::uint64_t frame);
    void DragDetail(std::uint64_t frame);
    void WaitForDrop(std::uint64_t frame);
    void DetailsDone();
    void PressStart(std::uint64_t frame);
    void WaitForFight(std::uint64_t frame);
    void Fly(std::uint64_t frame);
    /// What the bot acts on this frame: the fight as it is (expert), or as it was
    /// `reactionSeconds` ago with its aim off by the current error (casual).
    std::optional<FlightPlanner::Situation> Perceive(const FlightPlanner::Situation& now,
                                                     std::uint64_t frame);
    void PressResultButton(std::uint64_t frame);
    /// A press and, two frames later, the release at `screen`.
    void Tap(std::uint64_t frame, glm::vec2 screen);
    void GiveUp(const char* why);
    /// Back to the start for a level whose scene was loaded anew.
    void Restart();

    /// Schedules `stroke` from `frame` on: press, a move every frame, release; returns the frame
    /// of the release.
    std::uint64_t ScheduleStroke(std::uint64_t frame, const StrokePlanner::Stroke& stroke);
    /// The ball the next detail goes onto: on screen, off the menu, not refused before; for a
    /// gun the one furthest along its line of fire whose shots do not cross the own pilot (they
    /// would stop there), for anything else as far as can be from the balls already given a
    /// detail (the topmost first).
    bool ChooseTarget(const AutoplayScene::Slot& slot, glm::vec3& target) const;
    float BallSize() const;

    Settings settings_;
    DailyRewardClaimer dailyReward_;  // the day's reward, claimed before anything else
    MissionClaimer missions_;         // the visit to the mission screen, once per level
    AutoplayScene scene_;
    ShopShopper shopper_;
    engine::ScriptedInputSource script_;
    Step step_ = Step::WaitForLevel;
    bool gaveUp_ = false;
    engine::Ref<PlaneComponent> level_;  // the player's machine of the level being played
    std::uint64_t waitSince_ = 0;        // frame the start button or the fight was first awaited
    bool fingerDown_ = false;            // steering: pressed at the planner's press point
    std::optional<AutoplayScene::FightParts> fight_;
    std::deque<FlightPlanner::Situation>
        seen_;                         // casual: the fight of the last frames, oldest first
    glm::vec3 aimError_{0.0f};         // casual: its error on the enemy's pilot
    std::uint64_t aimErrorUntil_ = 0;  // frame the error is drawn anew
    std::mt19937_64 noise_;            // casual: seeded by the run's seed
    AutoplayTutorials tutorials_;
    ResultScreenParts result_;  // the result panels' buttons, held once the screen shows
    ChestPanelPlayer chests_;
    std::shared_ptr<RewardChoices> choices_;  // made at the first result; kept over the levels

    std::deque<StrokePlanner::Stroke> strokes_;  // planned, not yet drawn
    StrokePlanner::Stroke lastStroke_;
    std::uint64_t releaseFrame_ = 0;
    size_t ballCount_ = 0;
    std::uint64_t lastBallFrame_ = 0;
    int mendRound_ = 0;

    std::uint64_t menuSince_ = 0;
    size_t slotCount_ = 0;
    glm::vec3 target_{0.0f};
    std::vector<glm::vec3> detailTargets_;  // balls that took a detail
    std::vector<glm::vec3> refused_;        // balls a drop did not take
    int dropTry_ = 0;
    int detailsPlaced_ = 0;
};

}  // namespace Velkor

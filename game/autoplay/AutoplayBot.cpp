#include "game/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

// Frames a drop is given to take effect (the slot of a placed detail goes at the end of a frame).
constexpr std::uint64_t kDropFrames = 3;
// Pixels kept clear of the screen's edges when choosing a ball for a detail.
constexpr float kEdgeMargin = 30.0f;
// In ball sizes: how far a stroke runs past its last point (so a ball covers that point), and
// where the short closing stroke starts past the end of the last one (off its last ball, within
// welding reach) and how long it is.
constexpr float kOvershoot = 0.6f;
constexpr float kClosingGap = 0.6f;
constexpr float kClosingLength = 0.5f;
// In ball sizes: how far above or below the pilot's centre a gun's shots still hit the pilot.
constexpr float kPilotShadow = 2.5f;

bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-3f; }

float MinDistance(glm::vec3 p, const std::vector<glm::vec3>& others) {
    float best = std::numeric_limits<float>::max();
    for (glm::vec3 o : others) best = std::min(best, glm::distance(p, o));
    return best;
}

}  // namespace

std::vector<engine::PointerEvent> AutoplayBot::Collect(std::uint64_t frame) {
    // The level's objects are gone: the scene was loaded anew for the next level.
    if (step_ != Step::WaitForLevel && !level_) Restart();
    if (step_ != Step::Done && script_.Finished()) Decide(frame);
    return script_.Collect(frame);
}

void AutoplayBot::Decide(std::uint64_t frame) {
    switch (step_) {
        case Step::WaitForLevel: WaitForLevel(frame); break;
        case Step::Shop:
            if (shopper_.Visit(frame, script_)) step_ = Step::Draw;
            break;
        case Step::Draw: Draw(frame); break;
        case Step::WaitForBalls: WaitForBalls(frame); break;
        case Step::CheckMarkers: CheckMarkers(); break;
        case Step::WaitForMenu: WaitForMenu(frame); break;
        case Step::DragDetail: DragDetail(frame); break;
        case Step::WaitForDrop: WaitForDrop(frame); break;
        case Step::PressStart: PressStart(frame); break;
        case Step::WaitForFight: WaitForFight(frame); break;
        case Step::Fly: Fly(frame); break;
        case Step::MatchOver: PressResultButton(frame); break;
        case Step::Done: break;
    }
}

void AutoplayBot::GiveUp(const char* why) {
    engine::Log::Warning(std::string("Autoplay stopped: ") + why);
    gaveUp_ = true;
    step_ = Step::Done;
}

// The reward choices go on drawing from one stream over the levels.
void AutoplayBot::Restart() {
    const Settings settings = settings_;
    std::shared_ptr<RewardChoices> choices = std::move(choices_);
    *this = AutoplayBot(settings);
    if (choices) choices->NextLevel();
    choices_ = std::move(choices);
}

float AutoplayBot::BallSize() const { return scene_.BallSize(settings_.fallbackBallSize); }

// ---- Drawing the hull ----

void AutoplayBot::WaitForLevel(std::uint64_t frame) {
    if (!scene_.Ready() || tutorials_.WatchingDemonstration()) return;
    // Between levels: the day's reward, then what the daily missions have ready.
    if (!dailyReward_.Visit(frame, script_)) return;
    if (!missions_.Visit(frame, script_)) return;
    level_ = AutoplayScene::PlayerPlane();
    PlanStrokes();
    step_ = settings_.shop ? Step::Shop : Step::Draw;
}

void AutoplayBot::PlanStrokes() {
    std::vector<glm::vec3> points;
    for (const AutoplayScene::CheckPoint& point : scene_.CheckPoints())
        points.push_back(point.world);
    strokes_.push_back(StrokePlanner::Through(points, kOvershoot * BallSize()));
}

void AutoplayBot::Draw(std::uint64_t frame) {
    if (strokes_.empty()) {
        step_ = Step::CheckMarkers;
        return;
    }
    lastStroke_ = std::move(strokes_.front());
    strokes_.pop_front();
    releaseFrame_ = ScheduleStroke(frame, lastStroke_);
    ballCount_ = scene_.Balls().size();
    lastBallFrame_ = releaseFrame_;
    step_ = Step::WaitForBalls;
}

std::uint64_t AutoplayBot::ScheduleStroke(std::uint64_t frame,
                                          const StrokePlanner::Stroke& stroke) {
    std::vector<glm::vec2> path;
    const AutoplayScene::View view = scene_.Look();
    for (size_t i = 0; i < stroke.size(); ++i) {
        const glm::vec3 from = i == 0 ? stroke[0] : stroke[i - 1];
        const float length = glm::distance(from, stroke[i]);
        const int steps =
            std::max(1, static_cast<int>(std::ceil(length / settings_.worldPerFrame)));
        for (int s = i == 0 ? steps : 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            if (auto screen = view.ScreenOf(glm::mix(from, stroke[i], t))) path.push_back(*screen);
        }
    }
    if (path.empty()) return frame;
    script_.Press(frame, path.front());
    std::uint64_t at = frame;
    for (size_t i = 1; i < path.size(); ++i) script_.Move(++at, path[i]);
    script_.Release(++at, path.back());
    return at;
}

// The balls of a stroke appear one by one after its release; it is done once none has come for a
// few frames.
void AutoplayBot::WaitForBalls(std::uint64_t frame) {
    const size_t count = scene_.Balls().size();
    if (count != ballCount_) {
        ballCount_ = count;
        lastBallFrame_ = frame;
    }
    if (frame < lastBallFrame_ + static_cast<std::uint64_t>(settings_.settleFrames)) return;
    step_ = Step::Draw;  // the next planned stroke, or the markers when none is left
}

// Markers still out: first one more draw event, on which the zones of the balls now in place are
// tested; after that, strokes towards the points still out.
void AutoplayBot::CheckMarkers() {
    if (scene_.AllConnected()) {
        step_ = Step::WaitForMenu;
        return;
    }
    if (mendRound_ > settings_.mendRounds) {
        GiveUp("a check point stays unconnected");
        return;
    }
    if (mendRound_ > 0) PlanMending();
    PlanClosingStroke();
    ++mendRound_;
    step_ = Step::Draw;
}

// A stroke from the hull to each check point it has not reached.
void AutoplayBot::PlanMending() {
    for (const AutoplayScene::CheckPoint& point : scene_.CheckPoints()) {
        if (!point.connected)
            strokes_.push_back(
                StrokePlanner::Reach(scene_.Balls(), point.world, kOvershoot * BallSize()));
    }
}

// A short stroke on from the end of the last one: it raises a draw event and adds a ball or two
// welded to the hull's end.
void AutoplayBot::PlanClosingStroke() {
    const float size = BallSize();
    const StrokePlanner::Stroke& last = strokes_.empty() ? lastStroke_ : strokes_.back();
    strokes_.push_back(StrokePlanner::Continue(last, kClosingGap * size, kClosingLength * size));
}

// ---- Placing the details ----

void AutoplayBot::WaitForMenu(std::uint64_t frame) {
    if (menuSince_ == 0) menuSince_ = frame;
    const auto slots = scene_.Slots();
    const bool unlocked =
        std::none_of(slots.begin(), slots.end(), [](const auto& s) { return s.locked; });
    if (!slots.empty() && unlocked) {
        step_ = settings_.placeDetails ? Step::DragDetail : Step::Done;
    } else if (frame > menuSince_ + static_cast<std::uint64_t>(settings_.menuTimeoutFrames)) {
        if (slots.empty()) {
            engine::Log::Info("Autoplay: the level has no details to place");
            DetailsDone();
        } else {
            GiveUp("the detail menu stays locked");
        }
    }
}

void AutoplayBot::DragDetail(std::uint64_t frame) {
    if (detailsPlaced_ == 0 && tutorials_.WatchingAssemblyHint()) return;
    const auto slots = scene_.Slots();
    if (slots.empty()) {
        engine::Log::Info("Autoplay: every detail is placed");
        DetailsDone();
        return;
    }
    if (!ChooseTarget(slots.front(), target_)) {
        GiveUp("no ball of the hull can take a detail");
        return;
    }
    const std::optional<glm::vec2> to = scene_.ScreenOf(target_);
    if (!to) return;
    const glm::vec2 from = slots.front().screen;
    const int frames = settings_.dragFrames;
    script_.Press(frame, from);
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        script_.Move(frame + static_cast<std::uint64_t>(i), glm::mix(from, *to, t));
    }
    // Held still over the ball for a frame, then let go there.
    script_.Move(frame + static_cast<std::uint64_t>(frames + 1), *to);
    releaseFrame_ = frame + static_cast<std::uint64_t>(frames + 2);
    script_.Release(releaseFrame_, *to);
    slotCount_ = slots.size();
    step_ = Step::WaitForDrop;
}

void AutoplayBot::WaitForDrop(std::uint64_t frame) {
    if (frame < releaseFrame_ + kDropFrames) return;
    if (scene_.Slots().size() < slotCount_) {
        detailTargets_.push_back(target_);
        ++detailsPlaced_;
        dropTry_ = 0;
    } else if (++dropTry_ > settings_.dropTries) {
        GiveUp("a detail would not go onto the hull");
        return;
    } else {
        refused_.push_back(target_);
    }
    step_ = Step::DragDetail;
}

bool AutoplayBot::ChooseTarget(const AutoplayScene::Slot& slot, glm::vec3& target) const {
    const std::optional<glm::vec3> pilot = scene_.Pilot();
    const float size = BallSize();
    bool found = false;
    float best = -std::numeric_limits<float>::max();
    const AutoplayScene::View view = scene_.Look();
    for (glm::vec3 ball : scene_.Balls()) {
        const std::optional<glm::vec2> screen = view.ScreenOf(ball);
        if (!screen || !AutoplayScene::OnScreen(*screen, kEdgeMargin) || view.OnMenu(*screen))
            continue;
        if (std::any_of(refused_.begin(), refused_.end(),
                        [&](glm::vec3 r) { return Near(r, ball); }))
            continue;
        float score = detailTargets_.empty() ? ball.y : MinDistance(ball, detailTargets_);
        if (slot.gunDirection != 0.0f) {
            score = ball.x * slot.gunDirection;
            const bool behindPilot = pilot && (pilot->x - ball.x) * slot.gunDirection > 0.0f &&
                                     std::abs(pilot->y - ball.y) < kPilotShadow * size;
            if (behindPilot) continue;
        }
        if (score > best) {
            best = score;
            target = ball;
            found = true;
        }
    }
    return found;
}

// ---- The fight ----

void AutoplayBot::DetailsDone() { step_ = settings_.fight ? Step::PressStart : Step::Done; }

// A tap on the start button once it shows (after the last detail is placed).
void AutoplayBot::PressStart(std::uint64_t frame) {
    if (waitSince_ == 0) waitSince_ = frame;
    if (const std::optional<glm::vec2> button = scene_.StartButton()) {
        script_.Press(frame, *button);
        script_.Release(frame + 2, *button);
        waitSince_ = 0;
        step_ = Step::WaitForFight;
    } else if (frame > waitSince_ + static_cast<std::uint64_t>(settings_.startTimeoutFrames)) {
        GiveUp("the start button never showed");
    }
}

void AutoplayBot::WaitForFight(std::uint64_t frame) {
    if (waitSince_ == 0) waitSince_ = frame;
    if (AutoplayScene::Fighting()) {
        if (const std::optional<glm::vec2> falling = AutoplayScene::FallingDistances()) {
            settings_.flight.minSeparation = falling->x + settings_.separationMargin;
            settings_.flight.groundClearance = falling->y + settings_.groundMargin;
        }
        step_ = Step::Fly;
    } else if (AutoplayScene::MatchDecided()) {
        step_ = Step::MatchOver;
    } else if (frame > waitSince_ + static_cast<std::uint64_t>(settings_.startTimeoutFrames)) {
        GiveUp("the fight never started");
    }
}

// A finger held down for the whole fight (a press from the drawing screen does not steer), moved
// every frame to where the planner says.
void AutoplayBot::Fly(std::uint64_t frame) {
    const FlightPlanner::View view{static_cast<float>(engine::Screen::Width()),
                                   static_cast<float>(engine::Screen::Height())};
    if (!AutoplayScene::Fighting()) {
        if (fingerDown_) script_.Release(frame, FlightPlanner::PressPoint(view, settings_.flight));
        fingerDown_ = false;
        step_ = Step::MatchOver;
        return;
    }
    if (!fight_) fight_ = AutoplayScene::FindFight();
    if (!fight_) return;
    const std::optional<FlightPlanner::Situation> fight =
        AutoplayScene::Fight(*fight_, settings_.fallbackGround);
    if (!fight || settings_.skill == Skill::Idle) return;
    const std::optional<FlightPlanner::Situation> seen = Perceive(*fight, frame);
    if (!seen) return;
    if (!fingerDown_) {
        script_.Press(frame, FlightPlanner::PressPoint(view, settings_.flight));
        fingerDown_ = true;
        return;
    }
    script_.Move(frame, FlightPlanner::DragTarget(*seen, view, settings_.flight));
}

std::optional<FlightPlanner::Situation> AutoplayBot::Perceive(const FlightPlanner::Situation& now,
                                                              std::uint64_t frame) {
    if (settings_.skill != Skill::Casual) return now;
    const double frameDelta = engine::Engine::Current().Config().frameDelta;
    const auto lag = static_cast<size_t>(std::lround(settings_.reactionSeconds / frameDelta));
    seen_.push_back(now);
    if (seen_.size() <= lag) return std::nullopt;  // it has not taken the fight in yet
    FlightPlanner::Situation late = seen_.front();
    seen_.pop_front();
    if (frame >= aimErrorUntil_) {
        if (aimErrorUntil_ == 0) noise_.seed(engine::Engine::Current().Config().seed * 7919 + 17);
        std::uniform_real_distribution<float> offset(-settings_.aimNoise, settings_.aimNoise);
        aimError_ = {offset(noise_), offset(noise_), 0.0f};
        aimErrorUntil_ =
            frame + static_cast<std::uint64_t>(std::lround(settings_.noiseSeconds / frameDelta));
    }
    late.enemy += aimError_;
    return late;
}

std::optional<AutoplayBot::Skill> AutoplayBot::ParseSkill(std::string_view name) {
    if (name == "expert") return Skill::Expert;
    if (name == "casual") return Skill::Casual;
    if (name == "idle") return Skill::Idle;
    return std::nullopt;
}

// ---- The result panels ----

// A tap on a shown button of the result panels, now and then, as the reward choices say; none
// while an ad covers the screen.
void AutoplayBot::PressResultButton(std::uint64_t frame) {
    if (!choices_)
        choices_ = std::make_shared<RewardChoices>(engine::Engine::Current().Config().seed);
    const auto buttons = result_.Buttons();
    choices_->Observe(buttons, frame);
    if (waitSince_ == 0) waitSince_ = frame;
    if (frame < waitSince_ + static_cast<std::uint64_t>(settings_.resultPauseFrames)) return;
    if (AutoplayScene::AdShowing()) return;
    if (const ChestPanelPlayer::Decision chests = chests_.Decide(result_.ChestPanel());
        chests.panelUp) {
        if (chests.press) Tap(frame, *chests.press);
        return;
    }
    const auto button = choices_->Choose(buttons, frame, result_.MultiplierArrow());
    if (!button) return;
    choices_->Pressed(*button);
    Tap(frame, button->screen);
    waitSince_ = frame + 2;
}

void AutoplayBot::Tap(std::uint64_t frame, glm::vec2 screen) {
    script_.Press(frame, screen);
    script_.Release(frame + 2, screen);
}

}  // namespace Velkor

// Frames of the game scene played by the autoplay bot, headless (logic, physics, UI layout and
// effects' simulation, without the GL drawing):
// - the Drawing state once the player has drawn a full hull: the level's whole ball budget, every
//   marker connected and the detail menu up with its slots;
// - the Game state with that hull armed, the main enemy and the small ones, the guns' bullets in
//   flight; split between the physics step (with its contact handlers), the bot's planning and
//   the rest, and set against one Box2D step of the same bodies in a world of their own, built
//   the plain way (one body per welded group, no engine around it);
// - whole levels 1 to 12 played by the bot, from the scene's load to the outcome, in simulated
//   seconds per wall second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/AutoplayLevels.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/battle/CheckCharacterContactSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameData.h"
#include "game/machine/BallComponent.h"
#include "game/scene/GameScene.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

void SetUpScreen(engine::Engine& engine) {
    engine::Screen::SetSize(kWidth, kHeight);
    engine.Module<engine::ui::UiSystem>().SetScreenSize(kWidth, kHeight);
    engine.Module<engine::InputModule>().FeedUi(engine.Module<engine::ui::UiEventSystem>());
}

void StartLevel(engine::Engine& engine, int completedLevelCount) {
    engine::Prefs::SetString(
        "saveKey", "{\"completedLevelCount\":" + std::to_string(completedLevelCount) + "}");
    Velkor::RegisterGameScene(engine.Scenes(), 0, GAME_ASSETS_DIR);
    engine.LoadSceneNow(0);
}

// A stroke round the top of the surface from the right foot: the rest of the pool.
void DrawTheRestOfThePool(engine::Engine& engine) {
    const Velkor::AutoplayScene scene;
    auto script = std::make_shared<engine::ScriptedInputSource>();
    const glm::vec3 corners[] = {
        {2.5f, -2.0f, 0}, {4.5f, -2.0f, 0}, {4.5f, 3.5f, 0}, {-4.5f, 3.5f, 0}, {-4.5f, -2.0f, 0}};
    std::uint64_t frame = engine.GetClock().FrameCount() + 1;
    script->Press(frame, *scene.ScreenOf(corners[0]));
    for (size_t c = 1; c < std::size(corners); ++c) {
        for (int step = 1; step <= 40; ++step) {
            const float t = static_cast<float>(step) / 40.0f;
            script->Move(++frame, *scene.ScreenOf(glm::mix(corners[c - 1], corners[c], t)));
        }
    }
    script->Release(++frame, *scene.ScreenOf(corners[std::size(corners) - 1]));
    engine.Module<engine::InputModule>().SetSource(script);
    engine.RunFrames(static_cast<int>(frame - engine.GetClock().FrameCount()) + 120);
}

// The bot draws its hull, then the rest of the pool goes into a stroke round the top of the
// surface; true once the whole pool is drawn and welded into the hull with the menu up.
bool DrawFullHull(engine::Engine& engine, int completedLevelCount) {
    StartLevel(engine, completedLevelCount);
    Velkor::AutoplayBot::Settings hullOnly;
    hullOnly.placeDetails = false;
    auto bot = std::make_shared<Velkor::AutoplayBot>(hullOnly);
    engine.Module<engine::InputModule>().SetSource(bot);
    for (int i = 0; i < 3000 && !bot->Finished(); ++i) engine.Frame();
    DrawTheRestOfThePool(engine);
    const Velkor::AutoplayScene scene;
    const auto level = Velkor::Bootstrap::CurrentRecord<Velkor::GameData>();
    const auto budget = static_cast<size_t>(level ? level->Plan().ink : 0);
    return !bot->GaveUp() && scene.AllConnected() && scene.Balls().size() == budget &&
           !scene.Slots().empty();
}

void BM_DrawingStateFrameWithFullHull(benchmark::State& state) {
    engine::Engine engine;
    engine::LogCapture log;
    SetUpScreen(engine);
    // A gun, a chainsaw and a top propeller in the menu.
    if (!DrawFullHull(engine, 4)) {
        state.SkipWithError("the level did not reach a full hull with the menu up");
        return;
    }
    const Velkor::AutoplayScene scene;
    for (auto _ : state) engine.Frame();
    state.counters["balls"] = static_cast<double>(scene.Balls().size());
    state.counters["slots"] = static_cast<double>(scene.Slots().size());
}
BENCHMARK(BM_DrawingStateFrameWithFullHull)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Two markers around the physics step in the engine's fixed-step hooks (modules run in
// ascending order, one module per type): the time between them is the step's, its contact
// handlers included.
struct StepClock {
    using Clock = std::chrono::steady_clock;
    template <bool kStart>
    struct Mark : engine::EngineModule {
        Mark(StepClock& c, int order) : clock(c), order_(order) {}
        int Order() const override { return order_; }
        void FixedStep(double) override {
            if constexpr (kStart) {
                clock.started = Clock::now();
            } else {
                clock.total += Clock::now() - clock.started;
                ++clock.steps;
            }
        }
        StepClock& clock;
        int order_;
    };
    void Install(engine::Engine& engine, int physicsOrder) {
        engine.InstallModule(std::make_unique<Mark<true>>(*this, physicsOrder - 1));
        engine.InstallModule(std::make_unique<Mark<false>>(*this, physicsOrder + 1));
    }
    double Seconds() const { return std::chrono::duration<double>(total).count(); }

    Clock::time_point started;
    Clock::duration total{};
    std::int64_t steps = 0;
};

size_t ActiveBalls() {
    size_t count = 0;
    for (auto* ball : engine::FindObjectsOfType<Velkor::BallComponent>())
        count += ball->gameObject()->ActiveInHierarchy();
    return count;
}

size_t BulletsInFlight() {
    engine::GameObject* parent = engine::GameObject::Find("Player Bullet's Parent");
    if (!parent) return 0;
    size_t count = 0;
    for (int i = 0; i < parent->transform().ChildCount(); ++i)
        count += parent->transform().GetChild(i)->gameObject()->ActiveSelf();
    return count;
}

// The largest of the first twelve levels: the biggest main enemy (the boss, 67 balls) and the
// largest ball budget (90), with guns and a back propeller for the player.
constexpr int kArmedLevel = 9;
// Frames of fight before measuring: every gun has fired several times, the ring is full.
constexpr int kWarmUpFrames = 300;

// The bot as the frame's input, its own time kept apart from the game's.
class TimedBot : public engine::InputSource {
public:
    explicit TimedBot(std::shared_ptr<Velkor::AutoplayBot> bot) : bot_(std::move(bot)) {}
    std::vector<engine::PointerEvent> Collect(std::uint64_t frame) override {
        const auto start = std::chrono::steady_clock::now();
        auto events = bot_->Collect(frame);
        total += std::chrono::steady_clock::now() - start;
        return events;
    }
    std::chrono::steady_clock::duration total{};

private:
    std::shared_ptr<Velkor::AutoplayBot> bot_;
};

// Pilots are still hit (colour, effects, small enemies leaving) but no hit decides the match, so
// the fight lasts as long as it is measured.
void KeepTheMatchGoing() {
    Velkor::EventManager::Instance()->OnActivateCollisionWithCharacter.RemoveOwner(
        Velkor::Bootstrap::GetSystem<Velkor::CheckCharacterContactSystem>());
}

// How fast each Box2D body of the running world moved over the physics steps of the last frame
// that had any, read between frames (outside the timed frame).
class StepMotion {
public:
    struct Motion {
        const b2Body* body;
        b2Vec2 center;
        float angle;
        b2Vec2 velocity;  // of the centre of mass
        float spin;
    };
    /// Reads the bodies after a frame that made `steps` steps of `dt` each.
    void Read(const b2World& world, std::int64_t steps, float dt) {
        if (steps == 0 && !motions_.empty()) return;
        next_.clear();
        const float span = static_cast<float>(steps) * dt;
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            Motion m{b, b->GetWorldCenter(), b->GetAngle(), b->GetLinearVelocity(),
                     b->GetAngularVelocity()};
            if (const Motion* before = Of(*b); before && span > 0.0f) {
                m.velocity = (1.0f / span) * (m.center - before->center);
                m.spin = (m.angle - before->angle) / span;
            }
            next_.push_back(m);
        }
        motions_.swap(next_);
    }
    const Motion* Of(const b2Body& b) const {
        for (const Motion& m : motions_) {
            if (m.body == &b) return &m;
        }
        return nullptr;
    }

private:
    std::vector<Motion> motions_, next_;
};

// The bodies of a running world copied into a Box2D world of their own, as a game written
// straight on Box2D would hold them: the same bodies (one per welded group) with their poses,
// masses and shapes, each moving with the velocity it moved with in the last step (the way such
// a game steers a kinematic hull). Which fixtures touch is asked of the running world's filter,
// so both worlds see the same pairs.
class PlainWorld : private b2ContactFilter {
public:
    PlainWorld(b2World& from, const StepMotion& motion, const engine::PhysicsSettings& settings,
               float dt)
        : world_(from.GetGravity()), filter_(Filter(from)), settings_(settings), dt_(dt) {
        world_.SetContactFilter(this);
        for (b2Body* body = from.GetBodyList(); body; body = body->GetNext())
            Copy(*body, motion.Of(*body));
        // A first step finds the pairs and contacts, so that the timed one is one of many.
        Step();
    }
    /// Seconds one physics step of the engine's settings takes here, the mean of `steps` steps
    /// in a row (one step's cost swings with the broad phase's work from step to step).
    double TimeStep(int steps) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < steps; ++i) Step();
        const auto wall = std::chrono::steady_clock::now() - start;
        return std::chrono::duration<double>(wall).count() / steps;
    }

private:
    void Step() {
        const int n = std::max(settings_.subSteps, 1);
        for (int i = 0; i < n; ++i)
            world_.Step(dt_ / static_cast<float>(n), settings_.velocityIterations,
                        settings_.positionIterations);
    }
    static b2ContactFilter* Filter(b2World& from) {
        return from.GetContactManager().m_contactFilter;
    }
    void Copy(const b2Body& body, const StepMotion::Motion* motion) {
        b2BodyDef def;
        def.type = body.GetType();
        def.position = body.GetPosition();
        def.angle = body.GetAngle();
        const bool moves = motion && def.type != b2_staticBody;
        def.linearVelocity = moves ? motion->velocity : body.GetLinearVelocity();
        def.angularVelocity = moves ? motion->spin : body.GetAngularVelocity();
        def.linearDamping = body.GetLinearDamping();
        def.angularDamping = body.GetAngularDamping();
        def.gravityScale = body.GetGravityScale();
        def.awake = body.IsAwake();
        def.fixedRotation = body.IsFixedRotation();
        def.bullet = body.IsBullet();
        def.enabled = body.IsEnabled();
        b2Body* copy = world_.CreateBody(&def);
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.density = f->GetDensity();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            fd.userData.pointer = reinterpret_cast<uintptr_t>(f);  // the original
            copy->CreateFixture(&fd);
        }
        if (def.type == b2_dynamicBody) {
            b2MassData mass;
            body.GetMassData(&mass);
            copy->SetMassData(&mass);
        }
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!filter_) return true;
        return filter_->ShouldCollide(Original(a), Original(b));
    }
    static b2Fixture* Original(b2Fixture* f) {
        return reinterpret_cast<b2Fixture*>(f->GetUserData().pointer);
    }

    b2World world_;
    b2ContactFilter* filter_;
    engine::PhysicsSettings settings_;
    float dt_;
};

// Steps of the plain world timed after each frame.
constexpr int kPlainSteps = 4;

// One Game-state frame per iteration (its own time, by hand), and after each, untimed, the
// world's bodies copied into a plain Box2D world whose physics step is timed apart.
void BM_GameStateFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::LogCapture log;
    SetUpScreen(engine);
    StepClock physics;
    auto& world = engine.Module<engine::PhysicsWorld>();
    physics.Install(engine, world.Order());
    StepMotion motion;
    if (!DrawFullHull(engine, kArmedLevel)) {
        state.SkipWithError("the level did not reach a full hull with the menu up");
        return;
    }
    // The bot goes on from the menu: the details, the start button, the fight.
    auto bot = std::make_shared<Velkor::AutoplayBot>(Velkor::AutoplayBot::WholeLevels());
    auto timed = std::make_shared<TimedBot>(bot);
    engine.Module<engine::InputModule>().SetSource(timed);
    for (int i = 0; i < 3000 && !Velkor::AutoplayScene::Fighting() && !bot->Finished(); ++i)
        engine.Frame();
    if (Velkor::AutoplayScene::Fighting()) KeepTheMatchGoing();
    engine.RunFrames(kWarmUpFrames);
    if (!Velkor::AutoplayScene::Fighting()) {
        state.SkipWithError("the fight did not start, or was over before measuring");
        return;
    }
    state.counters["balls"] = static_cast<double>(ActiveBalls());
    state.counters["bullets"] = static_cast<double>(BulletsInFlight());
    state.counters["groups"] = static_cast<double>(world.GroupCount());
    state.counters["b2_bodies"] = static_cast<double>(world.B2World().GetBodyCount());
    physics.total = {};
    timed->total = {};
    std::int64_t frames = 0;
    double frameSeconds = 0.0, plainSeconds = 0.0;
    const float dt = static_cast<float>(engine.GetClock().FixedDeltaTime());
    motion.Read(world.B2World(), 0, dt);
    for (auto _ : state) {
        const std::int64_t stepsBefore = physics.steps;
        const auto start = std::chrono::steady_clock::now();
        engine.Frame();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frameSeconds += seconds;
        ++frames;
        motion.Read(world.B2World(), physics.steps - stepsBefore, dt);
        PlainWorld plain(world.B2World(), motion, world.Settings(), dt);
        plainSeconds += plain.TimeStep(kPlainSteps);
    }
    const double perFrame = 1e6 / static_cast<double>(frames);
    state.counters["physics_us"] = physics.Seconds() * perFrame;
    state.counters["bot_us"] = std::chrono::duration<double>(timed->total).count() * perFrame;
    state.counters["plain_step_us"] = plainSeconds * perFrame;
    state.counters["frame_per_plain_step"] = frameSeconds / plainSeconds;
    state.counters["balls_after"] = static_cast<double>(ActiveBalls());
    state.counters["bullets_after"] = static_cast<double>(BulletsInFlight());
    if (!Velkor::AutoplayScene::Fighting()) state.SkipWithError("the match ended while measured");
}
BENCHMARK(BM_GameStateFrame)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A whole level, as `--headless --autoplay --levels 1` plays it up to its outcome (the result
// panels after it are not the level); the argument is the levels completed before it, so 0 is
// level 1. The counter is simulated seconds per wall second.
void BM_LevelPlayedHeadless(benchmark::State& state) {
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        engine::EngineConfig config;
        config.seed = 7;
        engine::Engine engine(config);
        engine::LogCapture log;
        SetUpScreen(engine);
        auto& levels = engine.InstallModule(
            std::make_unique<Velkor::AutoplayLevels>(1, 600.0, Velkor::AutoplayLevels::Report{}));
        StartLevel(engine, static_cast<int>(state.range(0)));
        engine.Module<engine::InputModule>().SetSource(
            std::make_shared<Velkor::AutoplayBot>(Velkor::AutoplayBot::WholeLevels()));
        const auto start = std::chrono::steady_clock::now();
        while (levels.Levels().empty() && !levels.Finished()) engine.Frame();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (levels.Levels().empty() || levels.Levels().front().outcome == "unfinished") {
            state.SkipWithError("the level was not decided");
            return;
        }
        simulated += levels.Levels().front().simulatedSeconds;
        state.counters["won"] = levels.Levels().front().outcome == "win" ? 1.0 : 0.0;
    }
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["sim_s"] = simulated / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelPlayedHeadless)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

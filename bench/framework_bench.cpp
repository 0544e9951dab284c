// Costs of the framework's hot paths: a frame of a game state, taking and handing back a pooled
// copy, and saving and loading the player record.

#include <benchmark/benchmark.h>

#include "engine/core/Api.h"
#include "game/framework/GameState.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IUpdating.h"
#include "game/framework/PlayerData.h"
#include "game/framework/SaveExtension.h"
#include "game/framework/pooling/PoolingSystem.h"

namespace {

// Each benchmark sets up its engine and data before the timed loop, so the loop repeats little
// beyond the measured call. This system does almost no work itself, which leaves the state's
// dispatch as the main cost of a frame.
class Counter : public Velkor::GameSystem, public Velkor::IUpdating {
public:
    void OnUpdate() override { ++count; }
    long count = 0;
};

// One frame of a state of `range(0)` updating systems (after the entry's one-yield).
void BM_StateFrame(benchmark::State& bench) {
    engine::Engine e;
    std::vector<engine::Component*> systems;
    for (int i = 0; i < bench.range(0); ++i) {
        systems.push_back(engine::GameObject::Create("System")->AddComponent<Counter>());
    }
    Velkor::GameState state(Velkor::EGamestate::Game, false, {}, systems);
    state.Activate();
    // Runs what activation left on the engine's queue, so the entry is over before timing starts.
    e.Queue().RunPending();
    for (auto _ : bench) state.RunUpdate();
    // Counts one item per system update: 1000 iterations with 50 systems give 50000 items, so the
    // rates of both arguments compare directly.
    bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}
BENCHMARK(BM_StateFrame)->Arg(10)->Arg(50);

void BM_PoolTakeAndHandBack(benchmark::State& bench) {
    engine::Engine e;
    engine::GameObject* bullet = engine::Resources::CreateTemplate("Templates/BenchBullet");
    Velkor::Pooling::PoolingSystem::InitPool(bullet, 8, false, 0.0f);
    // Each copy goes back before the next is taken, so no more than one is out at a time.
    for (auto _ : bench) {
        engine::GameObject* copy = Velkor::Pooling::PoolingSystem::GetObject(*bullet);
        Velkor::Pooling::PoolingSystem::Pool(copy);
    }
    // The pools are reached through static calls, so they are cleared while this run's engine
    // still exists.
    Velkor::Pooling::PoolingSystem::Clear();
}
BENCHMARK(BM_PoolTakeAndHandBack);

Velkor::PlayerData BusyRecord() {
    Velkor::PlayerData data;
    for (int i = 0; i < 40; ++i) data.Inventory.push_back("item_" + std::to_string(i));
    data.Equipment = {"ball_red", "pilot_cat"};
    for (int i = 0; i < 3; ++i) data.DailyInfo.CurrentMissions.push_back({"", "m", i, 10});
    return data;
}

void BM_SaveRecord(benchmark::State& bench) {
    engine::Engine e;
    const Velkor::PlayerData data = BusyRecord();
    for (auto _ : bench) Velkor::SaveExtension::Save(data, "saveKey");
}
BENCHMARK(BM_SaveRecord);

void BM_LoadRecord(benchmark::State& bench) {
    engine::Engine e;
    Velkor::SaveExtension::Save(BusyRecord(), "saveKey");
    for (auto _ : bench) {
        // A fresh record per pass keeps earlier loads out of it; its construction and destruction
        // are timed too.
        Velkor::PlayerData data;
        benchmark::DoNotOptimize(Velkor::SaveExtension::Override("saveKey", data));
    }
}
BENCHMARK(BM_LoadRecord);

}  // namespace

BENCHMARK_MAIN();

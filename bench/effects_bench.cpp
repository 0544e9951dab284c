// Cost of playing a pooled effect through the hub: the ring turns, the copy moves and restarts.
// The "allocs" counter is the heap allocations per spawn once every copy has played once.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Api.h"
#include "game/framework/EffectLibrary.h"
#include "game/framework/EventManager.h"
#include "game/framework/VFXPoolSystem.h"

// The counting operator new below hands out malloc's memory, which its operator delete frees.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BM_SpawnVFX(benchmark::State& bench) {
    engine::Engine e;
    auto effects = Velkor::EffectLibrary::Load(std::filesystem::path(GAME_ASSETS_DIR) / "effects")
                       .ValueOrThrow();
    engine::GameObject::Create("EventManager")->AddComponent<Velkor::EventManager>();
    auto* pool = engine::GameObject::Create("VFXPool")->AddComponent<Velkor::VFXPoolSystem>();
    pool->vFXDatas = effects;
    pool->OnInit();
    engine::Transform& target = engine::GameObject::Create("Target")->transform();
    Velkor::EventManager& hub = *Velkor::EventManager::Instance();
    const auto type = static_cast<Velkor::EVFXType>(bench.range(0));
    for (int i = 0; i < 64; ++i) hub.SpawnVFX(&target, type, false);  // every copy played once
    const long before = g_allocations.load();
    long spawns = 0;
    for (auto _ : bench) {
        hub.SpawnVFX(&target, type, (spawns & 1) != 0);
        ++spawns;
    }
    bench.counters["allocs"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(spawns);
    bench.SetLabel(Velkor::ToString(type));
}
BENCHMARK(BM_SpawnVFX)->DenseRange(0, 4);

}  // namespace

BENCHMARK_MAIN();

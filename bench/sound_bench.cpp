// The game's sound: synthesising every effect from its file at start-up, and one audio
// callback's worth of mixing with every voice busy (SDL asks for 512 samples at a time, about
// 11 ms of sound, on its own thread).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "game/scene/SoundData.h"

namespace {

void BM_SynthesiseTheGamesSounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Velkor::SoundData::Load(GAME_ASSETS_DIR));
}
BENCHMARK(BM_SynthesiseTheGamesSounds)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_MixACallbackWithEveryVoiceBusy(benchmark::State& state) {
    const Velkor::SoundData data = Velkor::SoundData::Load(GAME_ASSETS_DIR);
    const auto& clip = data.bank->Get(Velkor::ESound::Lose).clip;  // the longest
    engine::Mixer mixer;
    std::vector<float> out(512);
    for (auto _ : state) {
        // Every voice busy all the time: a voice that ends starts again (one in about 120 calls).
        while (mixer.PlayingCount() < engine::Mixer::kVoices) mixer.Play(clip, 0.5f);
        mixer.Mix(out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixACallbackWithEveryVoiceBusy)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

#include "AssetKinds.h"

#include <cstdlib>
#include <string>

#include "engine/core/Api.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/EffectLibrary.h"

namespace fuzz {

namespace {

// An effect that loads must also play: each layer runs two seconds of particle steps, the
// place where an accepted value once hung the game.
void LoadEffect(std::string_view text) {
    static engine::Engine* engine = new engine::Engine();  // kept across inputs for speed
    (void)engine;
    auto effect = Velkor::EffectLibrary::Parse(text, "effects/Fuzz.json");
    if (!effect) return;
    for (const Velkor::ParticleLayer& layer : effect.Value().layers) {
        engine::GameObject* host = engine::GameObject::Create("fuzz");
        auto* system = host->AddComponent<engine::ParticleSystem>();
        layer.ApplyTo(*system);
        system->Play();
        for (int step = 0; step < 40; ++step) system->Simulate(0.05f);
        engine::DestroyImmediate(host);
    }
}

const AssetKind kKinds[] = {
    {"effects", LoadEffect},
};

}  // namespace

const AssetKind& FindAssetKind(std::string_view name) {
    for (const AssetKind& kind : kKinds) {
        if (kind.name == name) return kind;
    }
    std::abort();
}

}  // namespace fuzz

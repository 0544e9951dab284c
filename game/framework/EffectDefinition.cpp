/*
 * Reads one effect's type, pool size and layers from its JSON object, and tells whether a layer is
 * marked as splash. The effect's name must be set beforehand, because the first layer takes it
 * over. Layer order matters, since index 0 stands for the root object.
 */
#include "game/framework/EffectDefinition.h"

#include <algorithm>

namespace Velkor {

namespace {
constexpr int kMaxPoolSize = 64;  // copies of one effect kept ready
}  // namespace

bool EffectDefinition::IsSplash() const {
    return std::any_of(layers.begin(), layers.end(),
                       [](const ParticleLayer& layer) { return layer.splash; });
}

void ReadAsset(const AssetReader& reader, EffectDefinition& effect) {
    using E = EVFXType;
    effect.type = reader.Enum<E>("type", {{"EnemieBallExplosion", E::EnemieBallExplosion},
                                          {"PlayerBallExplosion", E::PlayerBallExplosion},
                                          {"PlayerHit", E::PlayerHit},
                                          {"EnemieHit", E::EnemieHit},
                                          {"Explosion", E::Explosion}});
    // The current value is the default, so a fresh definition keeps 4 when the field is absent.
    effect.poolSize = reader.Int("poolSize", effect.poolSize, 1, kMaxPoolSize);
    const std::vector<AssetReader> items = reader.Items("layers");
    if (items.empty()) reader.Fail("layers", "must hold at least one layer");
    effect.layers.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == 0 && items[0].Has("position"))
            items[0].Fail("position", "the first layer sits on the root, which the pool places");
        ParticleLayer layer;
        // Set before the layer is read: the first gets the effect's name, the third "Layer2".
        layer.name = i == 0 ? effect.name : "Layer" + std::to_string(i);
        ReadAsset(items[i], layer);
        effect.layers.push_back(std::move(layer));
    }
}

}  // namespace Velkor

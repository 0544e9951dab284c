#pragma once

#include <string>
#include <vector>

#include "game/framework/AssetReader.h"
#include "game/framework/EVFXType.h"
#include "game/framework/ParticleLayer.h"

namespace Velkor {

/// One pooled effect as written in an effect file:
///   { "type": "Explosion", "poolSize": 6, "layers": [ { "name": "Flash", ... }, ... ] }
/// The first layer sits on the effect's root, the others on children of it. An effect with a
/// layer marked "splash" carries the splash colouring.
struct EffectDefinition {
    std::string name;  // the file's name without its extension
    EVFXType type = EVFXType::EnemieBallExplosion;
    int poolSize = 4;
    std::vector<ParticleLayer> layers;

    bool IsSplash() const;
};

/// Reads the effect (not its name, which comes from the file); at least one layer is required.
void ReadAsset(const AssetReader& reader, EffectDefinition& effect);

}  // namespace Velkor

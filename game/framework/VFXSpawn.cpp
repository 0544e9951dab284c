#include "game/framework/VFXSpawn.h"

#include "game/framework/ParticleTree.h"

namespace Velkor {

void VFXSpawn::Start() {
    for (const auto& object : spawnedObejcts) {
        if (!object) continue;
        // A system whose own start step has not run yet would otherwise begin playing there;
        // one that has already burst is cleared, so nothing shows before PlayVFX.
        ParticleTree::ForEach(*object, [](engine::ParticleSystem& s) {
            s.playOnAwake = false;
            s.Stop(true);
        });
    }
}

void VFXSpawn::PlayVFX() {
    for (const auto& object : spawnedObejcts) {
        if (object) ParticleTree::ForEach(*object, [](engine::ParticleSystem& s) { s.Play(); });
    }
}

}  // namespace Velkor

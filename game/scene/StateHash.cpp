/*
 * Folds the simulated bodies, the machines and the saved player record into one number by feeding
 * them to a single hasher in a fixed sequence.
 */
#include "game/scene/StateHash.h"

#include "engine/core/Scene.h"
#include "engine/core/StateHasher.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/PlayerDataInstaller.h"
#include "game/framework/PlayerDataJson.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

std::uint64_t StateHash::Of(const engine::Scene& scene) {
    engine::StateHasher hash;
    for (const engine::Rigidbody* body : scene.FindObjectsOfType<engine::Rigidbody>()) {
        hash.Add(body->transform().Position());
        hash.Add(body->transform().Rotation());
    }
    for (const PlaneComponent* plane : scene.FindObjectsOfType<PlaneComponent>()) {
        std::uint64_t balls = 0;
        // Empty slots stay in the list but are not counted: five slots with two null add 3.
        for (const auto& ball : plane->ballsComponents) balls += ball ? 1 : 0;
        hash.Add(static_cast<std::uint64_t>(plane->planeIndex));
        hash.Add(balls);
    }
    // Unlike the searches above, this one passes true. Without an installer or its data, nothing
    // is added for the record.
    const auto* installer = scene.FindObjectOfType<PlayerDataInstaller>(true);
    if (installer && installer->data) hash.Add(ToSavedJson(*installer->data).dump());
    return hash.Value();
}

}  // namespace Velkor

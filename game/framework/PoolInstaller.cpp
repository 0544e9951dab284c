/*
 * When usePooling is set, collects the Pool assets loaded from loadingPath as IPoolData pointers
 * and starts the pooling system with them in one call.
 */
#include "game/framework/PoolInstaller.h"

#include "engine/core/Resources.h"
#include "game/framework/pooling/Pool.h"
#include "game/framework/pooling/PoolingSystem.h"

namespace Velkor {

void PoolInstaller::Start() {
    if (!usePooling) return;
    std::vector<std::shared_ptr<Pooling::IPoolData>> definitions;
    for (auto& pool : engine::Resources::LoadAllAssets<Pooling::Pool>(loadingPath)) {
        definitions.push_back(pool);
    }
    Pooling::PoolingSystem::Init(definitions, baseCapacity);
}

}  // namespace Velkor

#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/VFXData.h"

namespace Velkor {

/// The pool of particle effects: a ring of ready copies per kind, played wherever the hub's
/// SpawnVFX asks. The least recently used copy is reused, even if it is still playing. An effect
/// is the particle system on its copy's root together with every particle system below it.
class VFXPoolSystem : public GameSystem, public IIniting {
public:
    std::vector<VFXData> vFXDatas;  // set in the scene; the first template carries the splash

    /// Makes every ring's copies under a new "VFX" holder and listens to the hub's SpawnVFX.
    /// Runs once per scene load: entering the state again keeps the rings and the subscription.
    void OnInit() override;
    /// Recolours the splash template; copies made from it afterwards carry the colour.
    void SetSplashColor(const engine::Color& color);

    const std::map<EVFXType, std::deque<engine::Ref<engine::ParticleSystem>>>& Rings() const {
        return vfxDictionary;
    }
    engine::Transform* VfxParent() const { return vfxParent.get(); }

private:
    void Spawn(engine::Transform* parent, EVFXType type, bool contactToTarget);
    engine::Ref<engine::ParticleSystem> MakeCopy(const VFXData& data);

    std::map<EVFXType, std::deque<engine::Ref<engine::ParticleSystem>>> vfxDictionary;
    std::map<EVFXType, VFXData> dataByType_;
    engine::Ref<engine::Transform> vfxParent;
};

}  // namespace Velkor

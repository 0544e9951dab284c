#include "game/framework/VFXPoolSystem.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "game/framework/ConfigurationError.h"
#include "game/framework/EventManager.h"
#include "game/framework/ParticleTree.h"
#include "game/framework/SplashComponent.h"

namespace Velkor {

void VFXPoolSystem::OnInit() {
    // A second entry of the state would otherwise stack a second holder and a second handler,
    // and every spawn would then take two copies of the ring.
    if (vfxParent) return;
    vfxParent = &engine::GameObject::Create("VFX")->transform();
    vfxDictionary.clear();
    dataByType_.clear();
    for (const VFXData& data : vFXDatas) {
        if (vfxDictionary.count(data.Type())) {
            throw ConfigurationError::DuplicateKey(ToString(data.Type()), "the effect rings");
        }
        auto& ring = vfxDictionary[data.Type()];
        dataByType_[data.Type()] = data;
        for (int i = 0; i < data.PoolSize(); ++i) {
            if (auto copy = MakeCopy(data)) ring.push_back(copy);
        }
    }
    if (EventManager* hub = EventManager::Instance()) {
        // The hub may outlive this system; a handler of a destroyed pool does nothing.
        engine::Ref<VFXPoolSystem> self(this);
        hub->OnSpawnVFX.Add([self](engine::Transform* parent, EVFXType type, bool contact) {
            if (self) self->Spawn(parent, type, contact);
        });
    }
}

engine::Ref<engine::ParticleSystem> VFXPoolSystem::MakeCopy(const VFXData& data) {
    if (!data.Prefab() || !vfxParent) return {};
    engine::GameObject* copy = engine::Instantiate(*data.Prefab(), vfxParent.get());
    copy->SetActive(false);
    return copy->GetComponentInChildren<engine::ParticleSystem>(true);
}

void VFXPoolSystem::Spawn(engine::Transform* parent, EVFXType type, bool contactToTarget) {
    auto found = vfxDictionary.find(type);
    if (found == vfxDictionary.end() || found->second.empty() || !parent) return;
    auto& ring = found->second;
    // Front to back in place: the ring turns without allocating.
    std::rotate(ring.begin(), ring.begin() + 1, ring.end());
    engine::Ref<engine::ParticleSystem>& effect = ring.back();
    // A copy that followed an object which has since been destroyed went with it: make a new one.
    if (!effect) effect = MakeCopy(dataByType_[type]);
    if (!effect) return;

    engine::GameObject& go = *effect->gameObject();
    go.transform().SetParent(contactToTarget ? parent : vfxParent.get());
    ParticleTree::ForEach(go, [](engine::ParticleSystem& s) { s.Pause(); });
    go.SetActive(false);
    go.transform().SetPosition(parent->Position());
    go.SetActive(true);
    ParticleTree::ForEach(go, [](engine::ParticleSystem& s) {
        s.Stop(true);
        s.Play();
    });
}

void VFXPoolSystem::SetSplashColor(const engine::Color& color) {
    if (vFXDatas.empty() || !vFXDatas.front().Prefab()) return;
    if (auto* splash = vFXDatas.front().Prefab()->GetComponent<SplashComponent>()) {
        splash->SetColor(color);
    }
}

}  // namespace Velkor

/*
 * Writes the sky, ambient light and fog into the global RenderSettings and creates one "Light"
 * object per entry of the list; an empty list creates none. A second call would overwrite the
 * settings but add the lights again.
 */
#include "game/scene/EnvironmentBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace Velkor {

void EnvironmentBuilder::Build(const EnvironmentData& data) {
    engine::RenderSettings& look = engine::RenderSettings::Get();
    look.skyTop = data.skyTop;
    look.skyHorizon = data.skyHorizon;
    look.skyBottom = data.skyBottom;
    look.ambientLight = data.ambientLight;
    look.fog = data.fog;
    look.fogColor = data.fogColor;
    look.fogDensity = data.fogDensity;
    for (const EnvironmentData::Light& light : data.lights) {
        engine::GameObject* go = engine::GameObject::Create("Light");
        go->transform().SetEulerAngles(light.rotation);
        auto* component = go->AddComponent<engine::Light>();
        component->color = light.color;
        component->intensity = light.intensity;
    }
}

}  // namespace Velkor

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/shop/SkinLooks.h"

namespace Velkor {

/// The name of a shader's main colour property.
struct ShaderColorProperty {
    engine::ShaderKind Shader = engine::ShaderKind::Lit;
    std::string ColorPropertyName;
};

/// Puts the equipped ball skin on the player's side: every pooled ball (and so every ball drawn
/// later), the player's bullets and the colour of the ball splash. The enemies keep their look.
class SelectBallSkinSystem : public GameSystem, public IIniting {
public:
    /// Listens to the equipped ball skin; builds the colour property lookup (a shader listed
    /// twice throws the ConfigurationError naming it).
    void OnInit() override;
    /// The main colour property of `material`'s shader; "_BaseColor" for a shader not listed.
    std::string GetColorPropertyName(const engine::Material& material) const;

    std::vector<ShaderColorProperty> shaderColorProperties;  // set in the scene
    std::shared_ptr<const SkinLooks> looks;                  // owns the skins' materials
    engine::Ref<engine::TrailRenderer> strokeLine;  // the stroke under the finger takes the colour

private:
    void UpdateMaterials(engine::Material* material);

    std::map<engine::ShaderKind, std::string> shaderColorsPropertiesDict;
};

}  // namespace Velkor

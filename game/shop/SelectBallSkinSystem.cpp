/*
 * Carries a newly equipped ball skin to everything on the player's side that shows it. OnInit
 * builds the lookup from shader to colour property and subscribes to the shop's callback. Each
 * material announced then passes through UpdateMaterials, which hands one shared material to the
 * game data and the ball pool, and its main colour to the splash effects and the stroke line.
 */
#include "game/shop/SelectBallSkinSystem.h"

#include "engine/core/Ref.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/ConfigurationError.h"
#include "game/framework/VFXPoolSystem.h"

namespace Velkor {

namespace {

const char* ShaderName(engine::ShaderKind shader) {
    switch (shader) {
        case engine::ShaderKind::Lit: return "Lit";
        case engine::ShaderKind::Unlit: return "Unlit";
        case engine::ShaderKind::Particles: return "Particles";
    }
    return "?";
}

}  // namespace

void SelectBallSkinSystem::OnInit() {
    // Emptied first, so that a repeated OnInit does not take its own earlier entries for
    // duplicates.
    shaderColorsPropertiesDict.clear();
    for (const ShaderColorProperty& entry : shaderColorProperties) {
        // emplace keeps an existing entry and reports false, so Lit listed twice ends in the error
        // naming "Lit".
        if (!shaderColorsPropertiesDict.emplace(entry.Shader, entry.ColorPropertyName).second)
            throw ConfigurationError::DuplicateKey(ShaderName(entry.Shader),
                                                   "the ball skin's colour properties");
    }
    // The records may outlive this system; a handler of a destroyed one does nothing.
    engine::Ref<SelectBallSkinSystem> self(this);
    game->shopCallBacks.OnBallSkinChagnge.Add([self](engine::Material* material) {
        if (self) self->UpdateMaterials(material);
    });
}

std::string SelectBallSkinSystem::GetColorPropertyName(const engine::Material& material) const {
    const auto it = shaderColorsPropertiesDict.find(material.Shader());
    return it == shaderColorsPropertiesDict.end() ? "_BaseColor" : it->second;
}

void SelectBallSkinSystem::UpdateMaterials(engine::Material* material) {
    if (!material) return;
    // The pool and the bullets keep the material: a skin's own one, or a copy of a stranger.
    std::shared_ptr<engine::Material> shared = looks ? looks->Share(material) : nullptr;
    if (!shared) shared = std::make_shared<engine::Material>(*material);
    game->ballSkinMaterial = shared;
    Bootstrap::GetSystem<BallsPoolSystem>()->ChooseBallSkin(shared);
    const engine::Color color = shared->GetColor(GetColorPropertyName(*shared));
    Bootstrap::GetSystem<VFXPoolSystem>()->SetSplashColor(color);
    if (strokeLine) {
        // The start's alpha is kept for both ends: skin colour (1, 0.5, 0, 1) on a line with start
        // alpha 0.3 gives (1, 0.5, 0, 0.3).
        strokeLine->startColor = strokeLine->endColor =
            engine::Color(color.r, color.g, color.b, strokeLine->startColor.a);
    }
}

}  // namespace Velkor

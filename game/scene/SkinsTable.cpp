#include "game/scene/SkinsTable.h"

#include "game/scene/SceneStartup.h"
#include "game/shop/ApplyEquippedSkinsSystem.h"
#include "game/shop/SelectBallSkinSystem.h"
#include "game/shop/SelectCharacterSkinSystem.h"

namespace Velkor::SkinsTable {

void AddSkinSystems(GameStateSetuper& drawing, const GameSceneParts& parts) {
    using SceneStartup::AddSystem;
    // The listeners first: every announcement of an equipped skin, from this state's start on,
    // reaches the pool, the bullets, the splash and the pilot.
    auto* balls = AddSystem<SelectBallSkinSystem>(drawing, "SelectBallSkinSystem");
    balls->shaderColorProperties = {{engine::ShaderKind::Lit, "_BaseColor"},
                                    {engine::ShaderKind::Unlit, "_BaseColor"}};
    balls->looks = parts.skins.looks;
    balls->strokeLine = parts.assembly.line;
    AddSystem<SelectCharacterSkinSystem>(drawing, "SelectCharacterSkinSystem");
}

void AddEquippedSkins(GameStateSetuper& drawing, const GameSceneParts& parts) {
    SceneStartup::AddSystem<ApplyEquippedSkinsSystem>(
        drawing, "ApplyEquippedSkinsSystem",
        SceneStartup::After<SelectBallSkinSystem, SelectCharacterSkinSystem>{})
        ->looks = parts.skins.looks;
}

}  // namespace Velkor::SkinsTable

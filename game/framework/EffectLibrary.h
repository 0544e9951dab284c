#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/framework/AssetResult.h"
#include "game/framework/EffectDefinition.h"
#include "game/framework/VFXData.h"

namespace Velkor {

/// The game's pooled effects, authored as one JSON file per effect in a folder (assets/effects):
/// each becomes a template "Effects/<file name>" and an entry of the effect pool.
class EffectLibrary {
public:
    /// Reads one effect file; errors name the file and the field.
    [[nodiscard]] static AssetResult<EffectDefinition> ReadFile(const std::filesystem::path& file);
    /// Reads effect text; `fileName` gives the effect its name and is used in messages.
    [[nodiscard]] static AssetResult<EffectDefinition> Parse(std::string_view text,
                                                             const std::string& fileName);
    /// Builds `effect` as the template "Effects/<name>" (replacing one of that name) and returns
    /// its root; the template lives as long as the engine.
    static engine::GameObject* BuildTemplate(const EffectDefinition& effect);
    /// Reads every "*.json" of `folder` in name order, builds the templates and returns the pool
    /// entries, the splash first. Nothing is built when any file is bad; two effects of one kind,
    /// or two splashes, are errors too.
    [[nodiscard]] static AssetResult<std::vector<VFXData>> Load(
        const std::filesystem::path& folder);
    /// The effect files of `folder`, in name order (empty when there is no such folder).
    static std::vector<std::filesystem::path> Files(const std::filesystem::path& folder);
};

}  // namespace Velkor

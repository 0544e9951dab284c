/*
 * Turns a folder of effect files into pool entries, each with a template object built from the
 * effect's layers. Load lists the files, reads and cross-checks them all, and only then builds
 * templates, so a bad file stops it before any template exists. ReadFile and Parse differ in where
 * the JSON comes from and share one conversion, which catches the AssetError thrown while reading
 * and returns it as a result.
 */
#include "game/framework/EffectLibrary.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "engine/core/Api.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/AssetLoader.h"
#include "game/framework/SplashComponent.h"

namespace Velkor {

namespace {
AssetResult<EffectDefinition> FromJson(const nlohmann::json& document,
                                       const std::filesystem::path& file) {
    try {
        const AssetReader root(document, file.generic_string());
        EffectDefinition effect;
        // Must come before ReadAsset, which copies the name to the first layer. A file "Boom.json"
        // gives "Boom".
        effect.name = file.stem().string();
        ReadAsset(root, effect);
        // Has to follow the reading, as a field counts as unknown when nothing has read it.
        root.RejectUnknownFields();
        return effect;
    } catch (const AssetError& error) {
        return error;
    }
}

// The field path of the first splash layer for an error message, such as "layers[1].splash" when
// the second layer is the first one marked; empty when none is.
std::string SplashField(const EffectDefinition& effect) {
    for (size_t i = 0; i < effect.layers.size(); ++i) {
        if (effect.layers[i].splash) return "layers[" + std::to_string(i) + "].splash";
    }
    return {};
}
}  // namespace

AssetResult<EffectDefinition> EffectLibrary::ReadFile(const std::filesystem::path& file) {
    auto document = AssetLoader::ReadJson(file);
    if (!document) return document.Error();
    return FromJson(document.Value(), file);
}

AssetResult<EffectDefinition> EffectLibrary::Parse(std::string_view text,
                                                   const std::string& fileName) {
    auto document = AssetLoader::ParseJson(text, fileName);
    if (!document) return document.Error();
    return FromJson(document.Value(), fileName);
}

engine::GameObject* EffectLibrary::BuildTemplate(const EffectDefinition& effect) {
    engine::GameObject* root = engine::Resources::CreateTemplate("Effects/" + effect.name);
    root->SetName(effect.name);
    std::vector<engine::Ref<engine::ParticleSystem>> tinted;
    for (size_t i = 0; i < effect.layers.size(); ++i) {
        const ParticleLayer& layer = effect.layers[i];
        engine::GameObject* host = root;
        // Layer 0 uses the root itself and gets no position, while later layers become children
        // placed relative to it. Rotation is applied to both.
        if (i > 0) {
            host = engine::GameObject::Create(layer.name, &root->transform());
            host->transform().SetLocalPosition(layer.position);
        }
        host->transform().SetLocalEulerAngles(layer.rotation);
        auto* system = host->AddComponent<engine::ParticleSystem>();
        layer.ApplyTo(*system);
        if (layer.splash) tinted.emplace_back(system);
    }
    // Only an effect with a marked layer gets the component, and it refers to the marked systems
    // alone.
    if (!tinted.empty()) root->AddComponent<SplashComponent>()->particleSystems = std::move(tinted);
    return root;
}

std::vector<std::filesystem::path> EffectLibrary::Files(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and Load then reports that there are no files. The extension test is
    // case-sensitive, so "A.JSON" is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the entry order, and the file blamed for a
    // duplicate, the same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

AssetResult<std::vector<VFXData>> EffectLibrary::Load(const std::filesystem::path& folder) {
    const std::vector<std::filesystem::path> files = Files(folder);
    if (files.empty())
        return AssetError(folder.generic_string(), {}, "holds no effect files (*.json)");

    std::vector<EffectDefinition> effects;
    std::map<EVFXType, std::string> fileOfType;
    std::string splashFile;
    for (const auto& file : files) {
        auto effect = ReadFile(file);
        if (!effect) return effect.Error();
        const std::string name = file.generic_string();
        // emplace leaves an existing entry alone, so for a repeated type `known` still names the
        // earlier file and the error falls on the later one.
        const auto [known, added] = fileOfType.emplace(effect.Value().type, name);
        if (!added) {
            return AssetError(name, "type",
                              engine::Format("\"{0}\" is already made by \"{1}\"",
                                             ToString(effect.Value().type), known->second));
        }
        // At most one file may carry a splash; an empty splashFile means none has been met yet.
        if (effect.Value().IsSplash()) {
            if (!splashFile.empty()) {
                return AssetError(name, SplashField(effect.Value()),
                                  "the splash is already carried by \"" + splashFile + "\"");
            }
            splashFile = name;
        }
        effects.push_back(std::move(effect.Value()));
    }
    // The pool recolours the first entry's template: the splash leads.
    std::stable_partition(effects.begin(), effects.end(),
                          [](const EffectDefinition& e) { return e.IsSplash(); });

    // The partition is stable, so files A, B, C with the splash in C give the entries C, A, B.
    std::vector<VFXData> entries;
    for (const EffectDefinition& effect : effects) {
        VFXData data;
        data._prefab = BuildTemplate(effect);
        data._type = effect.type;
        data._poolSize = effect.poolSize;
        entries.push_back(data);
    }
    return entries;
}

}  // namespace Velkor

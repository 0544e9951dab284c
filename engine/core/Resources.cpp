/*
 * Keeps two lists in the current engine's ResourceStore: templates found by path, and assets found
 * by path and type together. Registering under a taken key replaces that entry in place, so
 * LoadAll and GetAll return entries in the order their keys were first registered. Lookups scan
 * the list and compare paths exactly.
 */
#include "engine/core/Resources.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
ResourceStore& Store() { return Engine::Current().GetResources(); }

// "enemies/bat" gives "bat"; a path without a slash comes back whole.
std::string LastSegment(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The slash check matches whole segments: "ui/icon" is in "ui", but "uikit/icon" and "ui" itself
// are not.
bool InFolder(std::string_view path, std::string_view folder) {
    if (folder.empty()) return true;
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           path[folder.size()] == '/';
}
}  // namespace

GameObject* Resources::CreateTemplate(const std::string& path) {
    GameObject* root = Engine::Current().GetScene().CreateObject(LastSegment(path), nullptr, true);
    RegisterTemplate(path, root);
    return root;
}

void Resources::RegisterTemplate(const std::string& path, GameObject* templateRoot) {
    auto& list = Store().templates;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& e) { return e.path == path; });
    if (it != list.end()) {
        it->root = templateRoot;
    } else {
        list.push_back({path, templateRoot});
    }
}

GameObject* Resources::Load(std::string_view path) {
    for (auto& e : Store().templates) {
        if (e.path == path) return e.root.get();
    }
    return nullptr;
}

std::vector<GameObject*> Resources::LoadAll(std::string_view folder) {
    std::vector<GameObject*> out;
    for (auto& e : Store().templates) {
        // An entry whose root reads as null is skipped here, while Load returns that null.
        if (InFolder(e.path, folder) && e.root) out.push_back(e.root.get());
    }
    return out;
}

// One path can hold one asset per type. Whoever still holds a replaced asset's shared_ptr keeps it
// alive.
void Resources::Put(const std::string& path, std::type_index type, std::shared_ptr<void> asset) {
    auto& list = Store().assets;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](auto& e) { return e.path == path && e.type == type; });
    if (it != list.end()) {
        it->asset = std::move(asset);
    } else {
        list.push_back({path, type, std::move(asset)});
    }
}

// The void pointer carries no type, so the caller must cast it back to the type it asked for.
std::shared_ptr<void> Resources::Get(std::string_view path, std::type_index type) {
    for (auto& e : Store().assets) {
        if (e.path == path && e.type == type) return e.asset;
    }
    return nullptr;
}

std::vector<std::shared_ptr<void>> Resources::GetAll(std::string_view folder,
                                                     std::type_index type) {
    std::vector<std::shared_ptr<void>> out;
    for (auto& e : Store().assets) {
        if (e.type == type && InFolder(e.path, folder)) out.push_back(e.asset);
    }
    return out;
}

}  // namespace engine

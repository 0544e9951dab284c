#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// Templates and data assets found by path ("Pooling/Ball"). Templates are inactive object trees
/// in the template store; data assets are shared immutable-by-convention objects. Both outlive
/// scene loads. Registering a path again replaces the entry (the old one stays alive).
class Resources {
public:
    /// A new empty template object (root of a template tree) registered under `path`.
    static GameObject* CreateTemplate(const std::string& path);
    static void RegisterTemplate(const std::string& path, GameObject* templateRoot);
    /// The template under `path`, or null.
    static GameObject* Load(std::string_view path);
    /// Every template under `folder`/..., in registration order.
    static std::vector<GameObject*> LoadAll(std::string_view folder);

    template <class T>
    static void RegisterAsset(const std::string& path, std::shared_ptr<T> asset) {
        Put(path, std::type_index(typeid(T)), std::static_pointer_cast<void>(std::move(asset)));
    }
    template <class T>
    static std::shared_ptr<T> LoadAsset(std::string_view path) {
        return std::static_pointer_cast<T>(Get(path, std::type_index(typeid(T))));
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAllAssets(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& p : GetAll(folder, std::type_index(typeid(T)))) {
            out.push_back(std::static_pointer_cast<T>(p));
        }
        return out;
    }

private:
    static void Put(const std::string& path, std::type_index type, std::shared_ptr<void> asset);
    static std::shared_ptr<void> Get(std::string_view path, std::type_index type);
    static std::vector<std::shared_ptr<void>> GetAll(std::string_view folder, std::type_index type);
};

/// What the current engine keeps for Resources.
struct ResourceStore {
    struct TemplateEntry {
        std::string path;
        Ref<GameObject> root;
    };
    struct AssetEntry {
        std::string path;
        std::type_index type;
        std::shared_ptr<void> asset;
    };
    std::vector<TemplateEntry> templates;
    std::vector<AssetEntry> assets;
};

}  // namespace engine

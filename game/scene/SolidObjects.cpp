/*
 * Makes objects that draw a mesh, either standing alone in the scene or hung under a parent as
 * part of a model. Solid draws with the material it is handed, so several objects can share one,
 * while Part gets a fresh one from Lit each time, so recolouring one part leaves its siblings
 * alone.
 */
#include "game/scene/SolidObjects.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Velkor::SolidObjects {

std::shared_ptr<engine::Material> Lit(engine::Color color) {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
    material->SetColor(color);
    return material;
}

engine::MeshRenderer* Solid(const char* name, std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material, glm::vec3 position,
                            glm::vec3 scale) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(scale);
    return go->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

engine::MeshRenderer* Part(const char* name, engine::Transform& parent,
                           std::shared_ptr<engine::Mesh> mesh, engine::Color color,
                           glm::vec3 position, glm::vec3 scale, glm::vec3 euler) {
    auto* go = engine::GameObject::Create(name, &parent);
    // Relative to the parent: under an unturned, unscaled parent at (1, 0, 0), a part at (0, 2, 0)
    // stands at (1, 2, 0).
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalEulerAngles(euler);
    go->transform().SetLocalScale(scale);
    return go->AddComponent<engine::MeshRenderer>(std::move(mesh), Lit(color));
}

}  // namespace Velkor::SolidObjects

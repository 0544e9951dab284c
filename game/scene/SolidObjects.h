#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

// Lit solids of the 3D scenes: a material and an object that draws a mesh with it.
namespace Velkor::SolidObjects {

/// A new lit material of colour `color`.
std::shared_ptr<engine::Material> Lit(engine::Color color);
/// A new root object `name` at `position`, scaled by `scale`, drawing `mesh` with `material`.
engine::MeshRenderer* Solid(const char* name, std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material, glm::vec3 position,
                            glm::vec3 scale = glm::vec3(1.0f));

/// A part of a model: a child of `parent` at `position`, turned by `euler` degrees and sized by
/// `scale`, drawing `mesh` in a new lit material of colour `color`.
engine::MeshRenderer* Part(const char* name, engine::Transform& parent,
                           std::shared_ptr<engine::Mesh> mesh, engine::Color color,
                           glm::vec3 position, glm::vec3 scale, glm::vec3 euler = glm::vec3(0.0f));

}  // namespace Velkor::SolidObjects

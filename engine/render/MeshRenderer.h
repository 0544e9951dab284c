#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh at its object's transform with its material.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material = nullptr)
        : mesh(std::move(m)) {
        SetSharedMaterial(std::move(material));
    }

    std::shared_ptr<Mesh> mesh;  // shared with copies of the object
};

}  // namespace engine

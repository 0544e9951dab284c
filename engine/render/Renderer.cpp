/*
 * Manages a material that is copied on first use: ownsInstance_ tells whether material_ is still
 * shared, and each setter updates the flag along with the pointer.
 */
#include "engine/render/Renderer.h"

namespace engine {

// ownsInstance_ keeps its default of false, so the first material() call on the copy clones
// instead of recolouring the original.
Renderer::Renderer(const Renderer& other)
    : Component(other), sortingOrder(other.sortingOrder), material_(other.material_) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsInstance_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!ownsInstance_) {
        material_ =
            material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsInstance_ = true;
    }
    return material_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsInstance_ = true;
}

}  // namespace engine

#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

/// Base of everything a camera draws. Switching the component off (SetEnabled(false)) hides it.
/// A renderer starts with a shared material; material() gives it its own copy the first time it
/// is asked, so that recolouring one object leaves the others alone.
class Renderer : public Component {
public:
    Renderer() = default;
    /// A copy shares the original's current material until it asks for its own.
    Renderer(const Renderer& other);

    /// The material as assigned, shared with whoever else uses it (may be null: drawn white).
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own material: copied from the shared one on first call (a new Lit
    /// material when none is set), the same instance afterwards.
    const std::shared_ptr<Material>& material();
    /// Makes `material` this renderer's own (no further copy is made).
    void SetMaterial(std::shared_ptr<Material> material);

    /// Drawn after lower values among renderers of the same kind of blending.
    int sortingOrder = 0;

private:
    std::shared_ptr<Material> material_;
    bool ownsInstance_ = false;
};

}  // namespace engine

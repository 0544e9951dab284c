#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// The body mesh of a character model. Drawn like a mesh renderer (no bone deformation yet);
/// kept as its own type so that code looking for a model's body finds it.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;
};

}  // namespace engine

#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/EGamestate.h"

namespace Velkor {

/// One rule of a state's pipeline: within the state, `system` runs after `earlier` (its OnInit,
/// OnUpdate and OnFixedUpdate come later in each pass). The state table writes these rules
/// beside its entries, and the state installer checks them when it builds the states.
struct SystemOrderRule {
    std::type_index system;
    std::type_index earlier;

    /// Throws a ConfigurationError naming both systems for the first rule that `systems` (the
    /// state's systems in the order they run) breaks: `earlier` runs after `system`, or the
    /// state has no `earlier` at all.
    static void Check(EGamestate state, const std::vector<engine::Component*>& systems,
                      const std::vector<SystemOrderRule>& rules);
};

}  // namespace Velkor

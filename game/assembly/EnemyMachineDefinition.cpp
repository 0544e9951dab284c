/*
 * Looks up a kind's points by linear search, where the first match wins; unmatched kinds share one
 * static empty list, so the returned reference never dangles for them.
 */
#include "game/assembly/EnemyMachineDefinition.h"

#include <algorithm>

namespace Velkor {

const std::vector<glm::vec2>& EnemyMachineDefinition::PointsOf(const std::vector<Places>& places,
                                                               std::string_view kind) {
    static const std::vector<glm::vec2> none;
    const auto it = std::find_if(places.begin(), places.end(),
                                 [kind](const Places& p) { return p.kind == kind; });
    return it == places.end() ? none : it->points;
}

}  // namespace Velkor

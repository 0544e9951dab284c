/*
 * Answers a tuning lookup from the detail's own map first, then from the values its kind lists.
 */
#include "game/assembly/DetailDefinition.h"

namespace Velkor {

float DetailDefinition::Tuning(std::string_view field) const {
    if (const auto it = tuning.find(field); it != tuning.end()) return it->second;
    if (!kind) return 0.0f;
    for (const DetailTuningField& f : kind->tuning) {
        if (f.name == field) return f.value;
    }
    return 0.0f;
}

}  // namespace Velkor

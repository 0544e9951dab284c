/*
 * Checks a state's list of systems against its ordering rules by comparing positions in that list.
 * Each rule's two classes are looked up by exact type, and the first rule that fails ends the
 * check with an exception whose message tells a missing system from a misplaced one.
 */
#include "game/framework/SystemOrderRule.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <typeinfo>

#include "game/framework/ConfigurationError.h"

namespace Velkor {

namespace {

// The place of the system of class `type` among `systems`, or -1 when the state has none.
std::ptrdiff_t PlaceOf(std::type_index type, const std::vector<engine::Component*>& systems) {
    const auto found = std::find_if(systems.begin(), systems.end(), [type](engine::Component* c) {
        // The runtime class must match exactly, so an object of a derived class does not satisfy a
        // rule naming its base. Null entries match nothing but still count as places.
        return c && std::type_index(typeid(*c)) == type;
    });
    return found == systems.end() ? -1 : std::distance(systems.begin(), found);
}

}  // namespace

void SystemOrderRule::Check(EGamestate state, const std::vector<engine::Component*>& systems,
                            const std::vector<SystemOrderRule>& rules) {
    for (const SystemOrderRule& rule : rules) {
        const std::ptrdiff_t system = PlaceOf(rule.system, systems);
        const std::ptrdiff_t earlier = PlaceOf(rule.earlier, systems);
        // Places 3 for the system and 1 for the earlier one pass; 1 and 3 fall through to the last
        // throw.
        if (system >= 0 && earlier >= 0 && earlier < system) continue;
        const std::string where = " in state " + ToString(state);
        const std::string names = ConfigurationError::TypeName(rule.system) + " must run after " +
                                  ConfigurationError::TypeName(rule.earlier);
        if (system < 0) throw ConfigurationError(names + ", but it is missing" + where + ".");
        if (earlier < 0) throw ConfigurationError(names + ", which is missing" + where + ".");
        throw ConfigurationError(names + ", which runs after it" + where + ".");
    }
}

}  // namespace Velkor

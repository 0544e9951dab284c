/*
 * Holds the detail kinds in a plain vector and searches it by name from the front. Add asks Find
 * first, which keeps names unique.
 */
#include "game/assembly/DetailKinds.h"

#include <algorithm>

namespace Velkor {

bool DetailKinds::Add(DetailKind kind) {
    if (Find(kind.name)) return false;
    // Stored as shared and const, so a detail definition can hold its kind without being able to
    // change it.
    kinds_.push_back(std::make_shared<const DetailKind>(std::move(kind)));
    return true;
}

DetailKinds::KindRef DetailKinds::Find(std::string_view name) const {
    const auto it = std::find_if(kinds_.begin(), kinds_.end(),
                                 [name](const KindRef& kind) { return kind->name == name; });
    return it == kinds_.end() ? nullptr : *it;
}

std::string DetailKinds::Names() const {
    std::string names;
    for (const KindRef& kind : kinds_) names += (names.empty() ? "" : ", ") + kind->name;
    return names;
}

}  // namespace Velkor

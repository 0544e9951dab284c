#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/assembly/DetailKind.h"

namespace Velkor {

/// One detail as designers tune it (assets/details/details.json); the template is built from it.
struct DetailDefinition {
    std::string name;  // the key levels use ("Gun")
    std::shared_ptr<const DetailKind> kind;
    std::string label;                                 // shown on the menu slot while dragged
    float size = 1.0f;                                 // in ball sizes
    std::map<std::string, float, std::less<>> tuning;  // the kind's own fields, every one given

    /// The kind's field `field`: as the data gives it, else the kind's value for it (0 for a
    /// field the kind does not have).
    float Tuning(std::string_view field) const;
    bool IsKind(std::string_view kindName) const { return kind && kind->name == kindName; }
};

}  // namespace Velkor

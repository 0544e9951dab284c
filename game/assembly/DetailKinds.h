#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/assembly/DetailKind.h"

namespace Velkor {

/// The registry of detail kinds: what the detail data, the machine files, the menu and the
/// enemy's mounting know of each kind, in the order the kinds were added.
class DetailKinds {
public:
    using KindRef = std::shared_ptr<const DetailKind>;

    /// Adds a kind; false (and nothing added) when one of that name is there already.
    bool Add(DetailKind kind);
    /// The kind named `name`, or null.
    [[nodiscard]] KindRef Find(std::string_view name) const;
    const std::vector<KindRef>& All() const { return kinds_; }
    /// "gun, chainsaw, ...": for messages.
    std::string Names() const;

private:
    std::vector<KindRef> kinds_;
};

}  // namespace Velkor

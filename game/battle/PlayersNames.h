#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"

namespace Velkor {

/// The opponents' display names for the card on the drawing screen: a fresh list on every scene
/// load, so a name can come back in a later level but not twice in one.
class PlayersNames : public Singleton<PlayersNames> {
public:
    void Awake() override;

    /// A name drawn at random, taken off the list when `Remove`; empty once the list is empty.
    std::string Names(bool Remove);

    std::vector<std::string> NamesList;

    /// The name of level `number`'s opponent when the level list gives none: the same for that
    /// level on every launch.
    static std::string ForLevel(int number);

    /// The built-in names: invented, friendly, none of a real person.
    static const std::vector<std::string>& BuiltIn();
};

}  // namespace Velkor

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace Velkor {

class AssetReader;
struct DetailDefinition;

/// One field a designer tunes on a detail of a kind, with the design's value and a sane range.
struct DetailTuningField {
    std::string name;    // as the data writes it ("bulletSizeMultiplyer")
    float value = 0.0f;  // when the data leaves it out
    float low = 0.0f;    // the range the data may give
    float high = 0.0f;
    bool aboveLow = false;  // the low end itself is refused (a speed of 0 would never move)
};

/// A kind of detail: everything the game needs to know of it in one entry, so that a new kind is
/// this entry, its component (a DetailComponent whose kKind is `name`) and its model.
struct DetailKind {
    std::string name;          // the data's "kind" ("gun"), and the component's kKind
    std::string machineField;  // the list of its places in a machine file ("gunPoints")
    // How an enemy machine carries the kind: true, the level's details of this kind are fixed to
    // the machine's mounting points; false, a copy of the kind's stand stands at each place.
    bool mounted = false;
    std::vector<DetailTuningField> tuning;
    // Refuses a detail whose fields do not fit together (through reader.Fail); may be empty.
    std::function<void(const AssetReader& reader, const DetailDefinition& detail)> check;
    // Adds the model and the kind's component, tuned from `detail`, to the detail's root.
    std::function<void(engine::GameObject& root, const DetailDefinition& detail)> build;
    // The menu slot's picture, `pixels` wide.
    std::function<engine::ui::SpriteRef(int pixels)> icon;
};

}  // namespace Velkor

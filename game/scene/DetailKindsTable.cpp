/*
 * Describes the four kinds of detail as data: a name, the machine field, whether it is mounted, a
 * model builder, an icon and the tuning values with their defaults and ranges. Gun, Chainsaw and
 * Propeller each fill in a common Kind and add what is their own, and Standard collects the
 * results in one table that is built once. The tuning names are the link to DetailModels, whose
 * builders ask for the same strings, so a name has to change in both places.
 */
#include "game/scene/DetailKindsTable.h"

#include "game/assembly/AttackItemComponent.h"
#include "game/assembly/BackPropellerItemComponent.h"
#include "game/assembly/DetailDefinition.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "game/framework/AssetReader.h"
#include "game/scene/DetailModels.h"
#include "game/scene/ScreenIcons.h"

namespace Velkor {

namespace {
namespace Icons = Screens::Icons;

// Ranges of sane values, far beyond what a level needs.
constexpr float kMostReloadTime = 60.0f;  // seconds
constexpr float kMostBulletSize = 10.0f;
constexpr float kMostSpinSpeed = 7200.0f;  // degrees per second, either way
constexpr float kMostSpeedGain = 100.0f;   // spin level per second

DetailTuningField Field(const char* name, float value, float low, float high,
                        bool aboveLow = false) {
    DetailTuningField field;
    field.name = name;
    field.value = value;
    field.low = low;
    field.high = high;
    field.aboveLow = aboveLow;
    return field;
}

using Build = void (*)(engine::GameObject&, const DetailDefinition&);
using Icon = engine::ui::SpriteRef (*)(int);

// Leaves `tuning` and `check` untouched for the caller to fill. `build` and `icon` are plain
// function pointers, so neither can carry state of its own.
DetailKind Kind(std::string_view name, const char* machineField, bool mounted, Build build,
                Icon icon) {
    DetailKind kind;
    kind.name = name;
    kind.machineField = machineField;
    kind.mounted = mounted;
    kind.build = build;
    kind.icon = icon;
    return kind;
}

DetailKind Gun() {
    DetailKind kind =
        Kind(GunItemComponent::kKind, "gunPoints", true, DetailModels::Gun, Icons::Gun);
    kind.tuning = {Field("minTimeForRechanger", 0.5f, 0.0f, kMostReloadTime),
                   Field("maxTimeForRechanger", 1.0f, 0.0f, kMostReloadTime),
                   Field("bulletSizeMultiplyer", 1.0f, 0.0f, kMostBulletSize, true)};
    // The ranges above test each field alone: a minimum of 0.9 and a maximum of 0.4 both lie
    // within 0 to 60. This compares the pair and blames the maximum; equal times pass.
    kind.check = [](const AssetReader& reader, const DetailDefinition& detail) {
        if (detail.Tuning("minTimeForRechanger") > detail.Tuning("maxTimeForRechanger"))
            reader.Fail("maxTimeForRechanger",
                        "expects 0 <= minTimeForRechanger <= maxTimeForRechanger");
    };
    return kind;
}

DetailKind Chainsaw() {
    DetailKind kind = Kind(AttackItemComponent::kKind, "chainsawPoints", true,
                           DetailModels::Chainsaw, Icons::Saw);
    kind.tuning = {Field("bladeSpinSpeed", 720.0f, -kMostSpinSpeed, kMostSpinSpeed)};
    return kind;
}

// An enemy stands on copies of its propellers' stands; their blades spin up and down at the
// designer's rate (spin level per second).
DetailKind Propeller(std::string_view name, const char* machineField, Build build, Icon icon) {
    DetailKind kind = Kind(name, machineField, false, build, icon);
    kind.tuning = {Field("increasingSpeedSpeed", 1.5f, 0.0f, kMostSpeedGain, true)};
    return kind;
}
}  // namespace

const DetailKinds& DetailKindsTable::Standard() {
    // A local static is initialised once, on the first call, even when threads race for it, so the
    // returned reference stays the same.
    static const DetailKinds kinds = [] {
        DetailKinds all;
        // The elements of a braced list are const and cannot be moved from. The loop therefore
        // takes a copy by value, and that copy is what gets moved into the table.
        for (DetailKind kind : {Gun(), Chainsaw(),
                                Propeller(TopPropellerItemComponent::kKind, "topPropellers",
                                          DetailModels::TopPropeller, Icons::TopPropeller),
                                Propeller(BackPropellerItemComponent::kKind, "backPropellers",
                                          DetailModels::BackPropeller, Icons::BackPropeller)})
            all.Add(std::move(kind));
        return all;
    }();
    return kinds;
}

}  // namespace Velkor

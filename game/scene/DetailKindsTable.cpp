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

// A propeller's spin level gained or lost per second.
DetailTuningField SpinGain() {
    return Field("increasingSpeedSpeed", 1.5f, 0.0f, kMostSpeedGain, true);
}

DetailKind Kind(std::string_view name, const char* machineField, bool mounted) {
    DetailKind kind;
    kind.name = name;
    kind.machineField = machineField;
    kind.mounted = mounted;
    return kind;
}

DetailKind Gun() {
    DetailKind kind = Kind(GunItemComponent::kKind, "gunPoints", true);
    kind.tuning = {Field("minTimeForRechanger", 0.5f, 0.0f, kMostReloadTime),
                   Field("maxTimeForRechanger", 1.0f, 0.0f, kMostReloadTime),
                   Field("bulletSizeMultiplyer", 1.0f, 0.0f, kMostBulletSize, true)};
    kind.check = [](const AssetReader& reader, const DetailDefinition& detail) {
        if (detail.Tuning("minTimeForRechanger") > detail.Tuning("maxTimeForRechanger"))
            reader.Fail("maxTimeForRechanger",
                        "expects 0 <= minTimeForRechanger <= maxTimeForRechanger");
    };
    kind.build = DetailModels::Gun;
    kind.icon = Icons::Gun;
    return kind;
}

DetailKind Chainsaw() {
    DetailKind kind = Kind(AttackItemComponent::kKind, "chainsawPoints", true);
    kind.tuning = {Field("bladeSpinSpeed", 720.0f, -kMostSpinSpeed, kMostSpinSpeed)};
    kind.build = DetailModels::Chainsaw;
    kind.icon = Icons::Saw;
    return kind;
}

DetailKind TopPropeller() {
    DetailKind kind = Kind(TopPropellerItemComponent::kKind, "topPropellers", false);
    kind.tuning = {SpinGain()};
    kind.build = DetailModels::TopPropeller;
    kind.icon = Icons::TopPropeller;
    return kind;
}

DetailKind BackPropeller() {
    DetailKind kind = Kind(BackPropellerItemComponent::kKind, "backPropellers", false);
    kind.tuning = {SpinGain()};
    kind.build = DetailModels::BackPropeller;
    kind.icon = Icons::BackPropeller;
    return kind;
}
}  // namespace

const DetailKinds& DetailKindsTable::Standard() {
    static const DetailKinds kinds = [] {
        DetailKinds all;
        for (DetailKind kind : {Gun(), Chainsaw(), TopPropeller(), BackPropeller()})
            all.Add(std::move(kind));
        return all;
    }();
    return kinds;
}

}  // namespace Velkor

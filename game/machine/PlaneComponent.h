#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/machine/BallComponent.h"
#include "game/machine/CharacterComponent.h"
#include "game/machine/DetailComponent.h"
#include "game/machine/DetailList.h"
#include "game/machine/SpawningObjectComponent.h"

namespace Velkor {

/// The record of one machine, on its root object: its balls, details, pilot and scene objects.
/// The player's is created when the level starts; enemies' come with their templates. Details
/// are kept kind by kind (a kind's class T reads its own: Details<GunItemComponent>()), so that
/// the record knows no kind.
class PlaneComponent : public engine::Component {
public:
    /// Registers a detail after the earlier ones of its kind and tells it the machine's index.
    void Add(DetailComponent* detail);
    /// Registers a detail as the only one of its kind so far.
    void Replace(DetailComponent* detail);
    /// Forgets every detail of `kind` (they stay where they are).
    void ForgetDetails(std::string_view kind);
    /// Switches off the detail on `child`, if it carries one.
    void RemoveItem(engine::Transform* child);

    /// The details of class T (of kind T::kKind).
    template <class T>
    DetailList<T> Details() const {
        return DetailList<T>(Find(T::kKind));
    }
    /// The details of `kind`, whatever their class.
    DetailList<DetailComponent> DetailsOfKind(std::string_view kind) const {
        return DetailList<DetailComponent>(Find(kind));
    }
    /// Calls `visit` with every detail, kind by kind, destroyed ones as null.
    template <class Visit>
    void ForEachDetail(Visit&& visit) const {
        for (const Kind& kind : details_) {
            for (const auto& detail : kind.details) visit(detail.get());
        }
    }
    /// The object of the first detail of class T (a root of the support check), or null.
    template <class T>
    engine::GameObject* FirstDetailObject() const {
        const DetailList<T> list = Details<T>();
        return !list.empty() && list[0] ? list[0]->gameObject() : nullptr;
    }

    /// Drops the ball from the machine and lets it fall.
    void RemoveBall(BallComponent* ball);

    std::vector<engine::Ref<BallComponent>> ballsComponents;
    engine::Ref<CharacterComponent> characterComponent;
    std::vector<engine::Ref<SpawningObjectComponent>> spawningObjectComponents;
    int planeIndex = 0;  // 0 for the player, 1.. for enemies

private:
    struct Kind {
        std::string name;
        std::vector<engine::Ref<DetailComponent>> details;
    };
    const std::vector<engine::Ref<DetailComponent>>* Find(std::string_view kind) const;
    Kind& KindOf(std::string_view kind);

    std::vector<Kind> details_;  // in the order the kinds first joined
};

}  // namespace Velkor

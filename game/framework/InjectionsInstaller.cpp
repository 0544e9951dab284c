/*
 * Waits for the pre-start event, then offers the shared objects to every listed system.
 */
#include "game/framework/InjectionsInstaller.h"

#include "engine/core/Ref.h"
#include "game/framework/Bootstrap.h"

namespace Velkor {

void InjectionsInstaller::Start() {
    // The handler may outlive this component; the Ref then reads as null and the event does
    // nothing.
    engine::Ref<InjectionsInstaller> self(this);
    Bootstrap::OnGamePreStartEvent.Add(
        [self] {
            if (self) self->Process();
        },
        this);
}

void InjectionsInstaller::Process() {
    // A copy, so that appending leaves Bootstrap's own list unchanged. The additional items go
    // last and so win a slot that both could fill.
    std::vector<std::shared_ptr<IInjectable>> injections = Bootstrap::itemsToInject;
    injections.insert(injections.end(), additionalInjections.begin(), additionalInjections.end());
    if (Bootstrap::systems.empty() || injections.empty()) return;
    for (auto& system : Bootstrap::systems) {
        if (!system) continue;
        const InjectionSlots slots = system->CollectSlots();
        for (const auto& item : injections) slots.Offer(item);
    }
}

}  // namespace Velkor

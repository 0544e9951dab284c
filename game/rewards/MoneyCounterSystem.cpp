#include "game/rewards/MoneyCounterSystem.h"

#include "game/framework/Bootstrap.h"

namespace Velkor {

void MoneyCounterSystem::OnInit() {
    // A second entry of the state must not follow twice.
    Bootstrap::OnStateChangedEvent.RemoveOwner(this);
    Bootstrap::OnStateChangedEvent.Add([this](EGamestate state) { OnStateChanged(state); }, this);
}

void MoneyCounterSystem::OnDestroy() { Bootstrap::OnStateChangedEvent.RemoveOwner(this); }

void MoneyCounterSystem::OnStateChanged(EGamestate state) {
    if (state == EGamestate::Result && animator) animator->SetTrigger("Show");
}

}  // namespace Velkor

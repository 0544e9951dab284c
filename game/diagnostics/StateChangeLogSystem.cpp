/*
 * Writes one log line each time the bootstrap raises its state-changed event, setting the
 * requested state beside the last and current states as they read at that moment.
 */
#include "game/diagnostics/StateChangeLogSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/Bootstrap.h"

namespace Velkor {

void StateChangeLogSystem::OnInit() {
    Bootstrap::OnStateChangedEvent.Add(
        [](EGamestate requested) {
            engine::Log::InfoF("[pipeline-demo] state change {0} -> {1} (requested {2}, frame {3})",
                               Bootstrap::GetLastGamestate(), Bootstrap::GetCurrentGamestate(),
                               requested, engine::Time::FrameCount());
        },
        this);
}

}  // namespace Velkor

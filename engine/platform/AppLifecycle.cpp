/*
 * Keeps one process-wide pause event and raises it on request.
 */
#include "engine/platform/AppLifecycle.h"

namespace engine {

// Built on the first call, so subscribers may register at any time.
Event<>& AppLifecycle::OnPause() {
    static Event<> event;
    return event;
}

void AppLifecycle::Pause() { OnPause().Invoke(); }

}  // namespace engine

#pragma once

#include "engine/core/Event.h"

namespace engine {

/// The application's pause, as a phone app has one: raised on the main thread when the window
/// loses focus or the app goes to the background, and once more when the app closes (window
/// closed, Esc, the last frame of a run). The game saves progress there.
class AppLifecycle {
public:
    /// The pause event. A subscriber that goes away first removes itself (RemoveOwner).
    static Event<>& OnPause();
    /// Raises OnPause.
    static void Pause();
};

}  // namespace engine

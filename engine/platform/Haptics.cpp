/*
 * Forwards each vibration request to the one installed backend, if there is one.
 */
#include "engine/platform/Haptics.h"

namespace engine {

namespace {
// Shared by all three methods; starts out null.
std::unique_ptr<HapticsBackend>& Slot() {
    static std::unique_ptr<HapticsBackend> backend;
    return backend;
}
}  // namespace

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) { Slot() = std::move(backend); }

HapticsBackend* Haptics::Backend() { return Slot().get(); }

void Haptics::Play(HapticPattern pattern) {
    if (Slot()) Slot()->Play(pattern);
}

}  // namespace engine

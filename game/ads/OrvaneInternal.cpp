/*
 * Holds the SDK layer's shared objects in one lazily built State. The accessors go through Loaded,
 * which on first use reads the settings and constants and then builds the advertisement manager
 * from them.
 */
#include "game/ads/OrvaneInternal.h"

#include <optional>

#include "engine/core/Resources.h"

namespace Orvane {

struct OrvaneInternal::State {
    std::optional<GameInfos> settings;
    OrvaneCustomConstants constants;
    // Declared after settings and constants, so it is destroyed before them.
    std::unique_ptr<Internal::Advertisement::AdvertisementManager> advertisement;
    Internal::Analytics::AnalyticsManager analytics;
};

std::unique_ptr<OrvaneInternal::State>& OrvaneInternal::Slot() {
    static std::unique_ptr<State> state;
    return state;
}

OrvaneInternal::State& OrvaneInternal::Loaded() {
    std::unique_ptr<State>& state = Slot();
    if (state) return *state;
    state = std::make_unique<State>();
    if (auto settings = engine::Resources::LoadAsset<GameInfos>(GameInfos::kResource))
        state->settings = *settings;
    // An empty constants asset stands in for a missing one.
    if (auto constants =
            engine::Resources::LoadAsset<OrvaneCustomConstants>(OrvaneCustomConstants::kResource))
        state->constants = *constants;
    // The manager receives a pointer into the heap-held State, so the settings must be filled in
    // first; that address stays good until Reset.
    state->advertisement = std::make_unique<Internal::Advertisement::AdvertisementManager>(
        state->settings ? &*state->settings : nullptr, state->constants);
    return *state;
}

Internal::Advertisement::AdvertisementManager& OrvaneInternal::Advertisement() {
    return *Loaded().advertisement;
}

Internal::Analytics::AnalyticsManager& OrvaneInternal::Analytics() { return Loaded().analytics; }

const GameInfos* OrvaneInternal::Settings() {
    State& state = Loaded();
    return state.settings ? &*state.settings : nullptr;
}

const OrvaneCustomConstants& OrvaneInternal::Constants() { return Loaded().constants; }

// Ends the life of references and pointers obtained earlier from the accessors; fetch them again
// afterwards.
void OrvaneInternal::Reset() { Slot().reset(); }

}  // namespace Orvane

#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/framework/ESound.h"

namespace Velkor {

/// One sound effect as the game plays it.
struct SoundEffect {
    std::shared_ptr<const engine::AudioClip> clip;  // null: the moment is silent
    float volume = 1.0f;                            // 0..1
    float minGap = 0.0f;  // least seconds between two starts (many guns fire in one frame)
};

/// Every sound effect of the game, made once at start-up and shared by every load.
class SoundBank {
public:
    const SoundEffect& Get(ESound sound) const { return effects_[Index(sound)]; }
    void Set(ESound sound, SoundEffect effect) { effects_[Index(sound)] = std::move(effect); }

    static std::size_t Index(ESound sound) { return static_cast<std::size_t>(sound); }

    float volume = 1.0f;  // of all the game's sounds together, 0..1

private:
    std::array<SoundEffect, kSoundCount> effects_{};
};

}  // namespace Velkor

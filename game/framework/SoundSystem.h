#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/ESound.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/SoundBank.h"

namespace Velkor {

/// The sound service and the settings button that switches it, beside vibration. The player's
/// choice lives in PlayerData::useSound and is saved as soon as it changes; with it off, or
/// without the engine's audio, every call is silent.
class SoundSystem : public GameSystem, public IIniting {
public:
    /// The instance everybody calls (null until the first one wakes; a destroyed one counts as
    /// none).
    static SoundSystem* Instance() { return soundSystem.get(); }

    void Awake() override;
    void OnInit() override;

    /// Starts `sound`, unless the switch is off, there is no audio, or the same sound started
    /// less than its least gap ago.
    void Play(ESound sound);

    engine::Ref<engine::ui::Button> _soundButton;  // set in the scene
    engine::Ref<engine::ui::Image> _soundImage;    // set in the scene
    std::shared_ptr<const SoundBank> sounds;       // set in the scene

private:
    void SwitchSound();
    void SwitchSoundImage(bool on);
    bool Enabled() const { return player && player->useSound; }

    std::array<float, kSoundCount> lastStart_{};
    std::array<bool, kSoundCount> started_{};

    static inline engine::Ref<SoundSystem> soundSystem;
};

}  // namespace Velkor

#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// The vibration service and the settings button that switches it. The player's choice lives in
/// PlayerData::useHaptic and is saved as soon as it changes; with it off, every call is silent.
class HapticSystem : public GameSystem, public IIniting {
public:
    /// The instance everybody calls (null until the first one wakes; a destroyed one counts as
    /// none).
    static HapticSystem* Instance() { return hapticSystem.get(); }

    void Awake() override;
    void OnInit() override;

    void Vibrate();
    void VibrateSuccess();
    void VibrateFail();
    void VibrateShort();

    engine::Ref<engine::ui::Button> _hapticButton;  // set in the scene
    engine::Ref<engine::ui::Image> _hapticImage;    // set in the scene

private:
    void SwitchHaptic();
    void SwitchHapticImage(bool mood);
    bool Enabled() const { return player && player->useHaptic; }

    static inline engine::Ref<HapticSystem> hapticSystem;
};

}  // namespace Velkor

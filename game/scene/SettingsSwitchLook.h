#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velkor::Screens {

/// The look of a round switch of the settings panel. The vibration and sound systems mark a
/// switch off by dimming its icon; this shows it plainly: a grey button, a bar across the icon
/// and "OFF" under its name, and the bright button again once the icon is lit.
class SettingsSwitchLook : public engine::Component {
public:
    void LateUpdate() override;
    bool ShowsOff() const { return showsOff_; }

    engine::Ref<engine::ui::Image> icon;  // whose colour says on or off
    engine::Ref<engine::ui::Image> face;
    engine::Ref<engine::ui::Image> edge;
    engine::Ref<engine::GameObject> slash;
    engine::Ref<engine::ui::Text> state;
    glm::vec4 onFace{1.0f}, onEdge{1.0f}, offFace{1.0f}, offEdge{1.0f};

private:
    void Show(bool off);

    bool showsOff_ = false;
    bool shown_ = false;  // false until the first look is set
};

}  // namespace Velkor::Screens

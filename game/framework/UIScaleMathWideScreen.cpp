/*
 * Sets a uniform local scale when the screen is wide for its height.
 */
#include "game/framework/UIScaleMathWideScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"

namespace Velkor {

void UIScaleMathWideScreen::Start() {
    const auto& ui = engine::Engine::Current().Module<engine::ui::UiSystem>();
    if (ui.ScreenWidth() <= 0) return;  // no screen yet: nothing to compare against
    const float ratio =
        static_cast<float>(ui.ScreenHeight()) / static_cast<float>(ui.ScreenWidth());
    // 1080 wide by 1920 high gives about 1.78, below the default 1.8: scaled to 0.925.
    if (targetAspectRatio > ratio) transform().SetLocalScale(glm::vec3(downScale));
}

}  // namespace Velkor

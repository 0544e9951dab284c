#include "game/scene/ScreensBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteFactory.h"
#include "game/framework/UIManager.h"
#include "game/scene/UiKit.h"

namespace Velkor {

void ScreensBuilder::Build(const KeysData& keys, GameSceneParts& parts) {
    engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::ui::Canvas>();
    engine::Transform* canvas = &canvasGo->transform();
    engine::ui::RectTransform* background = Screens::Fill("Background", canvas);
    canvasGo->AddComponent<UIManager>()->backgroundScreen =
        Screens::AddImage(background, engine::ui::SpriteFactory::White(), glm::vec4(1.0f));
    // Under every screen: the screens leave its corners free, and a screen's own overlays
    // (the missions panel, the tutorial's hand) come over it.
    parts.hud = Screens::BuildHud(Screens::T(Screens::Fill("Hud", canvas)), keys.slots);

    parts.drawing = Screens::BuildDrawingScreen(canvas);
    // The drawing surface and the machines show through: no background behind this screen.
    parts.drawing.screen->useBackground = false;
}

}  // namespace Velkor

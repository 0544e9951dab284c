#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/framework/EGamestate.h"
#include "game/framework/IUIElement.h"
#include "game/framework/IUIScreen.h"

namespace Velkor {

/// The screen of one game state: a content object switched on and off, elements hidden while
/// it is open and shown when it closes, and the background it wants behind it.
class UIScreen : public engine::Component, public IUIScreen, public IUIElement {
public:
    EGamestate Type() const override { return type; }
    /// Switches off every element of elementsToHideOnOpen, then the content on.
    void Open() override;
    /// Switches on every element of elementsToShowOnHide, then the content off.
    void Close() override;
    void Refresh() override {}
    /// Called once when the UI manager prepares its tables.
    virtual void Subscribe() {}

    bool UseBackground() const { return useBackground; }
    const glm::vec4& BackgroundColor() const { return backgroundColor; }
    const engine::ui::SpriteRef& BackgroundSprite() const { return backgroundSprite; }

    /// Takes the content object from the first child when asked to.
    void Awake() override;

    // Set in the scene.
    EGamestate type = EGamestate::Loading;
    bool getScreenFromChild = false;
    engine::Ref<engine::GameObject> screen;
    bool useBackground = false;
    glm::vec4 backgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::ui::SpriteRef backgroundSprite;  // none: a plain tinted box
    bool hideElementsOnOpen = false;  // editor switches; the behaviour does not depend on them
    bool showElementsOnHide = false;
    std::vector<engine::Ref<engine::GameObject>> elementsToHideOnOpen;
    std::vector<engine::Ref<engine::GameObject>> elementsToShowOnHide;
};

}  // namespace Velkor

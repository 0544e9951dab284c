#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/framework/ConfigurationError.h"
#include "game/framework/EGamestate.h"
#include "game/framework/UIScreen.h"

namespace Velkor {

/// Opens and closes the screens of the scene by game state. Its tables are static and rebuilt
/// by the UIManager of each scene load at its creation step.
class UIManager : public engine::Component {
public:
    /// Builds the tables from every screen on an active object of the scene. Two screens of the
    /// same state, or two of the same class (other than the plain UIScreen), throw a
    /// ConfigurationError.
    void Awake() override;

    /// Closes every screen, then opens the one of `type` (if any) with its background.
    static void OpenScreen(EGamestate type);
    /// Opens the screen of `type` without closing others; throws when there is none.
    static void OpenScreenAdditionaly(EGamestate type);
    /// Closes the screen of `type`; throws when there is none.
    static void CloseScreen(EGamestate type);
    /// The screen of `type`; throws when there is none.
    static UIScreen* GetUIScreen(EGamestate type);
    /// The screen of class T exactly; throws when there is none.
    template <class T>
    static T* GetUIScreen() {
        for (auto& [type, screen] : uiScreens) {
            if (type == std::type_index(typeid(T)) && screen) return static_cast<T*>(screen.get());
        }
        throw ConfigurationError::MissingKey(ConfigurationError::TypeName(typeid(T)),
                                             "the screens by class");
    }
    static void ChangeBackground(const engine::ui::SpriteRef& sprite) {
        ChangeBackground(sprite, glm::vec4(1.0f));
    }
    static void ChangeBackground(const engine::ui::SpriteRef& sprite, const glm::vec4& color);

    engine::Ref<engine::ui::Image> backgroundScreen;  // set in the scene

    // Rebuilt at every scene load (insertion order kept, as screens are closed in that order).
    static inline std::vector<std::pair<EGamestate, engine::Ref<UIScreen>>> stateScreens;
    static inline std::vector<std::pair<std::type_index, engine::Ref<UIScreen>>> uiScreens;
    static inline engine::Ref<engine::ui::Image> background;

private:
    static UIScreen* Find(EGamestate type);
};

}  // namespace Velkor

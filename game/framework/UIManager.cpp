/*
 * Finds screens by game state and, for derived classes, by class, and opens or closes them. Awake
 * fills the two static tables and the static background that the other methods read, so it has to
 * run first. OpenScreen replaces whatever is open and updates the background, while
 * OpenScreenAdditionaly and CloseScreen touch one screen and leave the background as it is.
 */
#include "game/framework/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Velkor {

namespace {
// Active by its own flag and every ancestor's: at a scene's creation step the later objects
// have not woken yet, so the hierarchy flag cannot tell.
bool IsSwitchedOn(const engine::GameObject& go) {
    for (const engine::Transform* t = &go.transform(); t; t = t->Parent()) {
        if (!t->gameObject()->ActiveSelf()) return false;
    }
    return true;
}
}  // namespace

void UIManager::Awake() {
    // Static tables outlive the object that filled them; uncleared, old entries would stand in
    // front of the new ones, and Find returns the first match.
    stateScreens.clear();
    uiScreens.clear();
    auto& scene = engine::Engine::Current().GetScene();
    for (UIScreen* screen : scene.FindObjectsOfType<UIScreen>(true)) {
        if (!IsSwitchedOn(*screen->gameObject())) continue;
        if (Find(screen->Type())) {
            throw ConfigurationError::DuplicateKey(ToString(screen->Type()), "the screens");
        }
        stateScreens.emplace_back(screen->Type(), screen);
    }
    for (auto& [type, screen] : stateScreens) {
        const UIScreen& s = *screen;
        // Skipping plain screens lets several of them serve different states; they are found by
        // state alone.
        if (typeid(s) == typeid(UIScreen)) continue;
        // GetUIScreen<T>() finds a screen by its class: a second one of a class would hide.
        for (const auto& [known, other] : uiScreens) {
            if (known == std::type_index(typeid(s))) {
                throw ConfigurationError::DuplicateKey(ConfigurationError::TypeName(typeid(s)),
                                                       "the screens by class");
            }
        }
        uiScreens.emplace_back(typeid(s), screen);
    }
    // Runs after both tables are complete, so an override can already look up any other screen;
    // background is not yet updated here.
    for (auto& [type, screen] : stateScreens) screen->Subscribe();
    background = backgroundScreen;
}

UIScreen* UIManager::Find(EGamestate type) {
    for (auto& [key, screen] : stateScreens) {
        if (key == type) return screen.get();
    }
    return nullptr;
}

UIScreen* UIManager::GetUIScreen(EGamestate type) {
    if (UIScreen* screen = Find(type)) return screen;
    throw ConfigurationError::MissingKey(ToString(type), "the screens");
}

void UIManager::OpenScreen(EGamestate type) {
    // Closing comes first because Close may switch on elements that the new screen's Open has to
    // hide.
    for (auto& [key, screen] : stateScreens) {
        if (screen) screen->Close();
    }
    UIScreen* screen = Find(type);
    if (!screen) return;  // a state without a screen
    screen->Open();
    if (background) background->gameObject()->SetActive(screen->UseBackground());
    ChangeBackground(screen->BackgroundSprite(), screen->BackgroundColor());
}

void UIManager::OpenScreenAdditionaly(EGamestate type) { GetUIScreen(type)->Open(); }

void UIManager::CloseScreen(EGamestate type) { GetUIScreen(type)->Close(); }

void UIManager::ChangeBackground(const engine::ui::SpriteRef& sprite, const glm::vec4& color) {
    if (!background) return;
    background->SetSprite(sprite);
    background->SetColor(color);
}

}  // namespace Velkor

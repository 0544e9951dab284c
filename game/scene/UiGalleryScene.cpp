/*
 * Registers a scene that lays out the game's screens on one canvas and lets the user or a
 * timerless chain of states page through them. Building goes from screens to states, then to
 * installers and the bootstrap, because the later steps are given or look up objects made by the
 * earlier ones. Loading is the entry state and carries the start system, which knows the first
 * page. From there pages change through the buttons and, unless one page is held, through tour
 * systems that link the five page states in a ring.
 */
#include "game/scene/UiGalleryScene.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Api.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/GameConfig.h"
#include "game/framework/GameStateInstaller.h"
#include "game/framework/GameStateSetuper.h"
#include "game/framework/InjectionsInstaller.h"
#include "game/framework/PlayerDataInstaller.h"
#include "game/framework/PoolInstaller.h"
#include "game/framework/UIElementSystem.h"
#include "game/framework/UIManager.h"
#include "game/scene/GalleryDialogSystem.h"
#include "game/scene/GalleryKit.h"
#include "game/scene/GalleryScreens.h"
#include "game/scene/GalleryStartSystem.h"
#include "game/scene/GalleryTourSystem.h"

namespace Velkor {

namespace {

using E = EGamestate;

// The pages' states in the order of the tour.
constexpr std::array<E, 5> kTour = {E::Drawing, E::Game, E::Result, E::Shop, E::Pause};

// The page's value is used as an index into kTour without a bounds check, so the enumerators must
// keep the order of the tour: value 2 gives Result.
E StateOf(EGalleryPage page) { return kTour[static_cast<size_t>(page)]; }

// Each state may move to any of the five tour states, itself included. Loading is not in that
// list, so no state made here names it as a target.
GameStateSetuper& AddState(engine::Transform& states, E type) {
    engine::GameObject* go = engine::GameObject::Create(ToString(type) + "State", &states);
    auto* setuper = go->AddComponent<GameStateSetuper>();
    setuper->type = type;
    setuper->allowedTransitions = std::vector<E>(kTour.begin(), kTour.end());
    return *setuper;
}

// The system gets an object of its own under the state's object, which ties it to that state. The
// name goes to the object only.
template <class T>
T* AddSystem(GameStateSetuper& state, const char* name) {
    return engine::GameObject::Create(name, &state.transform())->AddComponent<T>();
}

// S is fixed at compile time and nothing checks it against the type of `state`, so callers must
// pair the two by hand.
template <E S>
void AddTour(GameStateSetuper& state, E next) {
    AddSystem<GalleryTourSystem<S>>(state, "GalleryTour")->next = next;
}

// Every target is one of the kTour states, which AddState puts in each state's allowed list. The
// listeners capture nothing, so they hold no pointer into the scene.
void WireButtons(MenuUIScreen& menu, DrawingUIScreen& drawing, ShopUIScreen& shop,
                 ResultUIScreen& result) {
    menu.OpenShopButton()->onClick().AddListener([] { Bootstrap::ChangeGameState(E::Shop); });
    menu.OpenSettingsButton()->onClick().AddListener([] { Bootstrap::ChangeGameState(E::Pause); });
    shop.CloseButton()->onClick().AddListener([] { Bootstrap::ChangeGameState(E::Drawing); });
    drawing.StartGameButton()->onClick().AddListener([] { Bootstrap::ChangeGameState(E::Game); });
    result.RetryBtn->onClick().AddListener([] { Bootstrap::ChangeGameState(E::Drawing); });
    result.GetExtraRewardBtn->onClick().AddListener([] { Bootstrap::ChangeGameState(E::Shop); });
}

void Build(std::optional<EGalleryPage> hold) {
    engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::ui::Canvas>();
    engine::Transform* canvas = &canvasGo->transform();
    engine::GameObject* templates = engine::GameObject::Create("Templates");
    // Switched off before the shop builder receives it, so whatever is placed under it stays out
    // of the active scene.
    templates->SetActive(false);

    // The first child of the canvas, so the screens created after it are drawn over it; the Hud
    // comes last for the opposite reason.
    engine::ui::RectTransform* background = Gallery::Fill("Background", canvas);
    auto* manager = canvasGo->AddComponent<UIManager>();
    manager->backgroundScreen =
        Gallery::AddImage(background, engine::ui::SpriteFactory::White(), glm::vec4(1.0f));

    DrawingUIScreen* drawing = Gallery::BuildDrawingScreen(canvas);
    Gallery::BuildGameScreen(canvas);
    ResultUIScreen* result = Gallery::BuildResultScreen(canvas);
    ShopUIScreen* shop = Gallery::BuildShopScreen(canvas, &templates->transform());
    Gallery::BuildWidgetsScreen(canvas);
    MenuUIScreen* menu = Gallery::BuildMenuScreen(canvas);
    engine::ui::RectTransform* hudRoot = Gallery::Fill("Hud", canvas);
    const Gallery::Hud hud = Gallery::BuildHud(&hudRoot->transform());
    WireButtons(*menu, *drawing, *shop, *result);

    engine::GameObject* states = engine::GameObject::Create("States");
    GameStateSetuper& loading = AddState(states->transform(), E::Loading);
    loading.allowedTransitions = std::vector<E>(kTour.begin(), kTour.end());
    GameStateSetuper& drawingState = AddState(states->transform(), E::Drawing);
    drawingState.useAdditionalScreens = true;
    // Menu has no state of its own here. It comes up as an additional screen of Drawing, which is
    // how its shop and settings buttons become reachable.
    drawingState.additionalScreens = {E::Menu};
    GameStateSetuper& gameState = AddState(states->transform(), E::Game);
    GameStateSetuper& resultState = AddState(states->transform(), E::Result);
    GameStateSetuper& shopState = AddState(states->transform(), E::Shop);
    GameStateSetuper& pauseState = AddState(states->transform(), E::Pause);

    // With no page held, the gallery starts at Drawing, the head of the tour.
    AddSystem<GalleryStartSystem>(loading, "GalleryStart")->firstPage =
        StateOf(hold.value_or(EGalleryPage::Drawing));
    auto* elements = AddSystem<UIElementSystem>(loading, "UIElementSystem");
    elements->SetMoneyCountImage(hud.coinImage);
    elements->SetMoneyCountText(hud.coinText);
    elements->SetRestartButton(hud.restart);
    elements->SetRestartButtonParent(hud.restartHolder);
    elements->SetKeyCounterParent(hud.keys);
    // Pause is in none of the three lists, and Shop is only in the one for money.
    elements->statesForMoney = {E::Drawing, E::Game, E::Result, E::Shop};
    elements->statesForRestat = {E::Drawing, E::Game};
    elements->statesForKeyCounter = {E::Drawing, E::Result};
    AddSystem<GalleryDialogSystem>(pauseState, "GalleryDialog");
    // A held page gets no tour systems, while the buttons stay wired. The `next` values below
    // repeat the order of kTour and close the ring from Pause to Drawing, so a change to one needs
    // the same change to the other.
    if (!hold) {
        AddTour<E::Drawing>(drawingState, E::Game);
        AddTour<E::Game>(gameState, E::Result);
        AddTour<E::Result>(resultState, E::Shop);
        AddTour<E::Shop>(shopState, E::Pause);
        AddTour<E::Pause>(pauseState, E::Drawing);
    }

    engine::GameObject* installers = engine::GameObject::Create("Installers");
    auto* stateInstaller = installers->AddComponent<GameStateInstaller>();
    stateInstaller->useArray = true;
    stateInstaller->getFromScene = true;
    // The order names Loading alone; the other states are entered by a state change.
    stateInstaller->gameStatesOrder = {E::Loading};
    installers->AddComponent<InjectionsInstaller>();
    installers->AddComponent<PlayerDataInstaller>();
    installers->AddComponent<PoolInstaller>();

    engine::GameObject* bootstrap = engine::GameObject::Create("Bootstrap");
    // The config is a default one made on the spot, so the gallery needs no loaded settings.
    bootstrap->AddComponent<Bootstrap>()->config = std::make_shared<GameConfig>();
}

}  // namespace

// `hold` is captured by value because the builder may run after this function has returned.
void RegisterUiGalleryScene(engine::SceneManager& scenes, int buildIndex,
                            std::optional<EGalleryPage> hold) {
    scenes.Register(buildIndex, [hold](engine::Scene&) { Build(hold); });
}

}  // namespace Velkor

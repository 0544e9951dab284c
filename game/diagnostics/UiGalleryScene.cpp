/*
 * Builds the gallery scene in code: a canvas with the screens and their sample content, then the
 * state objects that run them. Loading's start system asks for the first page. From there the
 * buttons and the tour systems move the gallery by requesting a state through Bootstrap. Without a
 * held page, each of the five page states gets a tour system naming the next one, which closes a
 * ring. With a held page no tour is added, so that page stays until a button is pressed. Build
 * creates screens before it wires buttons, and states before it adds systems to them.
 */
#include "game/diagnostics/UiGalleryScene.h"

#include <array>
#include <vector>

#include "engine/core/Api.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "game/diagnostics/GalleryDialogSystem.h"
#include "game/diagnostics/GallerySamples.h"
#include "game/diagnostics/GalleryStartSystem.h"
#include "game/diagnostics/GalleryTourSystem.h"
#include "game/diagnostics/GalleryWidgetsScreen.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/GameStateSetuper.h"
#include "game/framework/UIElementSystem.h"
#include "game/framework/UIManager.h"
#include "game/scene/DrawingScreenLayout.h"
#include "game/scene/GameScreenLayout.h"
#include "game/scene/HudLayout.h"
#include "game/scene/MenuScreenLayout.h"
#include "game/scene/ResultScreenLayout.h"
#include "game/scene/SceneStartup.h"
#include "game/scene/SettingsScreenLayout.h"
#include "game/scene/ShopScreenLayout.h"
#include "game/scene/UiKit.h"

namespace Velkor {

namespace {

using E = EGamestate;

// The pages' states in the order of the tour.
constexpr std::array<E, 5> kTour = {E::Drawing, E::Game, E::Result, E::Shop, E::Pause};

// The cast relies on the first five EGalleryPage values standing in the same order as kTour: Shop
// is 3 and kTour[3] is E::Shop, Widgets is 4 and gives E::Pause. Settings is 5, past the end of
// the array, so it has to be caught first.
E StateOf(EGalleryPage page) {
    return page == EGalleryPage::Settings ? E::Drawing : kTour[static_cast<size_t>(page)];
}

// The settings panel over every page, opened by the menu's settings button; open at once on
// the settings page, where the sound switch is shown off so that both looks of a switch are seen.
void AddSettings(engine::Transform* canvas, MenuUIScreen& menu, bool open) {
    const Screens::SettingsLayout settings = Screens::BuildSettings(canvas);
    engine::GameObject* panel = settings.panel;
    // The handlers capture the panel pointer by value, because the local `settings` is gone by the
    // time a button is clicked.
    menu.OpenSettingsButton()->onClick().AddListener([panel] { panel->SetActive(true); });
    settings.closeButton->onClick().AddListener([panel] { panel->SetActive(false); });
    // The single value fills all four components, so the icon turns half transparent as well as
    // grey.
    settings.soundIcon->SetColor(glm::vec4(0.5f));
    panel->SetActive(open);
}

// Every page may follow every other.
GameStateSetuper& AddState(engine::Transform& states, E type) {
    // Loading gets this list too, so it can lead to each page, while Loading itself is in no
    // state's list.
    return SceneStartup::AddState(states, type, std::vector<E>(kTour.begin(), kTour.end()));
}

using SceneStartup::AddSystem;

// S is the state the system sits in, and `next` is the one it asks for. The system's own default
// for `next` is S, so without this assignment a page would ask for itself.
template <E S>
void AddTour(GameStateSetuper& state, E next) {
    AddSystem<GalleryTourSystem<S>>(state, "GalleryTour")->next = next;
}

// The handlers capture nothing and just request a state, so they work the same on a held page,
// which a click can therefore leave. Retry and the shop's close button both lead back to the
// drawing page.
void WireButtons(MenuUIScreen& menu, DrawingUIScreen& drawing, ShopUIScreen& shop,
                 ResultUIScreen& result) {
    menu.OpenShopButton()->onClick().AddListener([] { Bootstrap::ChangeGameState(E::Shop); });
    shop.CloseButton()->onClick().AddListener([] { Bootstrap::ChangeGameState(E::Drawing); });
    drawing.StartGameButton()->onClick().AddListener([] { Bootstrap::ChangeGameState(E::Game); });
    result.RetryBtn->onClick().AddListener([] { Bootstrap::ChangeGameState(E::Drawing); });
    result.GetExtraRewardBtn->onClick().AddListener([] { Bootstrap::ChangeGameState(E::Shop); });
}

// The order of creation under the canvas is also the order of layering: the background comes
// first, the HUD after the screens and the settings panel last. Moving a call here changes what
// covers what.
void Build(std::optional<EGalleryPage> hold) {
    engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::ui::Canvas>();
    engine::Transform* canvas = &canvasGo->transform();
    engine::GameObject* templates = engine::GameObject::Create("Templates");
    // Switched off before the shop builder gets it as a parent, so that what is put under it does
    // not show. It also stands outside the canvas.
    templates->SetActive(false);

    engine::ui::RectTransform* background = Screens::Fill("Background", canvas);
    auto* manager = canvasGo->AddComponent<UIManager>();
    manager->backgroundScreen =
        Screens::AddImage(background, engine::ui::SpriteFactory::White(), glm::vec4(1.0f));

    // The layout serves twice: the samples fill its parts, and its screen pointer is kept for the
    // button wiring below. The result and shop screens follow the same pattern.
    const Screens::DrawingScreenLayout drawingLayout = Screens::BuildDrawingScreen(canvas);
    Gallery::AddDrawingSamples(drawingLayout);
    DrawingUIScreen* drawing = drawingLayout.screen;
    Gallery::AddGameSamples(*Screens::BuildGameScreen(canvas));
    const Screens::ResultScreenLayout resultLayout = Screens::BuildResultScreen(canvas);
    Gallery::AddResultSamples(resultLayout);
    ResultUIScreen* result = resultLayout.screen;
    const Screens::ShopScreenLayout shopLayout =
        Screens::BuildShopScreen(canvas, &templates->transform());
    Gallery::AddShopSamples(shopLayout);
    ShopUIScreen* shop = shopLayout.screen;
    Gallery::BuildWidgetsScreen(canvas);
    MenuUIScreen* menu = Screens::BuildMenuScreen(canvas);
    engine::ui::RectTransform* hudRoot = Screens::Fill("Hud", canvas);
    const Screens::Hud hud = Screens::BuildHud(&hudRoot->transform());
    // The balance and the key counter as they are once slid in.
    Screens::PlaceSlidIn(hud);
    // Over everything, the HUD included.
    AddSettings(canvas, *menu, hold == EGalleryPage::Settings);
    WireButtons(*menu, *drawing, *shop, *result);

    engine::GameObject* states = engine::GameObject::Create("States");
    GameStateSetuper& loading = AddState(states->transform(), E::Loading);
    GameStateSetuper& drawingState = AddState(states->transform(), E::Drawing);
    drawingState.useAdditionalScreens = true;
    // The menu has no page of its own in the tour; it comes up together with the drawing screen.
    drawingState.additionalScreens = {E::Menu};
    GameStateSetuper& gameState = AddState(states->transform(), E::Game);
    GameStateSetuper& resultState = AddState(states->transform(), E::Result);
    GameStateSetuper& shopState = AddState(states->transform(), E::Shop);
    GameStateSetuper& pauseState = AddState(states->transform(), E::Pause);

    // Settings maps to the drawing state here, and its panel was already opened above. Holding
    // Widgets makes the first page E::Pause.
    AddSystem<GalleryStartSystem>(loading, "GalleryStart")->firstPage =
        StateOf(hold.value_or(EGalleryPage::Drawing));
    // As in the game.
    Screens::ConnectHud(*AddSystem<UIElementSystem>(loading, "UIElementSystem"), hud);
    AddSystem<GalleryDialogSystem>(pauseState, "GalleryDialog");
    // Each state needs its own system class, hence the template argument beside the target state.
    // At the default of 120 frames a page lasts two seconds at 60 frames per second.
    if (!hold) {
        AddTour<E::Drawing>(drawingState, E::Game);
        AddTour<E::Game>(gameState, E::Result);
        AddTour<E::Result>(resultState, E::Shop);
        AddTour<E::Shop>(shopState, E::Pause);
        AddTour<E::Pause>(pauseState, E::Drawing);
    }

    // Comes last, when the states and their systems exist. Loading is the one state passed, and
    // GalleryStartSystem leads on from it.
    SceneStartup::AddInstallersAndBootstrap({E::Loading});
}

}  // namespace

// `hold` is captured by value because the callback outlives this call.
void RegisterUiGalleryScene(engine::SceneManager& scenes, int buildIndex,
                            std::optional<EGalleryPage> hold) {
    scenes.Register(buildIndex, [hold](engine::Scene&) { Build(hold); });
}

}  // namespace Velkor

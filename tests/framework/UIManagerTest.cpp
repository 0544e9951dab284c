/*
 * Drives UIManager through its static calls and checks which screen objects end up active and what
 * the shared background shows. Build makes the canvas, the manager and three screens inside a
 * scene load, and a test can add objects of its own through a callback in that same load. Tests
 * then open and close screens by EGamestate, or enter a GameState and let it do so. Failed lookups
 * throw ConfigurationError at the call, while duplicates throw it out of the load itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FrameworkKit.h"
#include "engine/ui/SpriteFactory.h"
#include "game/framework/GameState.h"
#include "game/framework/GameSystemWithScreen.h"

namespace {

using kit::AddScreen;
using Velkor::EGamestate;
using Velkor::UIManager;
using Velkor::UIScreen;

class ResultUIScreen : public UIScreen {};

// A canvas with a background and screens for Menu (with background), Game (without) and
// Result (its own class); built as a loaded scene so that the manager prepares at creation.
class UIManagerTest : public testing::Test {
protected:
    // The callback runs last but still inside the load, so screens it adds are gathered with the
    // fixture's own, and an error raised over them comes out of Build.
    void Build(const std::function<void(engine::Transform&)>& extra = {}) {
        kit::LoadScene(e, [this, extra] {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            engine::GameObject* bg = engine::GameObject::Create("Background", &canvas->transform());
            canvas->AddComponent<UIManager>()->backgroundScreen =
                bg->AddComponent<engine::ui::Image>();
            menu = &AddScreen(EGamestate::Menu, &canvas->transform());
            menu->useBackground = true;
            menu->backgroundSprite = menuPicture;
            menu->backgroundColor = glm::vec4(0.5f, 0.5f, 1.0f, 1.0f);
            game = &AddScreen(EGamestate::Game, &canvas->transform());
            game->backgroundSprite = skyPicture;
            game->backgroundColor = glm::vec4(0.2f, 0.3f, 0.4f, 1.0f);
            engine::GameObject* r = engine::GameObject::Create("Result", &canvas->transform());
            // Content has to be the first child, because getScreenFromChild makes child 0 the
            // object that is opened and closed.
            engine::GameObject::Create("Content", &r->transform())->SetActive(false);
            result = r->AddComponent<ResultUIScreen>();
            result->type = EGamestate::Result;
            result->getScreenFromChild = true;
            background = bg;
            if (extra) extra(canvas->transform());
        });
    }
    // Reads the object that the component switches, which for Result is its child and not the
    // component's own object.
    static bool On(UIScreen* s) { return s->screen->ActiveSelf(); }

    engine::Engine e;
    // Null until Build has run, so a test must call it before using these pointers.
    UIScreen* menu = nullptr;
    UIScreen* game = nullptr;
    ResultUIScreen* result = nullptr;
    engine::GameObject* background = nullptr;
    const engine::ui::SpriteRef menuPicture = engine::ui::SpriteFactory::RoundedRect(12);
    const engine::ui::SpriteRef skyPicture = engine::ui::SpriteFactory::Circle(16);
};

TEST_F(UIManagerTest, OpenScreenLeavesExactlyOneOpenWithItsBackground) {
    Build();
    // Opening Game first gives OpenScreen a screen to close.
    UIManager::OpenScreenAdditionaly(EGamestate::Game);
    UIManager::OpenScreen(EGamestate::Menu);
    EXPECT_TRUE(On(menu));
    EXPECT_FALSE(On(game));
    EXPECT_TRUE(background->ActiveSelf());
    EXPECT_EQ(UIManager::background->GetSprite(), menuPicture);

    // Without a background the picture and tint still change.
    UIManager::OpenScreen(EGamestate::Game);
    EXPECT_FALSE(background->ActiveSelf());
    EXPECT_EQ(UIManager::background->GetSprite(), skyPicture);
    EXPECT_EQ(UIManager::background->Color(), glm::vec4(0.2f, 0.3f, 0.4f, 1.0f));

    // A state without a screen closes them all and leaves the background alone.
    UIManager::OpenScreen(EGamestate::Shop);
    EXPECT_FALSE(On(menu) || On(game) || On(result));
    EXPECT_EQ(UIManager::background->GetSprite(), skyPicture);
}

TEST_F(UIManagerTest, ScreensAreFoundByTypeAndByExactClass) {
    Build();
    EXPECT_EQ(UIManager::GetUIScreen(EGamestate::Result), result);
    EXPECT_EQ(UIManager::GetUIScreen<ResultUIScreen>(), result);
    // Menu and Game are plain UIScreen objects, yet asking for the base class throws: neither they
    // nor the derived Result answer to it.
    EXPECT_THROW(UIManager::GetUIScreen<UIScreen>(), Velkor::ConfigurationError)
        << "plain screens are not listed by class";
    EXPECT_THROW(UIManager::GetUIScreen(EGamestate::Shop), Velkor::ConfigurationError);
    EXPECT_THROW(UIManager::OpenScreenAdditionaly(EGamestate::Shop), Velkor::ConfigurationError);
    EXPECT_THROW(UIManager::CloseScreen(EGamestate::Shop), Velkor::ConfigurationError);
    EXPECT_EQ(result->screen.get(), result->transform().GetChild(0)->gameObject());
}

TEST_F(UIManagerTest, ElementsAreHiddenOnOpenAndShownOnClose) {
    engine::GameObject* hint = nullptr;
    engine::GameObject* banner = nullptr;
    Build([&](engine::Transform& canvas) {
        hint = engine::GameObject::Create("Hint", &canvas);
        banner = engine::GameObject::Create("Banner", &canvas);
        banner->SetActive(false);
    });
    // Set after the load, so the lists have to be read when the screen opens or closes. The second
    // list waits for closing, which is why the banner is still off after the first call.
    menu->elementsToHideOnOpen = {hint};
    menu->elementsToShowOnHide = {banner};
    UIManager::OpenScreenAdditionaly(EGamestate::Menu);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_TRUE(On(menu));
    UIManager::CloseScreen(EGamestate::Menu);
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_FALSE(On(menu));
}

TEST_F(UIManagerTest, AnInactiveScreenIsNotFoundAndTwoOfOneTypeStopTheLoad) {
    Build([](engine::Transform& canvas) {
        engine::GameObject* hidden = engine::GameObject::Create("Hidden", &canvas);
        // The parent is switched off before the screen is added beneath it, so the screen is not
        // active in the hierarchy during the load and its type stays unknown to the manager.
        hidden->SetActive(false);
        AddScreen(EGamestate::Shop, &hidden->transform());
    });
    EXPECT_THROW(UIManager::GetUIScreen(EGamestate::Shop), Velkor::ConfigurationError);
    // The fixture already has a Menu screen, so this load holds two.
    EXPECT_THROW(Build([](engine::Transform& canvas) { AddScreen(EGamestate::Menu, &canvas); }),
                 Velkor::ConfigurationError);
}

// Regression: a second screen of the same class, for another state, loaded silently and
// GetUIScreen<T>() returned the first of them.
TEST_F(UIManagerTest, TwoScreensOfOneClassStopTheLoad) {
    // Caught by hand because the message matters too: it has to name the class.
    try {
        Build([](engine::Transform& canvas) {
            auto* other =
                engine::GameObject::Create("Result2", &canvas)->AddComponent<ResultUIScreen>();
            // Shop is a free state here, so the class is the only key the two screens share.
            other->type = EGamestate::Shop;
        });
        FAIL() << "the load went on";
    } catch (const Velkor::ConfigurationError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Duplicate key"));
        EXPECT_THAT(error.what(), testing::HasSubstr("ResultUIScreen"));
    }
}

// Screens opened by entering a state: the substate's own screen never, the additional screens
// of the beginning substates closed again by the state's own screen.
TEST_F(UIManagerTest, EnteringAStateOpensItsScreenAndTheSubstatesAdditionalOnes) {
    UIScreen* pause = nullptr;
    UIScreen* shop = nullptr;
    UIScreen* loading = nullptr;
    Build([&](engine::Transform& canvas) {
        pause = &AddScreen(EGamestate::Pause, &canvas);
        shop = &AddScreen(EGamestate::Shop, &canvas);
        loading = &AddScreen(EGamestate::Loading, &canvas);
    });
    // Activate opens Shop for the beginning substate, then Game, which closes Shop, and after it
    // Result and Pause, which stay open beside Game. Loading and Menu are the substates' own types
    // and are skipped.
    Velkor::GameState begin(EGamestate::Loading, false, {EGamestate::Shop}, {});
    Velkor::GameState end(EGamestate::Menu, false, {EGamestate::Pause}, {});
    Velkor::GameState state(EGamestate::Game, false, {EGamestate::Result}, {});
    state.ContactStates({&begin}, {&end});
    state.Activate();
    EXPECT_TRUE(On(game));
    EXPECT_TRUE(On(result));
    EXPECT_TRUE(On(pause));
    EXPECT_FALSE(On(shop)) << "closed by the state's own screen";
    EXPECT_FALSE(On(loading)) << "a substate's own screen is not opened";
    EXPECT_FALSE(On(menu));
}

TEST_F(UIManagerTest, ASystemWithAScreenTakesItAtItsStartStep) {
    class ResultSystem : public Velkor::GameSystemWithScreen<ResultUIScreen> {
    public:
        ResultUIScreen* Screen() const { return screen.get(); }
    };
    ResultSystem* system = nullptr;
    Build([&](engine::Transform& canvas) {
        system = engine::GameObject::Create("System", &canvas)->AddComponent<ResultSystem>();
    });
    // The system looks up its screen in its start step, which this frame runs.
    e.Frame();
    EXPECT_EQ(system->Screen(), result);
}

}  // namespace

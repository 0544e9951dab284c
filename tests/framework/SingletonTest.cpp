/*
 * Compares three singleton bases by what becomes of a second instance and of a repeated scene
 * load. A scene singleton keeps the first object registered and lets the second live on, a
 * surviving one has its later copy switched off and then destroyed, and a plain one is made by its
 * first GetInstance call. The first two need an engine and a registered scene, whose lambda builds
 * the objects anew at each LoadSceneNow.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "game/framework/DontDestroySingleton.h"
#include "game/framework/MySingleton.h"
#include "game/framework/Singleton.h"

namespace {

class Hub : public Velkor::Singleton<Hub> {};
class Analytics : public Velkor::DontDestroySingleton<Analytics> {};
class Inventory : public Velkor::MySingleton<Inventory> {
public:
    int items = 0;
};

Hub* AddHub(const char* name) { return engine::GameObject::Create(name)->AddComponent<Hub>(); }

TEST(Singletons, ASecondSceneSingletonStaysAliveUnregisteredUntilAReloadReplacesTheFirst) {
    engine::Engine e;
    Hub* first = nullptr;
    Hub* second = nullptr;
    e.Scenes().Register(0, [&](engine::Scene&) {
        first = AddHub("First");
        second = AddHub("Second");
    });
    e.LoadSceneNow(0);
    EXPECT_EQ(Hub::Instance(), first);
    e.Frame();
    EXPECT_TRUE(second->gameObject()->ActiveInHierarchy());

    // The lambda assigns first and second again here, so the check below compares with the new
    // object, not the one from the first load.
    e.LoadSceneNow(0);
    EXPECT_EQ(Hub::Instance(), first) << "the new load's first object registers";
    EXPECT_NE(first, nullptr);
}

TEST(Singletons, ASecondSurvivingSingletonIsDestroyedAndTheFirstOutlivesLoads) {
    engine::Engine e;
    e.Scenes().Register(0, [](engine::Scene&) {
        engine::GameObject::Create("Analytics")->AddComponent<Analytics>();
    });
    e.LoadSceneNow(0);
    Analytics* first = Analytics::Instance();
    ASSERT_NE(first, nullptr);
    // Held as a Ref because that tests false once its object is destroyed, where a raw pointer
    // would dangle.
    engine::Ref<engine::GameObject> firstObject = first->gameObject();

    e.LoadSceneNow(0);  // the scene's own copy arrives again
    engine::GameObject* newcomer = nullptr;
    // The newcomer is already inactive, so the search passes true to have it returned.
    for (auto* a : engine::FindObjectsOfType<Analytics>(true)) {
        if (a != first) newcomer = a->gameObject();
    }
    ASSERT_NE(newcomer, nullptr);
    EXPECT_FALSE(newcomer->ActiveSelf()) << "switched off at once";
    engine::Ref<engine::GameObject> newcomerRef = newcomer;
    e.Frame();
    EXPECT_FALSE(newcomerRef) << "destroyed by the end of the frame";
    EXPECT_TRUE(firstObject);
    EXPECT_EQ(Analytics::Instance(), first);
}

TEST(Singletons, APlainSingletonIsMadeOnceOnFirstUse) {
    Inventory& a = Velkor::MySingleton<Inventory>::GetInstance();
    a.items = 3;
    EXPECT_EQ(&Inventory::GetInstance(), &a);
    EXPECT_EQ(Inventory::GetInstance().items, 3);
}

}  // namespace

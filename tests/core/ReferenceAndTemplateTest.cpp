/*
 * Checks what happens to references, templates and lookups as objects die, get copied or are
 * switched off. A Ref is expected to turn null by itself once its target is gone, and to stop the
 * program if it is dereferenced after that. Instantiate is expected to redirect references inside
 * the copied tree and leave the others alone. Holder is the component that carries these
 * references through the tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"

using engine::Engine;
using engine::GameObject;
using engine::Ref;

namespace {

struct Holder : engine::Component {
    Ref<GameObject> target;
    Ref<engine::Transform> bone;
    std::vector<Ref<GameObject>> list;
    int value = 0;
};

TEST(References, ReadAsGoneOnceTheTargetIsDestroyed) {
    Engine engine;
    GameObject* go = GameObject::Create("Ball");
    Holder* h = go->AddComponent<Holder>();
    Ref<GameObject> toObject = go;
    Ref<Holder> toComponent = h;
    Ref<engine::Transform> toTransform = &go->transform();

    // Destroy only schedules the removal, so all three references must stay valid until Frame has
    // run.
    engine::Destroy(go);
    EXPECT_TRUE(toObject && toComponent && toTransform) << "destruction waits for the frame's end";
    engine.Frame();
    EXPECT_FALSE(toObject);
    EXPECT_FALSE(toComponent);
    EXPECT_FALSE(toTransform);
    EXPECT_EQ(toComponent.get(), nullptr);
    EXPECT_TRUE(toObject == nullptr);
}

TEST(References, DestroyingOnlyAComponentKeepsItsObject) {
    Engine engine;
    GameObject* go = GameObject::Create("Ball");
    Ref<Holder> h = go->AddComponent<Holder>();
    // Passing the component rather than its object limits the destruction to the component; Find
    // still returns the object afterwards.
    engine::Destroy(h.get());
    engine.Frame();
    EXPECT_FALSE(h);
    EXPECT_EQ(go->GetComponent<Holder>(), nullptr);
    EXPECT_EQ(GameObject::Find("Ball"), go);
}

TEST(ReferencesDeathTest, DereferencingAGoneTargetStopsTheProgram) {
    Engine engine;
    Ref<Holder> h = GameObject::Create("Ball")->AddComponent<Holder>();
    // DestroyImmediate takes effect at once, so no Frame is needed before the dereference below.
    engine::DestroyImmediate(h->gameObject());
    EXPECT_DEATH(h->value = 1, "dereferenced a reference to a destroyed object");
}

TEST(Templates, CopyPointsInnerReferencesIntoTheCopyAndKeepsOuterOnes) {
    Engine engine;
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = engine::Resources::CreateTemplate("Pooling/Ship");
    GameObject* wing = GameObject::Create("Wing", &root->transform());
    wing->transform().SetLocalPosition({2, 0, 0});
    Holder* h = root->AddComponent<Holder>();
    h->target = wing;
    h->bone = &wing->transform();
    // One entry inside the template and one outside it, so a single copied list shows both rules:
    // index 0 is redirected to the copied wing, index 1 still points at the original outside
    // object.
    h->list = {wing, outside};
    h->value = 7;

    EXPECT_FALSE(root->ActiveInHierarchy()) << "templates never run";
    GameObject* copy = engine::Instantiate(*engine::Resources::Load("Pooling/Ship"));
    Holder* c = copy->GetComponent<Holder>();
    // Only the copied root gets the "(Clone)" suffix; children keep their names, which is why this
    // lookup by "Wing" works.
    GameObject* copiedWing = copy->transform().Find("Wing")->gameObject();

    EXPECT_EQ(copy->Name(), "Ship(Clone)");
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(c->value, 7);
    EXPECT_EQ(c->target.get(), copiedWing);
    EXPECT_EQ(c->bone.get(), &copiedWing->transform());
    EXPECT_EQ(c->list[0].get(), copiedWing);
    EXPECT_EQ(c->list[1].get(), outside);
    EXPECT_EQ(h->target.get(), wing) << "the template keeps its own references";
    // The copied root sits at the origin, so the wing's local x of 2 is also its world x.
    EXPECT_FLOAT_EQ(copiedWing->transform().Position().x, 2.0f);
    EXPECT_EQ(engine::Resources::LoadAll("Pooling").size(), 1u);
}

TEST(Templates, CopyOfAnInactiveObjectStaysAsleepUntilActivated) {
    Engine engine;
    int awakes = 0;
    struct Counting : engine::Component {
        int* counter = nullptr;
        void Awake() override { ++*counter; }
    };
    GameObject* original = GameObject::Create("Coin");
    // Switched off before the component is added, so Awake cannot run while counter is still null.
    // The copy receives the same counter pointer, so an Awake on either object would show in
    // awakes.
    original->SetActive(false);
    original->AddComponent<Counting>()->counter = &awakes;
    GameObject* copy = engine::Instantiate(*original);
    EXPECT_EQ(awakes, 0);
    copy->SetActive(true);
    EXPECT_EQ(awakes, 1);
}

TEST(Lookups, FindByTypeAndNameHonourInactiveFlags) {
    Engine engine;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->transform());
    b->AddComponent<Holder>();
    b->SetActive(false);
    // Without the flag, components on inactive objects are skipped; passing true includes them.
    EXPECT_EQ(a->GetComponentInChildren<Holder>(), nullptr);
    EXPECT_NE(a->GetComponentInChildren<Holder>(true), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<Holder>().size(), 0u);
    EXPECT_EQ(engine::FindObjectsOfType<Holder>(true).size(), 1u);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    b->SetActive(true);
    EXPECT_EQ(GameObject::Find("B"), b);
    // The search upwards begins at the object itself: b holds the only Holder, and its parent has
    // none.
    EXPECT_EQ(b->GetComponentInParent<Holder>(), b->GetComponent<Holder>());
}

}  // namespace

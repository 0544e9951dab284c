#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Api.h"
#include "engine/core/MovedTransforms.h"

using engine::Engine;
using engine::GameObject;
using engine::MovedTransforms;
using engine::Transform;

namespace {

std::vector<Transform*> Drained(MovedTransforms& list) {
    std::vector<Transform*> out;
    list.Drain([&](Transform& t) { out.push_back(&t); });
    return out;
}

// A parent edit, a layer change and an own edit each list a watched transform once; unwatched
// ones and those taken off stay out.
TEST(MovedTransforms, ListsEachWatchedTransformOnceWhateverMovedIt) {
    Engine engine;
    MovedTransforms list;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    GameObject* other = GameObject::Create("Other");
    list.Watch(child->transform());
    list.Watch(other->transform());

    parent->transform().SetPosition({1, 0, 0});
    child->transform().SetLocalPosition({0, 1, 0});
    EXPECT_EQ(Drained(list), std::vector<Transform*>{&child->transform()});
    EXPECT_TRUE(Drained(list).empty());

    other->SetLayer(5);
    other->SetLayer(5);
    child->transform().SetLocalScale({2, 2, 2});
    list.Unlist(child->transform());
    EXPECT_EQ(Drained(list), std::vector<Transform*>{&other->transform()});

    list.Watch(other->transform());  // a second watcher of the same transform
    list.Unwatch(other->transform());
    other->transform().SetPosition({3, 0, 0});
    list.Unwatch(other->transform());
    list.Unwatch(child->transform());
    EXPECT_EQ(Drained(list), std::vector<Transform*>{});
}

// Guards against a destroyed transform left on the list as a dangling pointer.
TEST(MovedTransforms, ATransformDestroyedWhileListedLeavesTheList) {
    Engine engine;
    MovedTransforms list;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    list.Watch(a->transform());
    list.Watch(b->transform());
    a->transform().SetPosition({1, 0, 0});
    b->transform().SetPosition({1, 0, 0});
    engine::DestroyImmediate(a);
    EXPECT_EQ(Drained(list), std::vector<Transform*>{&b->transform()});
    list.Unwatch(b->transform());
}

}  // namespace

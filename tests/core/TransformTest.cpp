/*
 * Checks how a transform's world pose follows from its parent's, how reparenting treats pose,
 * sibling order and active state, and which Euler convention applies. Results are compared with a
 * small tolerance because they pass through floating-point rotations.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Api.h"

using engine::Engine;
using engine::GameObject;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    // The tolerance of 1e-4 applies to each component separately, not to the distance.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f)))
        << engine::ToLogString(a) << " vs " << engine::ToLogString(b);
}

TEST(TransformHierarchy, WorldPoseComposesParentPositionRotationAndScale) {
    Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});

    // Scale comes first, then rotation, then position: local (1,0,0) doubles to (2,0,0), turns 90
    // degrees about z to (0,2,0), then moves by (10,0,0) to (10,2,0).
    ExpectNear(child->transform().Position(), {10, 2, 0});
    ExpectNear(child->transform().Right(), {0, 1, 0});
    ExpectNear(parent->transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    ExpectNear(child->transform().LossyScale(), {2, 2, 2});
}

TEST(TransformHierarchy, SetParentKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
    Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({5, 5, 0});
    GameObject* a = GameObject::Create("A");
    a->transform().SetPosition({1, 1, 0});
    GameObject* b = GameObject::Create("B");
    b->transform().SetPosition({1, 1, 0});

    a->transform().SetParent(&parent->transform());
    // Passing false keeps the local pose, so (1,1,0) is now read relative to the parent at (5,5,0)
    // and lands on (6,6,0).
    b->transform().SetParent(&parent->transform(), false);
    ExpectNear(a->transform().Position(), {1, 1, 0});
    ExpectNear(b->transform().Position(), {6, 6, 0});
    EXPECT_EQ(a->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &b->transform());
}

TEST(TransformHierarchy, EulerAnglesRoundTripInTheGamesConvention) {
    Engine engine;
    GameObject* go = GameObject::Create("Spinner");
    // Angles are expected back within 0 to 360, so 350 must not return as -10.
    const glm::vec3 cases[] = {{0, 0, 30}, {10, 20, 30}, {0, 270, 0}, {350, 5, 185}};
    for (const glm::vec3& e : cases) {
        go->transform().SetEulerAngles(e);
        ExpectNear(go->transform().EulerAngles(), e);
    }
    go->transform().SetEulerAngles({0, 90, 0});
    // Forward is +z at rest, and a yaw of 90 degrees turns it to +x.
    ExpectNear(go->transform().Forward(), {1, 0, 0});
}

TEST(TransformHierarchy, ReparentingUnderAnInactiveParentDisablesTheChild) {
    Engine engine;
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&off->transform());
    // The child's own flag is untouched; only its effective state follows the parent.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
}

}  // namespace

/*
 * Creates and tears down the welds of a ball, keeping joints, maps and lists of both partners in
 * step. Each Weld overload makes two joints and records them on both sides; ClearContacts undoes
 * this through TearDown, which serves balls and scene objects alike because both name their ball
 * records the same.
 */
#include "game/machine/StructureOfBall.h"

#include <algorithm>
#include <limits>

#include "engine/core/Api.h"
#include "engine/core/GameObject.h"
#include "game/machine/SpawningObjectComponent.h"

namespace Velkor {

namespace {

template <class List, class T>
void EraseFromList(List& list, const T* item) {
    std::erase_if(list, [item](const auto& ref) { return ref.get() == item; });
}

template <class Map, class Key>
void DestroyJoint(Map& map, const Key* key) {
    auto it = map.find(key);
    if (it == map.end()) return;
    // The joint may already be gone; the entry is erased all the same.
    if (engine::FixedJoint* joint = it->second.get()) engine::Destroy(joint);
    map.erase(it);
}

// Parts `self` from every partner of `partners` (balls or scene objects), last first: the joint
// on `self` that the partner's map holds, then the joint on the partner that `ownMap` holds.
template <class Partner, class OwnMap>
void TearDown(StructureOfBall& self, std::vector<engine::Ref<Partner>>& partners, OwnMap& ownMap) {
    while (!partners.empty()) {
        Partner* partner = partners.back().get();
        // Popped before anything else, so the loop advances even when the partner turns out to be
        // null.
        partners.pop_back();
        if (!partner) continue;
        DestroyJoint(partner->contactingBallsDictionary, &self);
        EraseFromList(partner->contactingBallsList, &self);
        DestroyJoint(ownMap, partner);
    }
}

}  // namespace

engine::FixedJoint* StructureOfBall::CreateWeldJoint(engine::GameObject& on,
                                                     engine::Rigidbody* to) {
    auto* joint = on.AddComponent<engine::FixedJoint>(to);
    // With infinite limits no load breaks the weld; it lasts until a joint is destroyed or loses
    // its object.
    joint->SetBreakForce(std::numeric_limits<float>::infinity());
    joint->SetBreakTorque(std::numeric_limits<float>::infinity());
    joint->SetEnablePreprocessing(false);
    return joint;
}

// Looking in a's map alone is enough, because a weld is recorded on both sides together.
bool StructureOfBall::Weld(StructureOfBall& a, StructureOfBall& b) {
    if (&a == &b || a.IsWeldedTo(b)) return false;
    auto* bodyA = a.GetComponent<engine::Rigidbody>();
    auto* bodyB = b.GetComponent<engine::Rigidbody>();
    engine::FixedJoint* onA = CreateWeldJoint(*a.gameObject(), bodyB);
    engine::FixedJoint* onB = CreateWeldJoint(*b.gameObject(), bodyA);
    // The joints are stored crosswise: onB sits on b and holds a's body, so it goes into a's map.
    // TearDown relies on this to destroy both halves.
    a.contactingBallsDictionary[&b] = onB;
    a.contactingBallsList.emplace_back(&b);
    b.contactingBallsDictionary[&a] = onA;
    b.contactingBallsList.emplace_back(&a);
    return true;
}

bool StructureOfBall::Weld(StructureOfBall& ball, SpawningObjectComponent& object) {
    if (ball.contactingSpawningObjectsDictionary.contains(&object)) return false;
    engine::FixedJoint* onObject =
        CreateWeldJoint(*object.gameObject(), ball.GetComponent<engine::Rigidbody>());
    engine::FixedJoint* onBall = CreateWeldJoint(*ball.gameObject(), object.Rb());
    ball.contactingSpawningObjectsDictionary[&object] = onObject;
    ball.contactingSpawningObjectList.emplace_back(&object);
    object.contactingBallsDictionary[&ball] = onBall;
    object.contactingBallsList.emplace_back(&ball);
    return true;
}

void StructureOfBall::ClearContacts() {
    TearDown(*this, contactingBallsList, contactingBallsDictionary);
    TearDown(*this, contactingSpawningObjectList, contactingSpawningObjectsDictionary);
    // Partners that are gone leave stale entries; their joints went with them.
    contactingBallsDictionary.clear();
    // The keys are raw pointers: a stale one could equal the address of a later object, and Weld
    // would then refuse it as already welded.
    contactingSpawningObjectsDictionary.clear();
}

}  // namespace Velkor

/*
 * Checks a set of small helpers: pushing into a list of limited length, random picks, names of
 * enumeration values, a reference that falls back to a scene search, and a repository keyed by
 * class. Tables of cases spell out the edges, while the random helpers are sampled many times and
 * judged by what turned up. The random tests share a fixture that keeps an engine alive, and the
 * scene search test holds an engine of its own.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "game/framework/CollectionExtensions.h"
#include "game/framework/QuindleExtensions.h"
#include "game/framework/TypeRepository.h"

namespace {

using Velkor::CollectionExtensions;
using Velkor::QuindleExtensions;

TEST(CollectionExtensions, PushKeepsAtMostMaxCountAndDropsTheOldest) {
    // Once the list has reached maxCount, the window of the first maxCount elements shifts down by
    // one and the new value takes its last slot. With {1, 2, 3, 4, 5} and 3, the 1 goes, 2 and 3
    // move down, 9 lands at index 2, and 4 and 5 keep their places. A maxCount of 0 leaves no
    // slot, so nothing changes.
    const struct {
        std::vector<int> before;
        int maxCount;
        std::vector<int> after;
    } cases[] = {
        {{}, 3, {9}},
        {{1, 2}, 3, {1, 2, 9}},
        {{1, 2, 3}, 3, {2, 3, 9}},
        {{1, 2, 3, 4, 5}, 3, {2, 3, 9, 4, 5}},  // elements beyond maxCount stay untouched
        {{1}, 1, {9}},
        {{1, 2}, 0, {1, 2}},
    };
    for (const auto& c : cases) {
        // Push edits the list in place, so each case works on a copy and its own data stays
        // readable for the failure message.
        std::vector<int> list = c.before;
        CollectionExtensions::Push(list, 9, c.maxCount);
        EXPECT_EQ(list, c.after) << "maxCount " << c.maxCount << ", length " << c.before.size();
    }
    std::deque<std::string> history{"a", "b"};
    CollectionExtensions::Push(history, std::string("c"), 2);
    EXPECT_EQ(history, (std::deque<std::string>{"b", "c"}));
}

class RandomPick : public testing::Test {
protected:
    engine::Engine engine_;
    std::vector<int> list_{10, 11, 12, 13, 14};
};

TEST_F(RandomPick, StaysWithinTheBoundsAndReachesEachOne) {
    const struct {
        int min, max;
        std::set<int> reachable;
    } cases[] = {
        {0, 0, {10, 11, 12, 13, 14}},
        {2, 0, {12, 13, 14}},  // max 0 means the list's length
        {1, 3, {11, 12}},      // upper bound excluded
        {4, 5, {14}},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        // With even odds among five values, the chance that 200 draws miss one of them is about 5
        // * 0.8^200, roughly 2e-19, so the comparison of sets below is stable.
        for (int i = 0; i < 200; ++i) {
            // The index is an output of GetRandom. It starts at -1, which is no position, so the
            // lookup below depends on the call having written it.
            int index = -1;
            const int value = CollectionExtensions::GetRandom(list_, index, c.min, c.max);
            EXPECT_EQ(value, list_[static_cast<std::size_t>(index)]);
            seen.insert(value);
        }
        EXPECT_EQ(seen, c.reachable) << "[" << c.min << ", " << c.max << ")";
    }
}

TEST_F(RandomPick, ReturnsTheElementItselfAndRefusesAnEmptyList) {
    // The result is bound as a reference: 99 is not in the list beforehand, so finding it once
    // afterwards shows that the write reached the element and not a copy.
    int& picked = CollectionExtensions::GetRandom(list_);
    picked = 99;
    EXPECT_EQ(std::count(list_.begin(), list_.end(), 99), 1);

    std::vector<int> empty;
    EXPECT_THROW(CollectionExtensions::GetRandom(empty), std::out_of_range);
}

TEST_F(RandomPick, FromMinMaxStaysInTheClosedRange) {
    // The two start outside the range and the wrong way round, so the first sample replaces both.
    float low = 10.0f;
    float high = -10.0f;
    for (int i = 0; i < 500; ++i) {
        const float value = QuindleExtensions::FromMinMax({-1.5f, 2.5f});
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_GE(low, -1.5f);
    EXPECT_LE(high, 2.5f);
    // The range is 4 wide and each of these margins is 0.5, so an even draw lands in a given
    // margin one time in eight. Missing it 500 times running is practically impossible.
    EXPECT_LT(low, -1.0f);
    EXPECT_GT(high, 2.0f);
    EXPECT_EQ(QuindleExtensions::FromMinMax({3.0f, 3.0f}), 3.0f);
}

enum class EDailtyMissionType { PlayMinuites = 0, CompleteLevels = 1 };
std::string ToString(EDailtyMissionType type) {
    // Every value other than PlayMinuites gets the second name, so a new enumerator needs its own
    // branch here.
    return type == EDailtyMissionType::PlayMinuites ? "PlayMinuites" : "CompleteLevels";
}

TEST(QuindleExtensions, NamesEnumerationValuesInOrder) {
    EXPECT_EQ(QuindleExtensions::GetName(EDailtyMissionType::CompleteLevels), "CompleteLevels");
    // The repeated value and the falling order show that names are neither sorted nor merged.
    const std::vector<EDailtyMissionType> values = {EDailtyMissionType::CompleteLevels,
                                                    EDailtyMissionType::PlayMinuites,
                                                    EDailtyMissionType::CompleteLevels};
    EXPECT_EQ(QuindleExtensions::GetNames(values),
              (std::vector<std::string>{"CompleteLevels", "PlayMinuites", "CompleteLevels"}));
}

class Marker : public engine::Component {};

TEST(QuindleExtensions, FindOrUseFallsBackToTheSceneOnceTheFieldIsGone) {
    engine::Engine engine;
    // Both markers are alive during the empty-reference check below, which expects the one created
    // first.
    Marker* inScene = engine::GameObject::Create("first")->AddComponent<Marker>();
    Marker* field = engine::GameObject::Create("field")->AddComponent<Marker>();

    EXPECT_EQ(QuindleExtensions::FindOrUse(engine::Ref<Marker>(field)), field);
    EXPECT_EQ(QuindleExtensions::FindOrUse(engine::Ref<Marker>()), inScene);

    // The reference is taken while the object still lives, so it ends up pointing at something
    // destroyed, a different state from a reference that was never set.
    engine::Ref<Marker> destroyed(field);
    engine::DestroyImmediate(field->gameObject());
    EXPECT_EQ(QuindleExtensions::FindOrUse(destroyed), inScene);
}

struct Service {
    virtual ~Service() = default;
    int value = 0;
};
// The two classes add nothing to their base, so the class itself is all that can tell their
// entries apart.
struct Audio : Service {};
struct Haptics : Service {};

TEST(TypeRepository, KeepsOneEntryPerClassWithCreateOnlyAndOverrideOnlyRules) {
    Velkor::TypeRepository<Service> repository;
    EXPECT_FALSE(repository.HasType<Audio>());
    EXPECT_THROW(repository.Get<Audio>(), std::out_of_range);

    auto first = std::make_shared<Audio>();
    first->value = 1;
    repository.OverrideData<Audio>(first);  // no entry yet: nothing to override
    EXPECT_FALSE(repository.HasType<Audio>());

    repository.TryCreateData<Audio>(first);
    auto second = std::make_shared<Audio>();
    second->value = 2;
    repository.TryCreateData<Audio>(second);  // already there: kept
    EXPECT_EQ(repository.Get<Audio>().value, 1);
    EXPECT_FALSE(repository.HasType<Haptics>());

    repository.OverrideData<Audio>(second);
    // Comparing addresses shows that the override swapped the stored object and did not copy its
    // value into the old one.
    EXPECT_EQ(&repository.Get<Audio>(), second.get());

    repository.Remove<Audio>();
    EXPECT_FALSE(repository.HasType<Audio>());
    repository.Remove<Audio>();  // removing a missing entry is harmless
}

TEST(TypeRepository, StartsFromAnExistingDictionary) {
    auto haptics = std::make_shared<Haptics>();
    // The cast shares ownership with the original pointer, so the entry and the local variable
    // refer to one object.
    Velkor::TypeRepository<Service> repository(
        {{std::type_index(typeid(Haptics)), std::static_pointer_cast<Service>(haptics)}});
    EXPECT_EQ(&repository.Get<Haptics>(), haptics.get());

    // With void as the base, entries need no common class: a plain string goes in and comes back
    // with its type.
    Velkor::TypeRepository<void> anything;
    anything.TryCreateData<std::string>(std::make_shared<std::string>("ok"));
    EXPECT_EQ(anything.Get<std::string>(), "ok");
}

}  // namespace

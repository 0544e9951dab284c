// Component lookups by class id: a component is found as its own class, as a base component
// class and as an interface that is no component at all, even where the interface's part sits
// at another offset in each class; the children and parent lookups keep their rules on inactive
// objects; copies keep their class; tables learnt from several threads at once agree.

#include <array>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Api.h"

namespace {

// Has no engine::Component base, so a Component pointer reaches this part only through the full
// class of the object.
struct IShape {
    virtual ~IShape() = default;
    virtual int Sides() const = 0;
};

class Body : public engine::Component {
public:
    int mass = 1;
};
class Label : public engine::Component {
public:
    int text = 7;
};
// The interface after a component base: its part is not at the component's address.
class Square : public Body, public IShape {
public:
    int Sides() const override { return 4; }
};
// A virtual base, placed differently again in each class that derives from it.
class Round : public Body, public virtual IShape {
public:
    int Sides() const override { return 0; }
};
struct INamed {
    virtual ~INamed() = default;
    virtual const char* Title() const = 0;
};
// Inherits IShape through the virtual base of Round, while INamed and the array add parts of its
// own. An offset learnt for Round therefore need not hold for Ring.
class Ring : public Round, public INamed {
public:
    int Sides() const override { return 1; }
    const char* Title() const override { return "ring"; }
    double radii[3] = {1.0, 2.0, 3.0};
};

class TypeLookup : public ::testing::Test {
protected:
    engine::Engine engine;
};

// Adding order matters throughout: Label, Square, Ring. Single lookups must give the first match
// and plural ones every match in that order.
TEST_F(TypeLookup, AComponentIsFoundAsItsClassABaseOrAnInterfaceAndNothingElse) {
    engine::GameObject* go = engine::GameObject::Create("Shapes");
    Label* label = go->AddComponent<Label>();
    Square* square = go->AddComponent<Square>();
    Ring* ring = go->AddComponent<Ring>();
    // Asked twice: the first ask learns each class, the second reads what was learnt.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(go->GetComponent<Square>(), square);
        EXPECT_EQ(go->GetComponent<Body>(), static_cast<Body*>(square));
        EXPECT_EQ(go->GetComponent<Label>(), label);
        EXPECT_EQ(go->GetComponent<Round>(), static_cast<Round*>(ring));
        // Every component matches here, so the one added first wins.
        EXPECT_EQ(go->GetComponent<engine::Component>(), label);
        // The cast moves the pointer to the interface's part, so a lookup that returned the
        // component's own address would not compare equal.
        EXPECT_EQ(go->GetComponent<IShape>(), static_cast<IShape*>(square));
        EXPECT_EQ(go->GetComponent<const IShape>()->Sides(), 4);

        const std::vector<IShape*> shapes = go->GetComponents<IShape>();
        ASSERT_EQ(shapes.size(), 2u);
        EXPECT_EQ(shapes[0], static_cast<IShape*>(square));
        EXPECT_EQ(shapes[1], static_cast<IShape*>(ring));
        EXPECT_EQ(shapes[1]->Sides(), 1);
        // Label is left out: it shares only the Component base with the other two.
        EXPECT_EQ(go->GetComponents<Body>(), (std::vector<Body*>{square, ring}));
        EXPECT_EQ(go->GetComponents<Label>(), (std::vector<Label*>{label}));
        EXPECT_STREQ(go->GetComponent<INamed>()->Title(), "ring");
    }
    // Label was already learnt on the first object, so this also checks that a remembered "no"
    // stays a "no".
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    plain->AddComponent<Label>();
    EXPECT_EQ(plain->GetComponent<IShape>(), nullptr);
    EXPECT_EQ(plain->GetComponent<Body>(), nullptr);
    EXPECT_TRUE(plain->GetComponents<Square>().empty());

    EXPECT_EQ(engine::ComponentCast<IShape>(static_cast<engine::Component*>(nullptr)), nullptr);
    // Starting from a const pointer checks that the cast accepts one and still finds the full
    // class.
    const engine::Component* asComponent = ring;
    EXPECT_EQ(engine::ComponentCast<Ring>(asComponent), ring);
    // Square and Ring share Body and IShape, but neither derives from the other.
    EXPECT_EQ(engine::ComponentCast<Square>(asComponent), nullptr);
}

TEST_F(TypeLookup, ADestroyedComponentIsPassedByAndACopyKeepsItsClass) {
    engine::GameObject* go = engine::GameObject::Create("Shapes");
    Square* first = go->AddComponent<Square>();
    Round* second = go->AddComponent<Round>();
    engine::Destroy(first);
    // The frame lets the destruction take effect before the lookup. Square was added first and
    // would otherwise be the match.
    engine.RunFrames(1);
    EXPECT_EQ(go->GetComponent<IShape>(), static_cast<IShape*>(second));

    engine::GameObject* copy = engine::Instantiate(*go);
    Round* copied = copy->GetComponent<Round>();
    ASSERT_NE(copied, nullptr);
    // The copy must find its own component, not point back at the source's.
    EXPECT_NE(copied, second);
    EXPECT_EQ(copied->ClassId(), second->ClassId());
    // Two ids of 0 would also pass the equality check above, so this makes that check mean
    // something.
    EXPECT_NE(copied->ClassId(), 0u);
    EXPECT_EQ(copy->GetComponent<IShape>(), static_cast<IShape*>(copied));
}

// root (active)
//   Off (inactive): Square
//     Inner: Ring
//   On: Round
class TreeLookup : public TypeLookup {
protected:
    void SetUp() override {
        // Creation order fixes sibling order: Off comes before On, which the expected lists below
        // rely on.
        root = engine::GameObject::Create("Root");
        off = engine::GameObject::Create("Off", &root->transform());
        square = off->AddComponent<Square>();
        inner = engine::GameObject::Create("Inner", &off->transform());
        ring = inner->AddComponent<Ring>();
        on = engine::GameObject::Create("On", &root->transform());
        round = on->AddComponent<Round>();
        // Only Off's own flag is cleared. Inner becomes inactive solely through its parent.
        off->SetActive(false);
    }
    engine::GameObject* root = nullptr;
    engine::GameObject* off = nullptr;
    engine::GameObject* inner = nullptr;
    engine::GameObject* on = nullptr;
    Square* square = nullptr;
    Ring* ring = nullptr;
    Round* round = nullptr;
};

TEST_F(TreeLookup, ChildrenAndParentLookupsSkipInactiveObjectsUnlessAsked) {
    // Typed as the interface, so that the comparisons and the braced lists below hold the adjusted
    // addresses.
    IShape* const sq = square;
    IShape* const rg = ring;
    IShape* const rd = round;
    EXPECT_EQ(root->GetComponentInChildren<IShape>(), rd);
    EXPECT_EQ(root->GetComponentInChildren<IShape>(true), sq);
    EXPECT_EQ(root->GetComponentsInChildren<IShape>(), (std::vector<IShape*>{rd}));
    // Depth first: Off's Square, then Inner's Ring beneath it, and only then the Round on the
    // sibling On.
    EXPECT_EQ(root->GetComponentsInChildren<IShape>(true), (std::vector<IShape*>{sq, rg, rd}));
    EXPECT_EQ(root->GetComponentsInChildren<Body>(true).size(), 3u);
    EXPECT_EQ(root->GetComponentInChildren<INamed>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<INamed>(true), static_cast<INamed*>(ring));
    // The starting object gets no exception: Off is inactive, so its own Square is skipped too.
    EXPECT_EQ(off->GetComponentInChildren<IShape>(), nullptr);

    // Root is active but carries no shape, so the walk up ends with null.
    EXPECT_EQ(inner->GetComponentInParent<IShape>(), nullptr);
    EXPECT_EQ(inner->GetComponentInParent<IShape>(true), rg);
    // Inner's Ring is no Square, so the search goes on to the parent.
    EXPECT_EQ(inner->GetComponentInParent<Square>(true), square);
    // Nearest first: the object itself, then its ancestors.
    EXPECT_EQ(inner->GetComponentsInParent<IShape>(true), (std::vector<IShape*>{rg, sq}));
    EXPECT_EQ(on->GetComponentInParent<IShape>(), rd);

    // Switching Off back on brings Inner back as well, so the default lookups now match those that
    // included inactive objects.
    off->SetActive(true);
    EXPECT_EQ(root->GetComponentInChildren<IShape>(), sq);
    EXPECT_EQ(root->GetComponentsInChildren<IShape>(), (std::vector<IShape*>{sq, rg, rd}));
}

// Many classes, so that the tables grow while other threads read them.
template <int N>
class Numbered : public Body, public IShape {
public:
    // The number tells which class was reached, so a mixed-up table entry shows as a wrong value.
    int Sides() const override { return N; }
};

template <int... N>
std::vector<engine::Component*> AddNumbered(engine::GameObject& go,
                                            std::integer_sequence<int, N...>) {
    // A braced list is evaluated left to right, so element n holds the Numbered<n> component.
    return {go.AddComponent<Numbered<N>>()...};
}

TEST_F(TypeLookup, TablesLearntFromSeveralThreadsAtOnceAgree) {
    engine::GameObject* go = engine::GameObject::Create("Numbers");
    const std::vector<engine::Component*> numbered =
        AddNumbered(*go, std::make_integer_sequence<int, 150>{});
    // One list per thread, so the writes need no lock. The array never resizes, which keeps the
    // captured references valid.
    std::array<std::vector<int>, 4> seen;
    std::vector<std::thread> threads;
    for (auto& sides : seen) {
        threads.emplace_back([&numbered, &sides] {
            for (auto it = numbered.rbegin(); it != numbered.rend(); ++it) {
                const IShape* shape = engine::ComponentCast<IShape>(*it);
                // -1 marks a shape that was not found and -2 below marks a false INamed. Neither
                // can be a real N, which runs from 0 to 149.
                sides.push_back(shape ? shape->Sides() : -1);
                if (engine::ComponentCast<INamed>(*it)) sides.back() = -2;
            }
        });
    }
    // The lists may be read only once all threads have finished.
    for (std::thread& t : threads) t.join();
    std::vector<int> expected;
    // The threads walk the components from the back, so the values run from 149 down to 0.
    for (int n = 149; n >= 0; --n) expected.push_back(n);
    for (const auto& sides : seen) EXPECT_EQ(sides, expected);
}

}  // namespace

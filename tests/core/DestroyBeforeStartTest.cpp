#include <gtest/gtest.h>

#include "engine/core/Api.h"

namespace {

class Counter : public engine::Component {
public:
    Counter() = default;
    explicit Counter(int* starts) : starts_(starts) {}
    Counter(const Counter&) = default;
    void Start() override { ++*starts_; }

private:
    int* starts_ = nullptr;
};

// Guards against the start queue sorting a slot left empty by a component destroyed at once,
// before its first start step (it crashed the next frame).
TEST(DestroyBeforeStart, ImmediateDestroyOfAComponentNotYetStartedIsSafe) {
    engine::Engine e;
    int starts = 0;
    auto* go = engine::GameObject::Create("a");
    go->AddComponent<Counter>(&starts);
    auto* doomed = go->AddComponent<Counter>(&starts);
    go->AddComponent<Counter>(&starts);
    engine::DestroyImmediate(doomed);
    e.Frame();
    EXPECT_EQ(starts, 2);
}

}  // namespace

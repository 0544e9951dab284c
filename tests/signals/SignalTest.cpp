/*
 * Checks signals that pass a typed value to registered callbacks, and the registry that hands out
 * signal instances by class. Most tests follow one path: add listeners that record their calls,
 * dispatch a value, then compare the record with the expected order. Dispatch has returned by the
 * time a record is read, so the comparisons also rely on listeners running synchronously.
 * Listeners capture locals by reference, so those locals must outlive the dispatches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/signals/Signal.h"
#include "engine/signals/SignalRegistry.h"

namespace {

// The zero default lets tests that ignore the payload dispatch an empty brace list.
struct CoinsInfo {
    int ammount = 0;
};
struct ItemInfo {
    std::string ItemName;
    int ammount = 0;
};
// Separate classes, because the registry looks instances up by class.
class CoinsSignal : public engine::Signal<CoinsInfo> {};
class ItemSignal : public engine::Signal<ItemInfo> {};

TEST(SignalRegistry, GivesOneInstancePerSignalClass) {
    engine::SignalRegistry registry;
    CoinsSignal& first = registry.Get<CoinsSignal>();
    EXPECT_EQ(&first, &registry.Get<CoinsSignal>());
    // The two signals are unrelated types, so both pointers are cast to the common base before
    // their addresses can be compared.
    EXPECT_NE(static_cast<engine::SignalBase*>(&first),
              static_cast<engine::SignalBase*>(&registry.Get<ItemSignal>()));
    EXPECT_EQ(&engine::SignalRegistry::Shared(), &engine::SignalRegistry::Shared());
}

TEST(Signal, CallsListenersSynchronouslyInRegistrationOrder) {
    CoinsSignal signal;
    std::vector<std::pair<char, int>> calls;
    for (const char listener : {'a', 'b', 'c'}) {
        // The letter is captured by value since the loop variable ends with its iteration, while
        // the record is shared by reference.
        signal.AddListener([&calls, listener](const CoinsInfo& info) {
            calls.emplace_back(listener, info.ammount);
        });
    }

    signal.Dispatch({300});
    const std::vector<std::pair<char, int>> expected = {{'a', 300}, {'b', 300}, {'c', 300}};
    EXPECT_EQ(calls, expected);
}

TEST(Signal, RemovesOneListenerAndKeepsTheOthersInOrder) {
    CoinsSignal signal;
    std::vector<int> calls;
    // Its address serves as the tag for the third listener; the value is not used.
    const int owner = 0;
    signal.AddListener([&](const CoinsInfo&) { calls.push_back(1); });
    const auto second = signal.AddListener([&](const CoinsInfo&) { calls.push_back(2); });
    signal.AddListener([&](const CoinsInfo&) { calls.push_back(3); }, &owner);
    signal.AddListener([&](const CoinsInfo&) { calls.push_back(4); });

    signal.RemoveListener(second);
    signal.RemoveListener(second);  // a second removal is ignored
    signal.RemoveListeners(&owner);
    signal.Dispatch({});
    // Listener 2 went by its id and 3 by its owner, which leaves 1 and 4.
    EXPECT_EQ(calls, (std::vector<int>{1, 4}));
    EXPECT_EQ(signal.ListenerCount(), 2u);
}

// A listener registered while a dispatch runs waits for the next dispatch; one removed while a
// dispatch runs is not called by it (its owner may already be gone).
TEST(Signal, ChangesDuringDispatchFollowTheSnapshotRules) {
    CoinsSignal signal;
    std::vector<int> calls;
    // Declared ahead of the first listener, which captures it by reference and reads the id
    // assigned after that listener is registered.
    engine::Signal<CoinsInfo>::ListenerId third = 0;
    signal.AddListener([&](const CoinsInfo&) {
        calls.push_back(1);
        signal.RemoveListener(third);
        signal.AddListener([&](const CoinsInfo&) { calls.push_back(9); });
    });
    signal.AddListener([&](const CoinsInfo&) { calls.push_back(2); });
    third = signal.AddListener([&](const CoinsInfo&) { calls.push_back(3); });

    signal.Dispatch({});
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    signal.Dispatch({});
    // The 9 comes from the listener added in the first dispatch. This run adds another, which has
    // to wait in turn, so 9 appears once.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 9}));
}

// The result flow clears every subscription before the scene reloads; listeners of the old
// scene must not be reachable afterwards, while the signal instances stay usable.
TEST(SignalRegistry, RemoveAllListenersDropsEverySubscriptionOfEverySignal) {
    engine::SignalRegistry registry;
    int coinCalls = 0;
    int itemCalls = 0;
    registry.Get<CoinsSignal>().AddListener([&](const CoinsInfo&) { ++coinCalls; });
    registry.Get<CoinsSignal>().AddListener([&](const CoinsInfo&) { ++coinCalls; });
    registry.Get<ItemSignal>().AddListener([&](const ItemInfo&) { ++itemCalls; });
    EXPECT_EQ(registry.ListenerCount(), 3u);

    registry.RemoveAllListeners();
    registry.Get<CoinsSignal>().Dispatch({5});
    registry.Get<ItemSignal>().Dispatch({"ball_red", 1});
    EXPECT_EQ(coinCalls, 0);
    EXPECT_EQ(itemCalls, 0);
    EXPECT_EQ(registry.ListenerCount(), 0u);

    // Subscribing again after the clearing shows that the signal still delivers.
    std::string granted;
    registry.Get<ItemSignal>().AddListener([&](const ItemInfo& info) { granted = info.ItemName; });
    registry.Get<ItemSignal>().Dispatch({"ball_red", 1});
    EXPECT_EQ(granted, "ball_red");
}

// Clearing from inside a listener (a handler that restarts the level) stops the dispatch there.
TEST(SignalRegistry, ClearingInsideADispatchSkipsTheRemainingListeners) {
    engine::SignalRegistry registry;
    std::vector<int> calls;
    // This reference is used again after the registry is cleared, so clearing must keep the
    // instance alive.
    auto& signal = registry.Get<CoinsSignal>();
    signal.AddListener([&](const CoinsInfo&) {
        calls.push_back(1);
        registry.RemoveAllListeners();
    });
    signal.AddListener([&](const CoinsInfo&) { calls.push_back(2); });

    signal.Dispatch({});
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

}  // namespace

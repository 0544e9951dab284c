#pragma once

#include <string>

#include "engine/signals/Signal.h"

namespace Velkor {

/// Coins to add to the balance.
struct AddCurrencyInfo {
    int ammount = 0;
};

/// A skin to add to the inventory (`ammount` is carried along and has no effect).
struct GrantItemInfo {
    std::string ItemName;
    int ammount = 0;
};

// The two grant signals; each has one instance, from engine::SignalRegistry::Shared().
class GrantCurrencySignal : public engine::Signal<AddCurrencyInfo> {};
class GrantItemSignal : public engine::Signal<GrantItemInfo> {};

}  // namespace Velkor

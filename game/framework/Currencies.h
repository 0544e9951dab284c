#pragma once

#include "engine/core/Event.h"

namespace Velkor {

/// The player's coin balance, with a notification on every change.
class Currencies {
public:
    int money() const { return _money; }
    /// Stores the balance, then raises OnMoneyChange with it (also when it did not change).
    void SetMoney(int value);

    engine::Event<int> OnMoneyChange;  // never stored

private:
    int _money = 0;
};

}  // namespace Velkor

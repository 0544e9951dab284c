/*
 * Stores first and notifies second, so a handler calling money() reads the new balance.
 */
#include "game/framework/Currencies.h"

namespace Velkor {

void Currencies::SetMoney(int value) {
    _money = value;
    OnMoneyChange.Invoke(value);
}

}  // namespace Velkor

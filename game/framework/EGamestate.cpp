/*
 * Gives a state's enumerator name, or its number when no case matches.
 */
#include "game/framework/EGamestate.h"

namespace Velkor {

std::string ToString(EGamestate state) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a state added without a name.
    switch (state) {
        case EGamestate::Loading: return "Loading";
        case EGamestate::Menu: return "Menu";
        case EGamestate::Game: return "Game";
        case EGamestate::Pause: return "Pause";
        case EGamestate::Drawing: return "Drawing";
        case EGamestate::AddingDetails: return "AddingDetails";
        case EGamestate::Result: return "Result";
        case EGamestate::CurrencyShared: return "CurrencyShared";
        case EGamestate::Shop: return "Shop";
    }
    // Reached by a number cast to the enum, such as 7, which gives "7".
    return std::to_string(static_cast<std::int32_t>(state));
}

}  // namespace Velkor

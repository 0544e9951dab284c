/*
 * Lets a caller identify, open and close a screen without knowing its concrete class.
 */
#pragma once

#include "game/framework/EGamestate.h"

namespace Velkor {

class IUIScreen {
public:
    virtual ~IUIScreen() = default;
    virtual EGamestate Type() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace Velkor

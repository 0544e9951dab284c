/*
 * Lets a caller refresh an element without knowing its concrete class.
 */
#pragma once

namespace Velkor {

class IUIElement {
public:
    virtual ~IUIElement() = default;
    virtual void Refresh() = 0;
};

}  // namespace Velkor

#pragma once

namespace Velkor {

/// Base of every object that start-up may hand to systems (records and configuration assets).
/// Injection matches an object to a slot by dynamic type, so a slot of a base or interface type
/// takes any object that derives from it.
class IInjectable {
public:
    virtual ~IInjectable() = default;
};

}  // namespace Velkor

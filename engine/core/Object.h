#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

/// Shared life record of one object: outlives the object so that references can tell it is gone.
struct ObjectLife {
    Object* object = nullptr;  // null once the object has been destroyed
};

/// Base of everything the scene owns (game objects, transforms, components): a name, an instance
/// id and a life record that references watch. Copying gives a new identity.
class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    /// Unique per object for the life of the process; copies get a new id.
    int GetInstanceID() const { return instanceId_; }
    /// The life record shared with every reference to this object.
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

private:
    std::shared_ptr<ObjectLife> life_;
    int instanceId_;
};

}  // namespace engine

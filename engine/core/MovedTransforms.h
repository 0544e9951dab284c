#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Transform;

/// The transforms moved since the list was last drained, so that a module mirroring transforms
/// visits only those instead of polling every one. A watched transform is listed when its world
/// pose may have changed (its own edit or an ancestor's) or its object changed layer. A transform
/// reports to at most one list; the list must outlive the watch or end it.
class MovedTransforms {
public:
    MovedTransforms() = default;
    ~MovedTransforms();
    MovedTransforms(const MovedTransforms&) = delete;
    MovedTransforms& operator=(const MovedTransforms&) = delete;

    /// `t` reports its moves here from now on. Counted: as many `Unwatch` calls end the watch.
    void Watch(Transform& t);
    /// Ends one watch of `t`; the last one also takes it off the list.
    void Unwatch(Transform& t);
    /// Takes `t` off the list if it is there (its watcher has caught up with it).
    void Unlist(Transform& t);
    /// Calls `visit(Transform&)` once for each transform listed, in the order they first moved,
    /// and empties the list. Moves made by `visit` list their transforms again; `visit` must
    /// destroy no transform.
    template <class F>
    void Drain(F&& visit);

private:
    friend class Transform;
    void Add(Transform& t);
    void Forget(Transform& t);  // `t` is being destroyed

    std::vector<Transform*> moved_;  // null where a transform was taken off
    std::vector<Transform*> draining_;
    std::size_t watched_ = 0;  // transforms reporting here
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class F>
void MovedTransforms::Drain(F&& visit) {
    draining_.clear();
    draining_.swap(moved_);
    for (Transform* t : draining_) {
        if (t) t->movedSlot_ = Transform::kNotMoved;
    }
    for (Transform* t : draining_) {
        if (t) visit(*t);
    }
}

}  // namespace engine

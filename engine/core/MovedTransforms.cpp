/*
 * Records which watched transforms have moved. Watches are counted per transform, and each listed
 * transform stores its slot, so it can be unlisted without a search.
 */
#include "engine/core/MovedTransforms.h"

#include <cassert>

namespace engine {

MovedTransforms::~MovedTransforms() {
    assert(watched_ == 0 && "a transform still reports to a list that is gone");
}

void MovedTransforms::Watch(Transform& t) {
    assert((!t.movedList_ || t.movedList_ == this) && "a transform reports to one list");
    // Later watches only raise the count, and each needs its own Unwatch.
    if (t.watchCount_++ > 0) return;
    t.movedList_ = this;
    ++watched_;
}

void MovedTransforms::Unwatch(Transform& t) {
    assert(t.movedList_ == this && t.watchCount_ > 0);
    if (t.movedList_ != this || --t.watchCount_ > 0) return;
    Forget(t);
}

void MovedTransforms::Unlist(Transform& t) {
    if (t.movedList_ != this || t.movedSlot_ == Transform::kNotMoved) return;
    // The slot is nulled, not erased, so the other transforms' slot numbers stay valid.
    moved_[t.movedSlot_] = nullptr;
    t.movedSlot_ = Transform::kNotMoved;
}

void MovedTransforms::Add(Transform& t) {
    t.movedSlot_ = moved_.size();
    moved_.push_back(&t);
}

void MovedTransforms::Forget(Transform& t) {
    // Must come before movedList_ is cleared, or Unlist would return early and leave the pointer
    // listed.
    Unlist(t);
    t.movedList_ = nullptr;
    t.watchCount_ = 0;
    --watched_;
}

}  // namespace engine

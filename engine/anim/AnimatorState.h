#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Animator;

/// A way out of an animator state. It is taken when every condition holds: each listed trigger
/// is set (and is used up by taking it), each listed bool has its value, and, when asked, the
/// state's clip has played to its end.
struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<std::string> triggers;
    std::vector<std::pair<std::string, bool>> bools;
    bool atClipEnd = false;
    float blendTime = 0.0f;  // reported to whoever blends between the states' looks

    /// Requires the trigger `name`; returns this transition for chaining.
    AnimatorTransition& WhenTrigger(std::string name) {
        triggers.push_back(std::move(name));
        return *this;
    }
    /// Requires the bool `name` to be `value`.
    AnimatorTransition& WhenBool(std::string name, bool value) {
        bools.emplace_back(std::move(name), value);
        return *this;
    }
    /// Requires the state's clip to have reached its end.
    AnimatorTransition& AtClipEnd() {
        atClipEnd = true;
        return *this;
    }
    /// Tells listeners to blend over `seconds` when this transition is taken.
    AnimatorTransition& WithBlend(float seconds) {
        blendTime = seconds;
        return *this;
    }
};

/// One state of an animator: a named clip played at a speed, with an optional callback on entry.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
    std::function<void(Animator&)> onEnter;  // receives the animator, so copies stay correct
};

}  // namespace engine

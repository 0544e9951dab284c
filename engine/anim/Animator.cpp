/*
 * Runs a state machine whose current state is an index into the state list, with -1 meaning none.
 * Each update advances the state's clock, samples its clip and then tests the transitions. A
 * transition, Play and a reset all go through Enter, which switches the state, samples the new
 * clip at its start time and announces the entry. Setting a bool or trigger only stores it; the
 * transitions read it during the update.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Animator::Animator(const Animator& other)
    : Component(other),
      states_(other.states_),
      transitions_(other.transitions_),
      defaultState_(other.defaultState_),
      bools_(other.bools_),
      boolDefaults_(other.boolDefaults_),
      triggers_(other.triggers_),
      current_(other.current_),
      time_(other.time_),
      blendTime_(other.blendTime_),
      realTime_(other.realTime_) {}

AnimatorState& Animator::AddState(std::string name, AnimationClip clip, float speed) {
    states_.push_back({std::move(name), std::move(clip), speed, nullptr});
    // An animator set up on a live object starts in its first state right away.
    if (current_ < 0 && IsActiveAndEnabled()) ResetToDefault();
    return states_.back();
}

AnimatorTransition& Animator::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

// Sets the current value as well as the default; SetBool changes the current value alone, so a
// reset brings the default back.
void Animator::AddBool(std::string name, bool defaultValue) {
    bools_[name] = defaultValue;
    boolDefaults_[std::move(name)] = defaultValue;
}

void Animator::SetTrigger(const std::string& name) {
    if (!IsTriggerSet(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& name, float normalizedTime) {
    const int index = FindState(name);
    if (index < 0) {
        Log::Warning("Animator on " + Name() + " has no state \"" + name + "\"");
        return;
    }
    Enter(index, normalizedTime * states_[static_cast<size_t>(index)].clip.Length());
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return current_ < 0 ? none : states_[static_cast<size_t>(current_)].name;
}

// A clip of length 0 counts as finished at once, so a transition waiting for the clip's end can
// leave such a state on its first update.
float Animator::NormalizedTime() const {
    if (current_ < 0) return 0.0f;
    const float length = states_[static_cast<size_t>(current_)].clip.Length();
    return length > 0.0f ? time_ / length : 1.0f;
}

void Animator::OnEnable() { ResetToDefault(); }

void Animator::Update() {
    if (current_ < 0) return;
    const AnimatorState& state = states_[static_cast<size_t>(current_)];
    const float dt = realTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Not wrapped or clamped here: a looping 2 s clip at time 5 has a normalized time of 2.5.
    time_ += dt * state.speed;
    state.clip.Sample(*this, time_);
    TryTransitions();
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Animator::Enter(int index, float time, float blendTime) {
    // Set before any callback runs, so one that asks for the current state already sees the new
    // one.
    current_ = index;
    time_ = time;
    blendTime_ = blendTime;
    // Copies: the entry callback or a handler may add states and move the list.
    const std::string name = states_[static_cast<size_t>(index)].name;
    const std::function<void(Animator&)> onEnter = states_[static_cast<size_t>(index)].onEnter;
    states_[static_cast<size_t>(index)].clip.Sample(*this, time_);
    if (onEnter) onEnter(*this);
    StateEntered.Invoke(name);
}

void Animator::ResetToDefault() {
    bools_ = boolDefaults_;
    triggers_.clear();
    current_ = -1;
    time_ = 0.0f;
    if (states_.empty()) return;
    // An unknown default name falls back to the first state.
    const int index = defaultState_.empty() ? 0 : FindState(defaultState_);
    Enter(index < 0 ? 0 : index, 0.0f);
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (!t.from.empty() && t.from != CurrentStateName()) return false;
    // From any state, only a trigger may restart the state that is already playing.
    if (t.from.empty() && t.to == CurrentStateName() && t.triggers.empty()) return false;
    for (const std::string& trigger : t.triggers) {
        if (!IsTriggerSet(trigger)) return false;
    }
    for (const auto& [name, value] : t.bools) {
        if (GetBool(name) != value) return false;
    }
    // For a 3 s clip at speed 2 this holds after 1.5 s of stepping; a looping clip keeps it true
    // from its first round on.
    return !t.atClipEnd || NormalizedTime() >= 1.0f;
}

// Transitions from any state are tried first, then the current state's, each in the order
// they were added; at most one is taken per step.
bool Animator::TryTransitions() {
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& t : transitions_) {
            if (t.from.empty() != fromAny || !Holds(t)) continue;
            const int index = FindState(t.to);
            // A transition to an unknown state is passed over with its triggers left set, so a
            // later one can still fire.
            if (index < 0) continue;
            // Triggers are used up before entering, so one that an entry callback sets again stays
            // set for the next update. `t` is not read once Enter has run, as a callback may add
            // transitions and move the list.
            for (const std::string& trigger : t.triggers) ResetTrigger(trigger);
            Enter(index, 0.0f, t.blendTime);
            return true;
        }
    }
    return false;
}

}  // namespace engine

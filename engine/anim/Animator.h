#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

/// A small state machine on a game object: states play clips; transitions fire on triggers,
/// bools and clip ends. It steps after the frame's other updates (a trigger set in an update
/// takes effect in the same frame) on scaled time unless told otherwise. Each time its object
/// is switched on it starts over: bools back to their defaults, triggers cleared, default state.
class Animator : public Component {
public:
    static constexpr int kExecutionOrder = 10000;
    /// The state name of transitions that leave from any state.
    static constexpr const char* kAnyState = "";

    Animator() = default;
    /// Copies the states, parameters and current state; subscriptions to StateEntered stay
    /// with the original.
    Animator(const Animator& other);

    /// Adds a state; the first one added is the default state unless SetDefaultState says
    /// otherwise. Returns the state, valid until the next AddState.
    AnimatorState& AddState(std::string name, AnimationClip clip = AnimationClip(),
                            float speed = 1.0f);
    /// Adds a transition from state `from` (kAnyState: from any state) to state `to`; returns
    /// it for its conditions, valid until the next AddTransition.
    AnimatorTransition& AddTransition(std::string from, std::string to);
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    /// Declares a bool with its default value (undeclared bools read false).
    void AddBool(std::string name, bool defaultValue = false);

    /// Sets a trigger; it stays set until a transition uses it or ResetTrigger clears it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    /// Enters state `name` now, `normalizedTime` (0 to 1) into its clip. Unknown names are
    /// reported as a warning and ignored.
    void Play(const std::string& name, float normalizedTime = 0.0f);

    /// The current state's name; empty before any state was entered.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    /// Seconds spent in the current state (times its speed).
    float StateTime() const { return time_; }
    /// Progress through the current clip: 1 at its end, above 1 for a looping clip that went
    /// round.
    float NormalizedTime() const;
    /// Blend time of the transition that entered the current state (0 after Play or a reset);
    /// what the rig reading this animator blends over.
    float CurrentBlendTime() const { return blendTime_; }
    /// Steps on real time, ignoring the time scale.
    void SetRealTime(bool realTime) { realTime_ = realTime; }

    /// Raised with the state's name whenever a state is entered (Play, a transition, a reset).
    Event<const std::string&> StateEntered;

    void OnEnable() override;
    void Update() override;

private:
    int FindState(std::string_view name) const;
    void Enter(int index, float time, float blendTime = 0.0f);
    void ResetToDefault();
    bool Holds(const AnimatorTransition& t) const;
    bool TryTransitions();

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> boolDefaults_;
    std::vector<std::string> triggers_;
    int current_ = -1;
    float time_ = 0.0f;
    float blendTime_ = 0.0f;
    bool realTime_ = false;
};

}  // namespace engine

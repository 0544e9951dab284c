#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "game/framework/ConfigurationError.h"

namespace Velkor {

/// A state machine that only moves along the transitions it was given. Keys are printed with
/// engine::Format (an enumeration with a ToString next to it prints its value names).
template <class TKey, class TState>
class FSMProcessor {
public:
    /// Registers `state` under `key` with the keys it may change to; a key registered twice
    /// throws a ConfigurationError.
    void AddState(TKey key, TState state, std::vector<TKey> allowedTransitions) {
        if (FindState(key)) throw ConfigurationError::DuplicateKey(Name(key), "the game states");
        states_.emplace_back(key, std::move(state));
        AddTransition(key, std::move(allowedTransitions));
    }

    /// Registers the keys `key` may change to (a key without any entry may change to every
    /// key); a second entry for the same key throws a ConfigurationError.
    void AddTransition(TKey key, std::vector<TKey> allowedTransitions) {
        for (const auto& entry : allowedTransition_) {
            if (entry.first == key) {
                throw ConfigurationError::DuplicateKey(Name(key), "the allowed transitions");
            }
        }
        allowedTransition_.emplace_back(key, std::move(allowedTransitions));
    }

    /// The state of `key`; throws when it was never registered.
    TState GetState(TKey key) const { return Require(key); }
    /// Every state in registration order.
    std::vector<TState> GetAllStates() const {
        std::vector<TState> out;
        for (const auto& entry : states_) out.push_back(entry.second);
        return out;
    }

    /// Sets the first state; does nothing once there is a current state.
    void SetState(TKey key) {
        if (hasState_) return;
        state_ = Require(key);
        currentStateKey_ = key;
        hasState_ = true;
    }

    /// Changes to `key` when the current state allows it; otherwise logs the refusal and stays.
    void ChangeState(TKey key) {
        if (hasState_ && !Allowed(currentStateKey_, key)) {
            engine::Log::ErrorF("Not allowed transition from {0} to {1}!", currentStateKey_, key);
            return;
        }
        state_ = Require(key);
        currentStateKey_ = key;
        hasState_ = true;
    }

    /// ChangeState(key) after `delay` seconds of real time, checked at that moment. The key is
    /// checked now; the change is dropped if this machine is gone by then.
    void ChangeState(TKey key, float delay) {
        Require(key);
        DelayedChange(lifeToken_, this, key, static_cast<int>(std::lround(delay * 1000.0f)));
    }

    /// Every registered state with its key, in registration order.
    const std::vector<std::pair<TKey, TState>>& States() const { return states_; }
    /// The keys each key may change to, in registration order (a key without an entry may
    /// change to every key).
    const std::vector<std::pair<TKey, std::vector<TKey>>>& AllowedTransition() const {
        return allowedTransition_;
    }

    /// The current state (empty before SetState).
    const TState& State() const { return state_; }
    TKey CurrentStateKey() const { return currentStateKey_; }
    bool HasState() const { return hasState_; }

private:
    static std::string Name(const TKey& key) { return engine::Format("{0}", key); }

    const TState* FindState(const TKey& key) const {
        for (const auto& entry : states_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    const TState& Require(const TKey& key) const {
        if (const TState* s = FindState(key)) return *s;
        throw ConfigurationError::MissingKey(Name(key), "the game states");
    }
    bool Allowed(const TKey& from, const TKey& to) const {
        for (const auto& [source, targets] : allowedTransition_) {
            if (source == from)
                return std::find(targets.begin(), targets.end(), to) != targets.end();
        }
        return true;
    }
    static engine::Task DelayedChange(std::weak_ptr<int> alive, FSMProcessor* fsm, TKey key,
                                      int ms) {
        co_await engine::DelayMs(ms);
        if (!alive.expired()) fsm->ChangeState(key);
    }

    TState state_{};
    TKey currentStateKey_{};
    // Kept in registration order, as the states_ are listed in that order.
    std::vector<std::pair<TKey, TState>> states_;
    std::vector<std::pair<TKey, std::vector<TKey>>> allowedTransition_;
    bool hasState_ = false;
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace Velkor

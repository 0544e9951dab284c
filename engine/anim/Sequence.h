#pragma once

#include <functional>

#include "engine/anim/Tween.h"

namespace engine {

/// A tween that plays other tweens on one timeline: appended ones one after another, joined
/// ones together with the last appended. A tween handed to a sequence leaves the manager and
/// is moved only by the sequence (its own real-time setting no longer counts, and KillAll by
/// target no longer finds it); it reads its start value when its turn comes. Kill, Complete,
/// the delay and the callbacks of the Tween handle apply to the whole; loops do not.
class Sequence : public Tween {
public:
    /// An empty sequence on the current engine's tween manager; it runs from this frame on, so
    /// fill it in the same statement or frame.
    static Sequence Create();

    /// Plays `tween` after everything placed so far.
    Sequence& Append(const Tween& tween);
    /// Plays `tween` together with the last appended step.
    Sequence& Join(const Tween& tween);
    /// Plays `tween` `at` seconds after the sequence begins.
    Sequence& Insert(float at, const Tween& tween);
    /// Waits `seconds` before the next appended step.
    Sequence& AppendInterval(float seconds);
    /// Calls `callback` once everything placed so far has played.
    Sequence& AppendCallback(std::function<void()> callback);

private:
    using Tween::Tween;
    void Place(const Tween& tween, double at);
};

}  // namespace engine

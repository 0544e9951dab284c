#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "game/framework/Bootstrap.h"

// What the tests of the real game scene share: its records and the engine's set-up.

/// The record of type T of the scene's current load: each load appends its own, so the last one
/// of a type is it.
template <class T>
std::shared_ptr<T> Record() {
    return Velkor::Bootstrap::CurrentRecord<T>();
}

/// An engine stepping 0.02 s a frame, a physics step each.
inline engine::EngineConfig SceneConfig() {
    engine::EngineConfig config;
    config.frameDelta = 0.02;
    return config;
}

#pragma once

#include "engine/core/Ref.h"
#include "game/framework/GameSystem.h"
#include "game/framework/UIManager.h"

namespace Velkor {

/// A system that owns the one screen of class T. The screen is looked up at the system's start
/// step (a class that overrides Start calls this one first).
template <class T>
class GameSystemWithScreen : public GameSystem {
public:
    void Start() override { screen = UIManager::GetUIScreen<T>(); }

protected:
    engine::Ref<T> screen;
};

}  // namespace Velkor

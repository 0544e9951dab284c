#pragma once

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EGamestate.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

/// A stand-in system of the pipeline demo: it reports its state's entry and exit, stays for a
/// number of frames, then moves on to the next state, or restarts the scene as a won level.
/// One class per state, since a system class may appear only once in a scene.
template <EGamestate S>
class DemoStateSystem : public GameSystem, public IIniting, public IUpdating, public IDisposing {
public:
    void OnInit() override {
        framesInState = 0;
        engine::Log::InfoF("[pipeline-demo] {0} entered at frame {1} (levels won: {2})", S,
                           engine::Time::FrameCount(), player->completedLevelCount);
    }

    void OnUpdate() override {
        if (++framesInState != framesToStay) return;
        if (nextState) {
            Bootstrap::ChangeGameState(*nextState);
            return;
        }
        ++player->completedLevelCount;
        engine::Log::InfoF("[pipeline-demo] level won; restarting the scene at frame {0}",
                           engine::Time::FrameCount());
        Bootstrap::GameRestart(restartSceneIndex);
    }

    void OnDispose() override {
        engine::Log::InfoF("[pipeline-demo] {0} disposed at frame {1}", S,
                           engine::Time::FrameCount());
    }

    int framesToStay = 30;
    std::optional<EGamestate> nextState;  // none: restart the scene
    int restartSceneIndex = 0;

private:
    int framesInState = 0;
};

}  // namespace Velkor

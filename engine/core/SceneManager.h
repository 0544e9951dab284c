#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Event.h"

namespace engine {

class Scene;

/// Builds the one scene from code: a builder per build index. A load requested during a frame
/// takes effect at the end of that frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(int buildIndex, Builder builder);
    bool HasScene(int buildIndex) const { return builders_.count(buildIndex) > 0; }
    /// Requests a load at the end of the current frame (the last request wins).
    void RequestLoad(int buildIndex);
    std::optional<int> PendingLoad() const { return pending_; }
    int ActiveIndex() const { return active_; }
    /// Unloads everything not kept through loads and builds `buildIndex` now.
    void LoadNow(Scene& scene, int buildIndex);
    /// Raised after a scene has been built and its objects woke, with its build index.
    Event<int> sceneLoaded;

    /// Requests a load of the current engine's scene (takes effect at the end of the frame).
    static void LoadScene(int buildIndex);
    static int ActiveSceneIndex();

private:
    friend class Engine;
    void ClearPending() { pending_.reset(); }

    std::map<int, Builder> builders_;
    std::optional<int> pending_;
    int active_ = -1;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineModule.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

struct EngineConfig {
    double frameDelta = 1.0 / 60.0;  // simulated frame length
    std::uint64_t seed = 0;
    std::filesystem::path dataFolder;  // empty: preferences kept in memory only
    // Calendar start in seconds since 1970 (UTC): the calendar then runs on the unscaled clock,
    // as a recorded run and its replay need. Unset: the calendar is the system's.
    std::optional<std::int64_t> startTime;
};

/// The running engine: one scene, its clocks, routines, queue, preferences, random source and
/// modules. Exactly one is current at a time; the game's static helpers (Time, Random, Prefs,
/// SceneManager::LoadScene, GameObject::Create) reach it through Current().
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current engine; it is an error to call this when none exists.
    static Engine& Current();
    static bool HasCurrent();

    /// One frame of the simulated length.
    void Frame();
    /// One frame that lasted `unscaledDelta` real seconds.
    void Frame(double unscaledDelta);
    void RunFrames(int count);
    /// Builds scene `buildIndex` now (used at start-up, before the first frame).
    void LoadSceneNow(int buildIndex);

    Scene& GetScene() { return *scene_; }
    Clock& GetClock() { return clock_; }
    RoutineScheduler& Routines() { return routines_; }
    MainThreadQueue& Queue() { return queue_; }
    PrefsStore& GetPrefs() { return prefs_; }
    RandomSource& GetRandom() { return random_; }
    SceneManager& Scenes() { return scenes_; }
    ResourceStore& GetResources() { return resources_; }
    const EngineConfig& Config() const { return config_; }

    /// The module of type T, created on first use.
    template <class T>
    T& Module() {
        auto it = modules_.find(std::type_index(typeid(T)));
        if (it != modules_.end()) return static_cast<T&>(*it->second);
        auto created = std::make_unique<T>();
        T& ref = *created;
        AddModule(std::type_index(typeid(T)), std::move(created));
        return ref;
    }
    template <class T>
    T* FindModule() {
        auto it = modules_.find(std::type_index(typeid(T)));
        return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    /// Installs a module built by the caller (one per type).
    template <class T>
    T& InstallModule(std::unique_ptr<T> module) {
        T& ref = *module;
        AddModule(std::type_index(typeid(T)), std::move(module));
        return ref;
    }

private:
    void AddModule(std::type_index type, std::unique_ptr<EngineModule> module);
    void RunFixedSteps();
    void EndOfFrame();

    EngineConfig config_;
    Engine* previous_;
    Clock clock_;
    MainThreadQueue queue_;
    RoutineScheduler routines_;
    PrefsStore prefs_;
    RandomSource random_;
    SceneManager scenes_;
    ResourceStore resources_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;
    std::vector<EngineModule*> moduleOrder_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace engine

/*
 * Keeps one builder per build index and swaps scenes by running it. RequestLoad only records an
 * index after checking that a builder exists; LoadNow does the work, emptying the scene of all but
 * its survivors before the builder fills it and telling listeners last.
 */
#include "engine/core/SceneManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneManager::Register(int buildIndex, Builder builder) {
    builders_[buildIndex] = std::move(builder);
}

void SceneManager::RequestLoad(int buildIndex) {
    if (!HasScene(buildIndex)) {
        throw std::out_of_range("no scene is registered under build index " +
                                std::to_string(buildIndex));
    }
    pending_ = buildIndex;
}

void SceneManager::LoadNow(Scene& scene, int buildIndex) {
    auto it = builders_.find(buildIndex);
    if (it == builders_.end()) {
        throw std::out_of_range("no scene is registered under build index " +
                                std::to_string(buildIndex));
    }
    // Cleared before the builder runs, so a load requested by the builder or a sceneLoaded
    // listener stays pending.
    pending_.reset();
    scene.UnloadAllButSurvivors();
    active_ = buildIndex;
    scene.BeginBuild();
    it->second(scene);
    scene.EndBuild();
    sceneLoaded.Invoke(buildIndex);
}

void SceneManager::LoadScene(int buildIndex) { Engine::Current().Scenes().RequestLoad(buildIndex); }

int SceneManager::ActiveSceneIndex() { return Engine::Current().Scenes().ActiveIndex(); }

}  // namespace engine

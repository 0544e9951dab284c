/*
 * Runs the game one frame at a time, calling the clock, scene, routines and modules in a fixed
 * order. A new engine becomes the current one and remembers its predecessor, so engines nest like
 * a stack and must be destroyed in reverse order of creation. Modules are owned by a map keyed by
 * type and called through a second list sorted by Order.
 */
#include "engine/core/Engine.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      previous_(g_current),
      routines_(clock_),
      prefs_(config_.dataFolder),
      random_(config_.seed),
      scene_(std::make_unique<Scene>(routines_)) {
    g_current = this;
}

Engine::~Engine() {
    // Destroy steps run during the teardown below, and any that call Current must reach this
    // engine.
    g_current = this;
    for (EngineModule* m : moduleOrder_) m->BeforeSceneUnload();
    scene_.reset();  // destroy steps of every object run while the modules still exist
    resources_ = {};
    moduleOrder_.clear();
    modules_.clear();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) {
        std::fprintf(stderr, "fatal: no engine is running\n");
        std::abort();
    }
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::AddModule(std::type_index type, std::unique_ptr<EngineModule> module) {
    assert(!modules_.count(type) && "module installed twice");
    EngineModule* raw = module.get();
    modules_[type] = std::move(module);
    moduleOrder_.push_back(raw);
    // Stable, so modules of equal Order keep the order in which they were added.
    std::stable_sort(moduleOrder_.begin(), moduleOrder_.end(),
                     [](EngineModule* a, EngineModule* b) { return a->Order() < b->Order(); });
}

void Engine::Frame() { Frame(config_.frameDelta); }

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void Engine::LoadSceneNow(int buildIndex) {
    for (EngineModule* m : moduleOrder_) m->BeforeSceneUnload();
    scenes_.LoadNow(*scene_, buildIndex);
}

// The order of one frame: input, start steps, physics steps (updates, simulation, contact events,
// physics-step waits), start steps of anything woken meanwhile, frame updates, routine waits,
// the main-thread queue, late updates, rendering, deferred destruction, a requested scene load.
void Engine::Frame(double unscaledDelta) {
    clock_.BeginFrame(unscaledDelta);
    // An AddModule call made inside this loop can reallocate the vector, which would invalidate
    // iterators but not an index.
    for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->BeginFrame();
    scene_->RunPendingStarts();
    RunFixedSteps();
    scene_->RunPendingStarts();
    scene_->RunUpdate();
    routines_.ResumeFrameWaits();
    routines_.ResumeDelays();
    queue_.RunPending();
    scene_->RunLateUpdate();
    for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->EndFrame();
    EndOfFrame();
}

void Engine::RunFixedSteps() {
    // With a step of 0.02 s, a first frame of 0.05 s runs two steps and leaves 0.01 s for the next
    // frame.
    while (clock_.NextFixedStep()) {
        scene_->RunPendingStarts();
        scene_->RunFixedUpdate();
        for (size_t i = 0; i < moduleOrder_.size(); ++i) {
            moduleOrder_[i]->FixedStep(clock_.FixedDeltaTime());
        }
        routines_.ResumeFixedStepWaits();
    }
    // Until this call the clock's Time and DeltaTime report physics values, so the frame updates
    // that follow depend on it.
    clock_.EndFixedSteps();
}

void Engine::EndOfFrame() {
    scene_->ProcessDestroyQueue();
    if (auto index = scenes_.PendingLoad()) {
        // Cleared before loading, so that a load requested while LoadSceneNow runs is not wiped by
        // this line.
        scenes_.ClearPending();
        LoadSceneNow(*index);
    }
}

}  // namespace engine

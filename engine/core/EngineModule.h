#pragma once

namespace engine {

class Engine;

/// A service plugged into the frame loop (physics, input, rendering). Modules run in ascending
/// Order() at each hook.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual int Order() const { return 0; }
    /// Start of a frame, before any step (input is read here).
    virtual void BeginFrame() {}
    /// After the physics-step updates of one physics step: simulate, then deliver contacts.
    virtual void FixedStep(double /*dt*/) {}
    /// After the frame's late updates (rendering happens here).
    virtual void EndFrame() {}
    /// Right before a scene is unloaded.
    virtual void BeforeSceneUnload() {}
};

}  // namespace engine

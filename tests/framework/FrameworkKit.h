#pragma once

// Small scenes and probe systems shared by the framework tests.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "engine/ui/Image.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/GameStateInstaller.h"
#include "game/framework/GameStateSetuper.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IFixedUpdating.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"
#include "game/framework/InjectionsInstaller.h"
#include "game/framework/PlayerDataInstaller.h"
#include "game/framework/PoolInstaller.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIScreen.h"

namespace kit {

using Velkor::EGamestate;

/// Every life-cycle call of every probe, in order: "A1.Init@3" (name, step, frame).
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

/// The trace without frame numbers, optionally only the entries of one step ("Init").
inline std::vector<std::string> Steps(const std::string& only = "") {
    std::vector<std::string> out;
    for (const std::string& t : Trace()) {
        std::string s = t.substr(0, t.find('@'));
        if (only.empty() || s.substr(s.find('.') + 1) == only) out.push_back(s);
    }
    return out;
}

/// A system implementing all four life-cycle interfaces that writes each call to Trace(). Each
/// N is its own class, as a scene holds each system class only once.
template <int N>
class Probe : public Velkor::GameSystem,
              public Velkor::IIniting,
              public Velkor::IUpdating,
              public Velkor::IFixedUpdating,
              public Velkor::IDisposing {
public:
    void OnInit() override {
        Note("Init");
        ++inits;
        if (onInit) onInit();
    }
    void OnUpdate() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnFixedUpdate() override { Note("Fixed"); }
    void OnDispose() override { Note("Dispose"); }

    const std::shared_ptr<Velkor::PlayerData>& Player() const { return player; }
    const std::shared_ptr<Velkor::GameConfig>& Config() const { return config; }
    const std::shared_ptr<Velkor::GameData>& Game() const { return game; }

    std::string name = "P" + std::to_string(N);
    int inits = 0;
    std::function<void()> onInit;
    std::function<void()> onUpdate;

private:
    void Note(const char* step) {
        Trace().push_back(name + "." + step + "@" + std::to_string(engine::Time::FrameCount()));
    }
};

template <int N>
Probe<N>* AddProbe(engine::Transform& parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    auto* probe = go->AddComponent<Probe<N>>();
    probe->name = name;
    return probe;
}

/// A game state's setup object; its systems go on its children.
inline Velkor::GameStateSetuper& AddSetuper(EGamestate type, std::vector<EGamestate> allowed,
                                            bool restarting = false) {
    engine::GameObject* go = engine::GameObject::Create(Velkor::ToString(type) + "State");
    auto* s = go->AddComponent<Velkor::GameStateSetuper>();
    s->type = type;
    s->allowedTransitions = std::move(allowed);
    s->isRestarting = restarting;
    return *s;
}

/// A screen for `type` with a content object, switched off.
inline Velkor::UIScreen& AddScreen(EGamestate type, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(Velkor::ToString(type) + "Screen", parent);
    engine::GameObject* content = engine::GameObject::Create("Content", &go->transform());
    content->SetActive(false);
    auto* screen = go->AddComponent<Velkor::UIScreen>();
    screen->type = type;
    screen->screen = content;
    return *screen;
}

/// Bootstrap and every installer; the states are found in the scene.
struct StartUp {
    Velkor::Bootstrap* bootstrap = nullptr;
    Velkor::GameStateInstaller* states = nullptr;
    Velkor::InjectionsInstaller* injections = nullptr;
    Velkor::PlayerDataInstaller* player = nullptr;
};

inline StartUp AddStartUp(std::vector<EGamestate> order) {
    StartUp s;
    // Created before the installers, yet it must start after them.
    s.bootstrap = engine::GameObject::Create("Bootstrap")->AddComponent<Velkor::Bootstrap>();
    s.bootstrap->config = std::make_shared<Velkor::GameConfig>();
    engine::GameObject* installers = engine::GameObject::Create("Installers");
    s.states = installers->AddComponent<Velkor::GameStateInstaller>();
    s.states->useArray = true;
    s.states->getFromScene = true;
    s.states->gameStatesOrder = std::move(order);
    s.injections = installers->AddComponent<Velkor::InjectionsInstaller>();
    s.player = installers->AddComponent<Velkor::PlayerDataInstaller>();
    installers->AddComponent<Velkor::PoolInstaller>();
    return s;
}

/// Registers `build` as scene 0 and loads it; the start steps run in the first frame.
inline void LoadScene(engine::Engine& e, std::function<void()> build) {
    Trace().clear();
    e.Scenes().Register(0, [build](engine::Scene&) { build(); });
    e.LoadSceneNow(0);
}

}  // namespace kit

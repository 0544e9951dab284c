#pragma once

// A small battle for the flight tests: machines whose balls and pilot are made in code, the
// steering channels sized as the match start sizes them, and systems given the level record.

#include <map>
#include <memory>

#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/GameUIScreen.h"
#include "game/framework/UIManager.h"
#include "game/machine/CharacterComponent.h"
#include "tests/assembly/AssemblyFixture.h"

class FlightTest : public AssemblyTest {
protected:
    static constexpr float kDt = 0.02f;  // one frame

    FlightTest() {
        engine::Screen::SetSize(1000, 1000);
        engine.Module<engine::ui::UiSystem>().SetScreenSize(1000, 1000);
        BattleScreen();
        engine.Module<engine::InputModule>().SetSource(script);
        hub->OnStartVerticalFly.Add([this](int p) {
            ++starts[p];
            climbing[p] = true;
        });
        hub->OnEndVerticalFly.Add([this](int p) {
            ++ends[p];
            climbing[p] = false;
        });
    }

    /// Machine `index` with a pilot at `pilotAt` and one ball reached from both propellers at
    /// `pilotAt` + (1, 0); machines 1.. are the level's enemies in slot order, facing back.
    Velkor::PlaneComponent& Machine(int index, glm::vec3 pilotAt = {0, 0, 0}) {
        Velkor::PlaneComponent& plane = Plane(index);
        engine::GameObject* pilot = engine::GameObject::Create("Pilot", &plane.transform());
        pilot->transform().SetPosition(pilotAt);
        if (index > 0) pilot->transform().SetEulerAngles({0, 180, 0});
        plane.characterComponent = pilot->AddComponent<Velkor::CharacterComponent>();
        plane.characterComponent->planeIndex = index;
        Reached(*Ball(plane, pilotAt + glm::vec3(1, 0, 0)), true, true);
        if (index == 0) {
            level->playerPlane = &plane;
        } else {
            level->enemiesPlanes().emplace_back(&plane);
        }
        const auto count = static_cast<size_t>(index) + 1;
        if (hub->normalVerticalSpeed.size() < count) {
            hub->normalVerticalSpeed.resize(count, 0.0f);
            hub->normalHorisontalSpeed.resize(count, 0.0f);
        }
        return plane;
    }

    /// The battle screen: a 100 x 100 marker in its middle with an arrow on it, and the UI
    /// manager that hands it to the systems at their start step.
    void BattleScreen() {
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
        engine::ui::RectTransform* root =
            engine::ui::CreateUiObject("GameScreen", &canvas->transform());
        root->SetAnchors({0, 0}, {1, 1});
        root->SetSizeDelta({0, 0});
        screen = root->gameObject()->AddComponent<Velkor::GameUIScreen>();
        screen->type = Velkor::EGamestate::Game;
        screen->screen = root->gameObject();
        engine::ui::RectTransform* marker =
            engine::ui::CreateUiObject("Marker", &root->transform());
        marker->SetSizeDelta({100, 100});
        screen->SetTargetingImage(marker->gameObject()->AddComponent<engine::ui::Image>());
        engine::ui::RectTransform* arrow =
            engine::ui::CreateUiObject("Arrow", &marker->transform());
        screen->SetRotatingPartTargetingImage(
            arrow->gameObject()->AddComponent<engine::ui::Image>());
        engine::GameObject::Create("UIManager")->AddComponent<Velkor::UIManager>();
    }

    static Velkor::BallComponent& Reached(Velkor::BallComponent& ball, bool vertical,
                                          bool horizontal) {
        ball.structureOfBall()->wasCheckedVertical = vertical;
        ball.structureOfBall()->wasCheckedHorisontal = horizontal;
        return ball;
    }

    /// Runs `frames` frames, calling `update` after each as the state would.
    template <class Update>
    void Frames(int frames, Update&& update) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame();
            update();
        }
    }

    float Vertical(int p) const { return hub->normalVerticalSpeed[static_cast<size_t>(p)]; }
    float Horizontal(int p) const { return hub->normalHorisontalSpeed[static_cast<size_t>(p)]; }

    std::shared_ptr<engine::ScriptedInputSource> script =
        std::make_shared<engine::ScriptedInputSource>();
    std::map<int, int> starts, ends;
    std::map<int, bool> climbing;            // the last fly event was a start
    Velkor::GameUIScreen* screen = nullptr;  // fly events raised, per plane index
};

#pragma once

// The hull tests' small level with what the details need on top: a main camera looking at the
// plane z = 0, the player record, and machines registered as the player's or an enemy's.

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/framework/PlayerData.h"
#include "tests/assembly/AssemblyFixture.h"

class DetailsTest : public AssemblyTest {
protected:
    static constexpr float kBallSize = 0.5f;

    DetailsTest() { camera = CreateCamera(); }

    /// An orthographic main camera at z = -10 looking along +z, 10 units high, on a 540x960
    /// screen.
    static engine::Camera* CreateCamera() {
        engine::Screen::SetSize(540, 960);
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition(glm::vec3(0.0f, 0.0f, -10.0f));
        auto* main = eye->AddComponent<engine::Camera>();
        main->orthographic = true;
        main->orthographicSize = 5.0f;
        return main;
    }

    /// A system of class T on its own object, given the level and player records.
    template <class T>
    T* AddSystem(const std::string& name = "System") {
        T* system = AssemblyTest::AddSystem<T>(name);
        system->CollectSlots().Offer(player);
        return system;
    }

    /// Machine `index`: the player's (0) is the hub's and the level's player machine.
    Velkor::PlaneComponent& Machine(int index) {
        Velkor::PlaneComponent& plane = Plane(index);
        if (index == 0) {
            hub->playerPlaneTransform = &plane.transform();
            level->playerPlane = &plane;
        }
        return plane;
    }

    /// The pointer's pixel position over a world point.
    glm::vec2 ScreenOf(glm::vec3 world) const {
        return glm::vec2(camera->WorldToScreenPoint(world));
    }

    engine::LogCapture log;
    engine::Camera* camera = nullptr;
    std::shared_ptr<Velkor::PlayerData> player = std::make_shared<Velkor::PlayerData>();
};

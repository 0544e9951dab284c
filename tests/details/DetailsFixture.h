#pragma once

// The hull tests' small level with what the details need on top: a main camera looking at the
// plane z = 0, the player record, and machines registered as the player's or an enemy's.

#include <memory>
#include <string>

#include "game/framework/PlayerData.h"
#include "tests/assembly/AssemblyFixture.h"
#include "tests/details/DetailsCamera.h"

class DetailsTest : public AssemblyTest {
protected:
    static constexpr float kBallSize = 0.5f;

    DetailsTest() { camera = DetailsCamera::Create(); }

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
    glm::vec2 ScreenOf(glm::vec3 world) const { return DetailsCamera::ScreenOf(*camera, world); }

    engine::LogCapture log;
    engine::Camera* camera = nullptr;
    std::shared_ptr<Velkor::PlayerData> player = std::make_shared<Velkor::PlayerData>();
};

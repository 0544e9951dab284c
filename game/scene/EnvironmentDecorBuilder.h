#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/scene/MatchStartData.h"

namespace Velkor {

/// Builds the decor of a look from its entries: each kind is one builder in a table, so a new
/// kind is a new row there and a name the looks' file can use.
///
/// Kinds: "clouds" (puffs drifting across), "hills" (domes on the far ground, still), "stars"
/// (points of light that twinkle in and out), "disc" (a moon or a sun with a soft halo),
/// "drift" (flakes or sand carried along `velocity` around the camera), "waves" (crests that
/// swell up and down).
class EnvironmentDecorBuilder {
public:
    /// Where the decor of a look stands: the fight's ground, the object the sky's decor hangs
    /// under, and the ground's object, under which what stands on the ground hangs so that it
    /// shows with the ground (from the fight on), never floating over the drawing screen.
    struct Place {
        glm::vec3 groundCentre{0.0f};
        float groundTop = 0.0f;
        engine::Transform* parent = nullptr;
        engine::Transform* ground = nullptr;
    };

    /// The kinds' names, in the table's order.
    static std::span<const std::string_view> Kinds();
    /// Builds `decor`, of a kind named by Kinds(), under `place.parent`; the same `seed` lays
    /// the same pieces in the same places. Gives the pieces, for the look to show and hide.
    static std::vector<engine::Ref<engine::GameObject>> Build(const MatchStartData::Decor& decor,
                                                              const Place& place,
                                                              std::uint64_t seed);
};

}  // namespace Velkor

#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Camera;
}

namespace Velkor {

class PlaneComponent;

/// How large the fight's camera shows the two main machines, frame by frame: each machine's
/// drawn parts (its balls, their details and its pilot) are projected through the camera, and
/// the meter keeps the mean share of the frame's height they cover and how often a machine's
/// pilot was outside the frame. It reads the scene and changes nothing.
class CameraFramingMeter {
public:
    /// One machine in one frame.
    struct InFrame {
        float heightShare = 0.0f;    // of the frame's height, only what lies inside the frame
        bool pilotOnScreen = false;  // the pilot's centre is inside the frame, in front
        bool whole = false;          // all of the machine is inside the frame
    };
    /// The figures over every frame sampled so far.
    struct Figures {
        std::uint64_t frames = 0;
        double playerHeight = 0.0;     // mean height share of the player's machine
        double enemyHeight = 0.0;      // and of the main enemy's
        double playerOffScreen = 0.0;  // share of frames with the player's pilot outside
        double enemyOffScreen = 0.0;
        double playerCut = 0.0;  // share of frames with part of the player's machine outside
    };

    /// Where `plane` shows through `camera` now; a machine without a pilot or parts shows
    /// nothing.
    static InFrame Measure(const engine::Camera& camera, const PlaneComponent& plane);
    /// Adds one frame; a missing machine counts as not shown.
    void Sample(const engine::Camera& camera, const PlaneComponent* player,
                const PlaneComponent* enemy);
    Figures Result() const;
    /// One line of the run's log: "framing level N  frames F  player height P %  enemy height
    /// E %  player off-screen O %  enemy off-screen Q %  player cut C %".
    static std::string Line(int level, const Figures& figures);

private:
    std::uint64_t frames_ = 0;
    double playerHeight_ = 0.0;  // sums over the frames
    double enemyHeight_ = 0.0;
    std::uint64_t playerOff_ = 0;
    std::uint64_t enemyOff_ = 0;
    std::uint64_t playerCut_ = 0;
};

}  // namespace Velkor

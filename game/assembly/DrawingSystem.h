#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IDisposing.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"

namespace Velkor {

class BallsPoolSystem;

/// Turns a finger stroke on the drawing surface into evenly spaced points, puts a ball of the hull
/// on every sixth one after the release, and keeps the ink account of the level.
class DrawingSystem : public GameSystem, public IIniting, public IUpdating, public IDisposing {
public:
    /// One ball is placed on every this many resampled points; also the ink of one ball.
    static constexpr int kPointsPerBall = 6;
    /// Wait between two balls of a stroke.
    static constexpr float kBallInterval = 0.01f;

    void OnInit() override;
    void OnUpdate() override;
    void OnDispose() override;
    void OnDestroy() override;

    /// Hides the drawing surface (the battle starts).
    void SwitchOffPlane();

    /// The stroke with every segment longer than `step` cut into whole steps: the first point,
    /// then per segment its cut points (the last is its end) and its end once more.
    static std::vector<glm::vec3> Resample(const std::vector<glm::vec3>& stroke, float step);
    bool IsDrawingSusppended() const { return isDrawingSusppended; }
    int InkCount() const { return inkCount; }

    // Scene set-up.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Transform> planeToSpawn;
    engine::Ref<engine::TrailRenderer> line;
    engine::Ref<BallsPoolSystem> ballsPool;  // found among the systems when not set

private:
    /// Where the primary pointer's ray meets the drawing surface; none once it is gone.
    std::optional<glm::vec3> SurfaceHit() const;
    /// The stroke goes on to the surface point `hit`.
    void DrawAt(const glm::vec3& hit);
    void FinishStroke();
    std::vector<glm::vec3> CreatBallsPositions();
    void SpawnBalls();
    engine::Routine SpawningBalls(std::vector<glm::vec3> ballPositions);
    void RestartLine();
    BallsPoolSystem* Pool();
    /// Whether a widget that takes the pointer lies under the primary pointer.
    bool PointerOnScreenWidget() const;

    bool isDrawingSusppended = false;
    int inkCount = 0;
    bool canDraw = true;
    bool pressedOnSurface = false;  // the held pointer went down where no widget lies
};

}  // namespace Velkor

#include "game/assembly/DrawingSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEventSystem.h"
#include "game/assembly/BallsPoolSystem.h"
#include "game/assembly/SurfaceProbe.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/EventManager.h"

namespace Velkor {

void DrawingSystem::OnInit() {
    RestartLine();
    // Subscribe before the invoke below: that call passes the present status through the same
    // handler, so canDraw is right from the start.
    game->Drawing.OnDrawingStatusChange.Add([this](bool value) { canDraw = value; }, this);
    game->Drawing.OnDrawingStatusChange.Invoke(game->Drawing.CanDraw());
}

void DrawingSystem::OnDispose() {
    if (game) game->Drawing.OnDrawingStatusChange.RemoveOwner(this);
}

void DrawingSystem::OnDestroy() { OnDispose(); }

void DrawingSystem::SwitchOffPlane() {
    if (planeToSpawn) planeToSpawn->gameObject()->SetActive(false);
}

BallsPoolSystem* DrawingSystem::Pool() {
    if (!ballsPool) ballsPool = Bootstrap::TryGetSystem<BallsPoolSystem>();
    return ballsPool.get();
}

void DrawingSystem::OnUpdate() {
    if (isDrawingSusppended || !line) return;
    if (engine::Input::GetMouseButtonDown(0)) pressedOnSurface = !PointerOnScreenWidget();
    const bool released = engine::Input::GetMouseButtonUp(0);
    if (!canDraw) {
        // A stroke dragged onto a freezing element and let go there still ends, so that the
        // next stroke does not join it.
        if (released && line->PositionCount() > 0) FinishStroke();
    } else {
        // Only a press on the surface draws, and only where no widget of the screen lies over
        // it: a press on the detail menu that misses a slot, then slides onto the surface, draws
        // nothing.
        // The surface is probed before the widgets: once it has flown away (the fight) a held
        // finger costs no walk over the screen's widgets.
        if (engine::Input::GetMouseButton(0) && pressedOnSurface) {
            if (const auto hit = SurfaceHit(); hit && !PointerOnScreenWidget()) DrawAt(*hit);
        }
        if (released) FinishStroke();
    }
    if (released) pressedOnSurface = false;
}

bool DrawingSystem::PointerOnScreenWidget() const {
    auto* events = engine::Engine::Current().FindModule<engine::ui::UiEventSystem>();
    return events && events->Raycast(engine::Input::MousePosition()) != nullptr;
}

std::optional<glm::vec3> DrawingSystem::SurfaceHit() const {
    if (!mainCamera) return std::nullopt;
    const engine::Ray ray = mainCamera->ScreenPointToRay(engine::Input::MousePosition());
    return SurfaceProbe::Hit(ray.origin, ray.direction, planeToSpawn.get());
}

void DrawingSystem::DrawAt(const glm::vec3& hit) {
    line->transform().SetPosition({hit.x, hit.y, 0.0f});
    line->emitting = true;
    line->SetEnabled(true);
    if (line->PositionCount() > 1) EventManager::Instance()->DrawLine();
    const int ink = static_cast<int>(CreatBallsPositions().size()) / kPointsPerBall;
    if (ink != inkCount) {
        inkCount = ink;
        game->inkWillPaint = inkCount + game->sawedInk;
        EventManager::Instance()->SpawnInk();
    }
}

void DrawingSystem::FinishStroke() {
    // Must precede SpawnBalls: a tap goes straight to RestartLine, which resets this flag, and
    // setting it afterwards would block drawing for good.
    isDrawingSusppended = true;
    SpawnBalls();
    const int ink = static_cast<int>(CreatBallsPositions().size()) / kPointsPerBall;
    game->sawedInk += ink;
    // The stroke is now part of sawedInk, so its preview goes back to 0 and is not counted twice.
    inkCount = 0;
    game->inkWillPaint = game->sawedInk;
    if (ink != 0) EventManager::Instance()->SpawnInk();
}

std::vector<glm::vec3> DrawingSystem::Resample(const std::vector<glm::vec3>& stroke, float step) {
    std::vector<glm::vec3> out;
    if (stroke.empty()) return out;
    out.push_back(stroke.front());
    for (size_t i = 0; i + 1 < stroke.size(); ++i) {
        const glm::vec3 a = stroke[i];
        const glm::vec3 b = stroke[i + 1];
        const float d = glm::distance(a, b);
        if (d > step) {
            // Rounding down stretches the pieces to fill the segment: length 0.25 with step 0.1
            // gives k = 2, points at 0.125 and 0.25.
            const int k = static_cast<int>(d / step);
            for (int j = 1; j <= k; ++j) {
                const float t =
                    std::clamp(static_cast<float>(j) / static_cast<float>(k), 0.0f, 1.0f);
                out.push_back(a + (b - a) * t);
            }
        }
        out.push_back(b);  // a subdivided segment ends on b twice
    }
    return out;
}

std::vector<glm::vec3> DrawingSystem::CreatBallsPositions() {
    const BallsPoolSystem* pool = Pool();
    const engine::GameObject* prefab = pool ? pool->Prefab() : nullptr;
    const float size = prefab ? prefab->transform().LocalScale().x : 1.0f;
    // The step is a tenth of the ball's x scale, or 0.1 without a prefab.
    return Resample(line->GetPositions(), 0.1f * size);
}

void DrawingSystem::SpawnBalls() {
    if (line->PositionCount() > 1) {
        StartCoroutine(SpawningBalls(CreatBallsPositions()));
    } else {
        RestartLine();  // a tap places nothing
    }
}

// The points are taken by value so that the coroutine owns them across its waits.
engine::Routine DrawingSystem::SpawningBalls(std::vector<glm::vec3> ballPositions) {
    // Starts at the first point: 13 points try indices 0, 6 and 12.
    for (size_t i = 0; i < ballPositions.size(); i += kPointsPerBall) {
        engine::GameObject* ball = Pool() ? Pool()->GetBall() : nullptr;
        if (!ball) continue;  // the pool ran out: the rest of the stroke is passed over
        ball->transform().SetPosition({ballPositions[i].x, ballPositions[i].y, 0.0f});
        co_await engine::WaitForSeconds(kBallInterval);
    }
    RestartLine();
    // Once the last ball's body is in place, the zones are tested again: a single stroke that
    // reaches every check point connects them without waiting for another stroke.
    co_await engine::WaitForFixedUpdate();
    EventManager::Instance()->DrawLine();
}

void DrawingSystem::RestartLine() {
    if (!line) return;
    line->SetEnabled(false);
    isDrawingSusppended = false;
    line->emitting = false;
    line->Clear();
}

}  // namespace Velkor

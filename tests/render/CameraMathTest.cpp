#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace {

struct CameraCase {
    const char* name;
    bool orthographic;
    glm::vec3 position;
    glm::vec3 euler;
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

// World-to-screen and back, and screen point to ray, for both projections and a turned camera.
TEST(CameraMath, RoundTripsThroughTheScreen) {
    const CameraCase cases[] = {
        {"perspective", false, {0, 0, -10}, {0, 0, 0}},
        {"orthographic", true, {0, 0, -10}, {0, 0, 0}},
        {"perspective turned", false, {3, 2, -12}, {10, -15, 5}},
        {"orthographic turned", true, {-1, 4, -8}, {20, 30, 0}},
    };
    const glm::vec3 points[] = {{0, 0, 0}, {2.5f, -1.0f, 0.0f}, {-3.0f, 2.0f, 4.0f}};
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine e;
        auto* go = engine::GameObject::Create("cam");
        go->transform().SetPosition(c.position);
        go->transform().SetEulerAngles(c.euler);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographic = c.orthographic;
        cam->targetTexture = std::make_shared<engine::RenderTexture>(540, 960);
        for (const glm::vec3& p : points) {
            const glm::vec3 s = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f);
            const engine::Ray ray = cam->ScreenPointToRay({s.x, s.y});
            // The ray passes through the point: its closest approach is the point itself.
            const float along = glm::dot(p - ray.origin, ray.direction);
            EXPECT_GT(along, 0.0f);
            ExpectNear(ray.GetPoint(along), p, 1e-3f);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        }
    }
}

TEST(CameraMath, ScreenAxesFollowTheGameConventions) {
    engine::Engine e;
    auto* go = engine::GameObject::Create("cam");
    go->transform().SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->targetTexture = std::make_shared<engine::RenderTexture>(200, 100);
    const glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 100.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 50.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);                        // distance in front of the camera
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, centre.x);  // +x to the right
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, centre.y);  // +y upwards
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -20}).z, 0.0f);    // behind the camera
    // Vertical field of view: the top edge of the screen at distance 10 is 10 * tan(30 deg) up.
    const glm::vec3 top = cam->ScreenToWorldPoint({100, 100, 10});
    EXPECT_NEAR(top.y, 10.0f * std::tan(glm::radians(30.0f)), 1e-4f);
    EXPECT_NEAR(top.z, 0.0f, 1e-4f);
    ExpectNear(cam->Forward(), {0, 0, 1}, 1e-6f);
}

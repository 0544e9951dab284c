/*
 * Builds a fixed showcase of the renderer's features in one pass. Build sets the fog, then creates
 * the camera and the sun, and after them one group of objects for each kind of drawing: solid
 * meshes, particles, a trail and a line. The solids go through Solid and Lit, which pair a mesh
 * with a fresh lit material. After Build returns, the only code here that still runs is Orbit's
 * Update, which carries the trail's emitter round.
 */
#include "app/RenderDemoScene.h"

#include <cmath>

#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"

namespace app {

namespace {

// Moves its object round a circle in the battle plane.
class Orbit : public engine::Component {
public:
    glm::vec3 centre{0.0f};
    float radius = 2.0f;
    float speed = 2.5f;  // radians per second
    void Update() override {
        // The angle comes from the clock itself, not from a sum of frame steps, so a slow frame
        // cannot make the path drift. At 2.5 radians per second a full turn takes about 2.5
        // seconds.
        const float a = engine::Time::Seconds() * speed;
        transform().SetPosition(centre +
                                glm::vec3(std::cos(a) * radius, std::sin(a) * radius, 0.0f));
    }
};

// Every call makes a new material, so recolouring one result leaves the others alone.
std::shared_ptr<engine::Material> Lit(engine::Color c) {
    auto m = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
    m->SetColor(c);
    return m;
}

engine::GameObject* Solid(const char* name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, glm::vec3 position,
                          glm::vec3 scale = glm::vec3(1.0f)) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(scale);
    go->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return go;
}

}  // namespace

void RenderDemoScene::Build(engine::Scene&) {
    engine::RenderSettings& look = engine::RenderSettings::Get();
    look.fog = true;
    look.fogDensity = 0.02f;

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0.0f, 1.0f, -16.0f});
    cameraObject->transform().SetEulerAngles({4.0f, 0.0f, 0.0f});
    cameraObject->AddComponent<engine::Camera>();

    auto* sun = engine::GameObject::Create("Sun");
    sun->transform().SetEulerAngles({40.0f, 25.0f, 0.0f});
    sun->AddComponent<engine::Light>()->intensity = 1.0f;

    Solid("Ground", engine::Mesh::CreateBox(), Lit({0.36f, 0.62f, 0.32f, 1.0f}),
          {0.0f, -7.5f, 4.0f}, {30.0f, 1.0f, 30.0f});
    Solid("Box", engine::Mesh::CreateBox(), Lit({0.85f, 0.55f, 0.25f, 1.0f}), {2.2f, -5.0f, 0.0f},
          {2.0f, 2.0f, 2.0f})
        ->transform()
        .SetEulerAngles({0.0f, 30.0f, 0.0f});

    // A drawn hull: a row of touching balls, the middle one outlined as a freshly joined part.
    auto ball = engine::Mesh::CreateSphere();
    auto ballMaterial = Lit({0.95f, 0.85f, 0.2f, 1.0f});
    for (int i = 0; i < 7; ++i) {
        // The centres lie one unit apart from -3 to 3, so ball 3 sits at x = 0, the middle of the
        // row.
        const float x = -3.0f + static_cast<float>(i);
        const float y = -1.5f + 0.35f * std::sin(static_cast<float>(i));
        auto* go = Solid("Ball", ball, ballMaterial, {x, y, 0.0f});
        if (i == 3) {
            // ballMaterial was handed to all seven balls, so the change goes through this
            // renderer's material(). Made on ballMaterial itself, it would be meant for the whole
            // row.
            auto* r = go->GetComponent<engine::MeshRenderer>();
            r->material()->SetColor({0.2f, 0.9f, 0.3f, 1.0f});
            r->material()->SetFloat("_OutlineWidth", 4.0f);
        }
    }
    Solid("Pilot", engine::Mesh::CreateCapsule(), Lit({0.9f, 0.3f, 0.3f, 1.0f}), {0.0f, 0.1f, 0.0f},
          {0.8f, 0.6f, 0.8f});
    Solid("Wheel", engine::Mesh::CreateCylinder(), Lit({0.3f, 0.3f, 0.35f, 1.0f}),
          {-2.2f, -5.2f, 0.0f}, {1.5f, 0.3f, 1.5f})
        ->transform()
        .SetEulerAngles({90.0f, 0.0f, 0.0f});

    auto* burst = engine::GameObject::Create("Burst");
    burst->transform().SetPosition({-1.5f, 3.5f, 0.0f});
    auto* ps = burst->AddComponent<engine::ParticleSystem>();
    ps->duration = 1.2f;
    // With no steady rate, the particles come from the burst alone: 80 at time 0. The longest
    // lifetime equals the duration, 1.2 seconds.
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, 80}};
    ps->startSpeed = {2.0f, 5.0f};
    ps->startLifetime = {0.6f, 1.2f};
    ps->startSize = {0.25f, 0.5f};
    ps->startColor = {1.0f, 0.85f, 0.2f, 1.0f};
    ps->startColor2 = {1.0f, 0.3f, 0.05f, 1.0f};
    ps->gravityModifier = 0.4f;
    ps->drag = 0.8f;

    auto* emitter = engine::GameObject::Create("Trail");
    auto* orbit = emitter->AddComponent<Orbit>();
    orbit->centre = {1.5f, 4.0f, 0.0f};
    // The start is Orbit's point for angle 0, here (3.5, 4, 0). It reads the centre, so that must
    // be set first.
    emitter->transform().SetPosition(orbit->centre + glm::vec3(orbit->radius, 0.0f, 0.0f));
    auto* trail = emitter->AddComponent<engine::TrailRenderer>();
    trail->time = 1.2f;
    trail->startWidth = 0.35f;
    trail->startColor = {0.3f, 0.8f, 1.0f, 1.0f};
    trail->endColor = {0.3f, 0.8f, 1.0f, 0.0f};
    Solid("Trail head", ball, Lit({0.3f, 0.8f, 1.0f, 1.0f}), {}, glm::vec3(0.4f))
        ->transform()
        .SetParent(&emitter->transform(), false);

    auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 0.08f;
    line->startColor = line->endColor = {1.0f, 1.0f, 1.0f, 0.9f};
    std::vector<glm::vec3> wave;
    // The bound is inclusive: 41 points, 0.2 apart, take x from -4 to 4.
    for (int i = 0; i <= 40; ++i) {
        const float x = -4.0f + 0.2f * static_cast<float>(i);
        wave.emplace_back(x, 7.0f + 0.4f * std::sin(x * 2.0f), 0.0f);
    }
    line->SetPositions(std::move(wave));
}

}  // namespace app

#include "game/scene/EnvironmentDecorBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/RandomSource.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/scene/EnvironmentMotionComponent.h"
#include "game/scene/SolidObjects.h"

namespace Velkor {

namespace {

using Decor = MatchStartData::Decor;
using Pieces = std::vector<engine::Ref<engine::GameObject>>;

// What every kind's builder is handed: the entry, its place and its own random source.
struct Job {
    const Decor& decor;
    const EnvironmentDecorBuilder::Place& place;
    engine::RandomSource& random;
    Pieces& pieces;
};

float Between(engine::RandomSource& random, glm::vec2 range) {
    return random.Range(range.x, range.y);
}

// A spot inside the entry's box.
glm::vec3 Spot(const Job& job) {
    const Decor& d = job.decor;
    return {job.place.groundCentre.x + Between(job.random, d.across),
            job.place.groundTop + Between(job.random, d.height), Between(job.random, d.depth)};
}

// The entry's colour as a matte material, so that no glint draws the eye from the fight;
// see-through when the colour is.
std::shared_ptr<engine::Material> Paint(const Decor& d, engine::ShaderKind shader) {
    auto material = std::make_shared<engine::Material>(shader);
    material->SetColor(d.color);
    material->SetGlossiness(0.0f);
    if (d.color.a < 1.0f) material->SetBlend(engine::BlendMode::Transparent);
    return material;
}

engine::GameObject* Piece(const Job& job, const char* name, glm::vec3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, job.place.parent);
    go->transform().SetPosition(at);
    // Under the stretched ground a piece keeps its own size.
    if (job.place.parent) go->transform().SetLocalScale(1.0f / job.place.parent->LossyScale());
    job.pieces.emplace_back(go);
    return go;
}

void Shape(engine::GameObject& piece, const std::shared_ptr<engine::Mesh>& mesh,
           const std::shared_ptr<engine::Material>& material, glm::vec3 offset, glm::vec3 size) {
    engine::GameObject* part = engine::GameObject::Create("Part", &piece.transform());
    part->transform().SetLocalPosition(offset);
    part->transform().SetLocalScale(size);
    part->AddComponent<engine::MeshRenderer>(mesh, material);
}

EnvironmentMotionComponent* Moving(engine::GameObject& piece, const Job& job) {
    auto* motion = piece.AddComponent<EnvironmentMotionComponent>();
    motion->velocity = job.decor.velocity;
    motion->centreX = job.place.groundCentre.x + 0.5f * (job.decor.across.x + job.decor.across.y);
    motion->span = job.decor.across.y - job.decor.across.x;
    motion->amplitude = job.decor.amplitude;
    motion->period = job.decor.period;
    motion->phase = job.random.Value();
    motion->follow = job.decor.follow;
    return motion;
}

// Three soft lumps, the middle one tallest, drifting with the wind.
void Clouds(const Job& job) {
    const auto mesh = engine::Mesh::CreateSphere(16, 10);
    const auto material = Paint(job.decor, engine::ShaderKind::Lit);
    for (int i = 0; i < job.decor.count; ++i) {
        engine::GameObject* cloud = Piece(job, "Cloud", Spot(job));
        const float w = Between(job.random, job.decor.size);
        const float h = w * job.decor.flatness;
        Shape(*cloud, mesh, material, {0.0f, 0.0f, 0.0f}, {w, h, 0.4f * w});
        Shape(*cloud, mesh, material, {-0.3f * w, -0.1f * h, -0.05f * w},
              {0.55f * w, 0.75f * h, 0.3f * w});
        Shape(*cloud, mesh, material, {0.28f * w, 0.05f * h, -0.05f * w},
              {0.5f * w, 0.9f * h, 0.3f * w});
        Moving(*cloud, job);
    }
}

// Domes standing on the ground, spread evenly along the entry's width so no gap opens.
void Hills(const Job& job) {
    const auto mesh = engine::Mesh::CreateSphere(24, 12);
    const auto material = Paint(job.decor, engine::ShaderKind::Lit);
    const Decor& d = job.decor;
    const float step = (d.across.y - d.across.x) / static_cast<float>(d.count);
    for (int i = 0; i < d.count; ++i) {
        const float x = job.place.groundCentre.x + d.across.x +
                        step * (static_cast<float>(i) + job.random.Range(0.3f, 0.7f));
        const glm::vec3 at(x, job.place.groundTop + Between(job.random, d.height),
                           Between(job.random, d.depth));
        engine::GameObject* hill = Piece(job, "Hill", at);
        const float w = Between(job.random, d.size);
        Shape(*hill, mesh, material, glm::vec3(0.0f), {w, 2.0f * w * d.flatness, 0.5f * w});
    }
}

// A still body with a halo of its own colour, faint, around it.
void Disc(const Job& job) {
    const auto mesh = engine::Mesh::CreateSphere(32, 16);
    auto body = Paint(job.decor, engine::ShaderKind::Unlit);
    Decor glow = job.decor;
    glow.color.a *= 0.22f;
    auto halo = Paint(glow, engine::ShaderKind::Unlit);
    for (int i = 0; i < job.decor.count; ++i) {
        engine::GameObject* disc = Piece(job, "Disc", Spot(job));
        const float w = Between(job.random, job.decor.size);
        Shape(*disc, mesh, body, glm::vec3(0.0f), glm::vec3(w));
        Shape(*disc, mesh, halo, {0.0f, 0.0f, 0.6f * w}, glm::vec3(1.8f * w));
        Moving(*disc, job);
    }
}

// Particles over the entry's box, every one living about `period` seconds, started as if they
// had been going for a while so the sky is full from the first frame.
engine::ParticleSystem* Particles(const Job& job, const char* name) {
    const Decor& d = job.decor;
    const glm::vec3 centre(job.place.groundCentre.x + 0.5f * (d.across.x + d.across.y),
                           job.place.groundTop + 0.5f * (d.height.x + d.height.y),
                           0.5f * (d.depth.x + d.depth.y));
    engine::GameObject* go = Piece(job, name, centre);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->shape = engine::ParticleSystem::Shape::Box;
    ps->boxSize = {d.across.y - d.across.x, d.height.y - d.height.x, d.depth.y - d.depth.x};
    const float life = std::max(d.period, 0.1f);
    ps->startLifetime = {0.7f * life, 1.3f * life};
    ps->rateOverTime = static_cast<float>(d.count) / life;
    ps->maxParticles = 2 * d.count;
    ps->startSize = d.size;
    ps->startColor = d.color;
    ps->startColor2 = d.color;
    ps->randomSeed = job.random.NextU32();
    return ps;
}

void Prewarm(engine::ParticleSystem& ps, float seconds) {
    ps.Play();
    for (float t = 0.0f; t < seconds; t += 0.1f) ps.Simulate(0.1f);
}

// Still points that fade in and out, each on its own time.
void Stars(const Job& job) {
    engine::ParticleSystem* ps = Particles(job, "Stars");
    ps->startSpeed = {0.0f, 0.0f};
    ps->fadeIn = 0.5f;
    Prewarm(*ps, 1.3f * std::max(job.decor.period, 0.1f));
}

// Flakes or grains carried along the entry's velocity, the box following the camera.
void Drift(const Job& job) {
    engine::ParticleSystem* ps = Particles(job, "Drift");
    const glm::vec3 v = job.decor.velocity;
    const float speed = glm::length(v);
    // The box emits along its forward: turn it from +z to the wind.
    if (speed > 0.0f)
        ps->transform().SetRotation(glm::quat(glm::vec3(0.0f, 0.0f, 1.0f), v / speed));
    ps->startSpeed = {0.8f * speed, 1.2f * speed};
    // Flakes fade in where they appear and live until the ground or the box's edge hides them.
    ps->fadeIn = 0.15f;
    ps->fadeOut = false;
    Decor still = job.decor;
    still.velocity = glm::vec3(0.0f);  // the particles move; the box only keeps up
    still.amplitude = 0.0f;
    auto* motion = Moving(*ps->gameObject(), {still, job.place, job.random, job.pieces});
    motion->span = 0.0f;
    Prewarm(*ps, 1.3f * std::max(job.decor.period, 0.1f));
}

// Flat crests laid over the entry's box, each swelling on its own beat.
void Waves(const Job& job) {
    const auto mesh = engine::Mesh::CreateSphere(16, 8);
    const auto material = Paint(job.decor, engine::ShaderKind::Lit);
    for (int i = 0; i < job.decor.count; ++i) {
        engine::GameObject* wave = Piece(job, "Wave", Spot(job));
        const float w = Between(job.random, job.decor.size);
        Shape(*wave, mesh, material, glm::vec3(0.0f), {w, w * job.decor.flatness, 0.35f * w});
        Moving(*wave, job);
    }
}

struct Kind {
    std::string_view name;
    void (*build)(const Job&);
    bool onGround;  // shown with the ground, from the fight on
};

constexpr std::array<Kind, 6> kKinds{{{"clouds", Clouds, false},
                                      {"hills", Hills, true},
                                      {"stars", Stars, false},
                                      {"disc", Disc, false},
                                      {"drift", Drift, false},
                                      {"waves", Waves, true}}};

constexpr std::array<std::string_view, kKinds.size()> kNames = [] {
    std::array<std::string_view, kKinds.size()> names{};
    for (size_t i = 0; i < kKinds.size(); ++i) names[i] = kKinds[i].name;
    return names;
}();

}  // namespace

std::span<const std::string_view> EnvironmentDecorBuilder::Kinds() { return kNames; }

std::vector<engine::Ref<engine::GameObject>> EnvironmentDecorBuilder::Build(
    const MatchStartData::Decor& decor, const Place& place, std::uint64_t seed) {
    Pieces pieces;
    engine::RandomSource random(seed);
    for (const Kind& kind : kKinds) {
        if (kind.name != decor.kind) continue;
        Place at = place;
        if (kind.onGround && place.ground) at.parent = place.ground;
        kind.build({decor, at, random, pieces});
    }
    return pieces;
}

}  // namespace Velkor

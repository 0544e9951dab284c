/*
 * Moves a pool of world-space particles and decides how many new ones each step adds. Update
 * passes the frame time to Simulate, which ages and moves the live particles, drops the expired
 * ones and then walks the emission cycle through EmitOverTime; that calls Emit, which spawns until
 * maxParticles is reached. cycleTime_ holds the place in the cycle and emitCarry_ the fraction of
 * a particle still owed. Stopping ends emission but not motion, while a pause halts both.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kMaxCyclesPerStep = 64.0f;

float Between(RandomSource& r, glm::vec2 range) { return r.Range(range.x, range.y); }
}  // namespace

ParticleSystem::ParticleSystem() : random_(1) {
    auto m = std::make_shared<Material>(ShaderKind::Particles);
    m->SetBlend(BlendMode::Transparent);
    SetSharedMaterial(std::move(m));
}

// The flag keeps a second Start from reseeding or replaying. Seeding comes before Play because
// bursts at time 0 already draw random numbers.
void ParticleSystem::Start() {
    if (playOnAwake && !playedOnAwake_) {
        playedOnAwake_ = true;
        random_.Seed(randomSeed);
        Play();
    }
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() {
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    if (!playing_) {
        playing_ = true;
        cycleTime_ = 0.0f;
        emitCarry_ = 0.0f;
        // Bursts at time 0 go off right away.
        for (const Burst& b : bursts) {
            if (b.time <= 0.0f) Emit(b.count);
        }
    }
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) Clear();
}

void ParticleSystem::Pause() {
    if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
    const Transform& t = transform();
    glm::vec3 dir;
    glm::vec3 offset(0.0f);
    switch (shape) {
        case Shape::Sphere: {
            glm::vec3 v = random_.InsideUnitSphere();
            float len = glm::length(v);
            dir = len > 1e-4f ? v / len : glm::vec3(0.0f, 1.0f, 0.0f);
            offset = v * radius;
            break;
        }
        case Shape::Cone: {
            // The sideways offset is measured against a forward length of 1, so its tangent sets
            // the cone's edge: 25 degrees gives about 0.466.
            float spread = std::tan(glm::radians(coneAngle));
            glm::vec2 d = random_.InsideUnitCircle() * spread;
            dir = glm::normalize(t.TransformDirection(glm::vec3(d.x, d.y, 1.0f)));
            glm::vec2 o = random_.InsideUnitCircle() * radius;
            offset = t.TransformDirection(glm::vec3(o.x, o.y, 0.0f));
            break;
        }
        case Shape::Point: dir = t.Forward(); break;
        case Shape::Box: {
            const glm::vec3 u(random_.Value(), random_.Value(), random_.Value());
            offset = (u - 0.5f) * boxSize;
            dir = t.Forward();
            break;
        }
    }
    Particle p;
    p.position = t.Position() + offset;
    p.velocity = dir * Between(random_, startSpeed);
    p.color = glm::mix(startColor, startColor2, random_.Value());
    p.size = Between(random_, startSize);
    p.age = 0.0f;
    // The floor keeps age / lifetime finite for a zero or negative setting.
    p.lifetime = std::max(Between(random_, startLifetime), 1e-3f);
    particles_.push_back(p);
}

float ParticleSystem::Opacity(const Particle& p) const {
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    float opacity = fadeOut ? 1.0f - life : 1.0f;
    // The lower of the two fades wins: with fadeIn 0.25 and life 0.1, fading in gives 0.4 and
    // fading out 0.9, so 0.4 is used.
    if (fadeIn > 0.0f) opacity = std::min(opacity, life / fadeIn);
    return std::clamp(opacity, 0.0f, 1.0f);
}

// Covers the span after `from` up to and including `to`, so adjoining spans fire a burst once.
// Fractions carry over: at rate 10, a 0.25 s step with 0.5 carried makes 3.0, so three spawn and
// nothing is left.
void ParticleSystem::EmitOverTime(float from, float to) {
    for (const Burst& b : bursts) {
        if (b.time > from && b.time <= to) Emit(b.count);
    }
    // Never more than the system can hold: a huge rate would overflow the cast to int.
    const float room = static_cast<float>(std::max(0, maxParticles - ParticleCount()));
    const float carry = emitCarry_ + rateOverTime * (to - from);
    emitCarry_ = carry > 0.0f ? std::min(carry, room + 1.0f) : 0.0f;  // NaN reads as none
    const int whole = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0.0f) return;
    const glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    // Clamped at zero so that strong drag over a long step stops a particle instead of reversing
    // it.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, which frees their places under maxParticles for this
    // same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    if (!(duration > 0.0f)) {
        playing_ = false;
        return;
    }
    float end = cycleTime_ + dt;
    // A step longer than many cycles (a tiny duration) skips whole cycles instead of running
    // each: subtracting a duration too small for `end` to notice would loop forever.
    if (looping && end >= kMaxCyclesPerStep * duration) {
        EmitOverTime(cycleTime_, end);  // the rate over the whole step, each burst once
        end = std::fmod(end, duration);
        cycleTime_ = 0.0f;
    }
    // Splits the step at each cycle end: with duration 1, a step from 0.9 to 1.2 emits for 0.9 to
    // 1.0, then for 0 to 0.2.
    while (end >= duration && playing_) {
        EmitOverTime(cycleTime_, duration);
        end -= duration;
        cycleTime_ = 0.0f;
        if (!looping) {
            playing_ = false;
            return;
        }
        // EmitOverTime leaves out the start of its span, so bursts at time 0 are fired here for
        // each new cycle.
        for (const Burst& b : bursts) {
            if (b.time <= 0.0f) Emit(b.count);
        }
    }
    EmitOverTime(cycleTime_, end);
    cycleTime_ = end;
}

}  // namespace engine

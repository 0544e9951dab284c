#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/RandomSource.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Emits, moves and draws round camera-facing particles in world space: a steady rate, timed
/// bursts, a start speed, size, lifetime and colour drawn between two values, gravity, and a fade
/// (and optional growth) over each particle's life. Enough for explosions, sparks, smoke and
/// splashes. Runs on the engine's frame time.
class ParticleSystem : public Renderer {
public:
    enum class Shape { Sphere, Cone, Point, Box };
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 10;
    };
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        Color color;
        float size;
        float age;
        float lifetime;
    };

    ParticleSystem();

    void Start() override;
    void Update() override;

    /// Starts (or resumes) emitting from the start of a cycle, or where a pause left it.
    void Play();
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    /// Freezes everything, particles included, until Play().
    void Pause();
    void Clear() { particles_.clear(); }
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    /// Advances by `dt` seconds as a frame would.
    void Simulate(float dt);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsAlive() const { return IsPlaying() || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    /// How opaque `p` is drawn at its age, 0 to 1, from fadeIn and fadeOut.
    float Opacity(const Particle& p) const;

    // Main settings.
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    glm::vec2 startLifetime{1.0f, 1.0f};  // min, max seconds
    glm::vec2 startSpeed{2.0f, 4.0f};
    glm::vec2 startSize{0.2f, 0.4f};
    Color startColor = colors::kWhite;
    Color startColor2 = colors::kWhite;  // each particle picks a colour between the two
    float gravityModifier = 0.0f;        // times 9.81 downwards
    float drag = 0.0f;                   // velocity lost per second, as a fraction
    int maxParticles = 1000;
    // Emission.
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    // Shape.
    Shape shape = Shape::Sphere;
    float radius = 0.1f;
    float coneAngle = 25.0f;  // degrees around the object's forward
    glm::vec3 boxSize{1.0f};  // Box: an axis-aligned box this big around the object, emitting
                              // along the object's forward
    // Over the lifetime.
    bool fadeOut = true;
    float fadeIn = 0.0f;  // first fraction of each life over which a particle fades in
    float endSizeMultiplier = 1.0f;
    std::uint64_t randomSeed = 1;

private:
    void SpawnOne();
    void EmitOverTime(float from, float to);

    std::vector<Particle> particles_;
    RandomSource random_;
    float cycleTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool playedOnAwake_ = false;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine
{

enum class ParticleSimulationSpace
{
    World, // particles stay where they were born when the emitter moves (smoke, sparks)
    Local  // particles move with the emitter (weather around the camera)
};

enum class ParticleShape
{
    Cone,   // from a disc of `radius`, within `angle` degrees of the emitter's +z
    Sphere, // from inside a sphere of `radius`, in every direction
    Box     // from inside `boxSize`, along +z
};

// One billboard. Position and velocity are in world or emitter space as the system
// simulates; size in world units.
struct Particle
{
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    Color color = Color::White();
    float size = 1.0f;
    float age = 0.0f;      // seconds
    float lifetime = 1.0f; // seconds
};

// Camera-facing billboards emitted over time. Particles live in a pool of
// main.maxParticles reused slots (no allocation after the first fill). Simulated in
// LateUpdate with the frame's game time, so headless runs keep the same state the
// window shows.
class ParticleSystem : public Component
{
public:
    struct MainModule
    {
        float duration = 5.0f; // seconds of emission per cycle
        bool loop = true;
        float startLifetime = 5.0f; // seconds
        float startSpeed = 5.0f;    // world units per second
        float startSize = 1.0f;     // world units
        Color startColor = Color::White();
        float gravityModifier = 0.0f; // times 9.81 units per second squared, downwards
        int maxParticles = 1000;
        bool playOnAwake = true;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;
    };
    struct EmissionModule
    {
        bool enabled = true;
        float rateOverTime = 10.0f;    // particles per second
        float rateOverDistance = 0.0f; // particles per world unit the emitter moves
    };
    struct ShapeModule
    {
        ParticleShape shape = ParticleShape::Cone;
        float angle = 25.0f; // degrees
        float radius = 1.0f; // world units
        glm::vec3 boxSize{1.0f};
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    // Size at the end of life as a multiple of the start size (linear in between).
    float endSizeMultiplier = 1.0f;
    // Alpha falls linearly to 0 over each particle's life.
    bool fadeOut = true;
    // Drawn with additive blending (fire, sparks, glow) instead of alpha blending.
    bool additive = false;

    // Awake: the pool is sized; OnEnable plays when playOnAwake.
    void Awake() override;
    void OnEnable() override;
    // LateUpdate: ages, moves and emits with this frame's game time.
    void LateUpdate() override;
    // OnDisable: stops and clears; a reactivated system starts afresh.
    void OnDisable() override;

    // Starts a new emission cycle (a playing system keeps its particles).
    void Play();
    // Stops emitting; the live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now, playing or not (up to the pool size).
    void Emit(int count);
    // Advances by `seconds` of simulation: what LateUpdate does each frame.
    void Simulate(float seconds);

    // From Play until Stop; a system that does not loop stops by itself once its
    // duration is over and its last particle has died.
    bool IsPlaying() const { return m_Playing; }
    bool IsEmitting() const { return m_Emitting; }
    // Live particles: the first ParticleCount() entries of Particles().
    int ParticleCount() const { return m_LiveCount; }
    const std::vector<Particle>& Particles() const { return m_Pool; }
    // Seconds since Play in the current cycle.
    float PlaybackTime() const { return m_Time; }
    // Fixes the random sequence of emission (directions, positions), for tests and replays.
    void SetRandomSeed(std::uint32_t seed) { m_RandomState = seed == 0 ? 1u : seed; }

    // Emitter space to world, for drawing Local systems.
    glm::mat4 SimulationToWorld() const;

    // Active systems in enable order.
    static const std::vector<ParticleSystem*>& All();

private:
    float NextRandom(); // 0..1
    void SpawnOne(const glm::mat4& emitterToSimulation, const glm::mat3& directionToSimulation);
    void AgeAndMove(float seconds);
    void EmitDue(float seconds);
    void EnsurePool();

    std::vector<Particle> m_Pool;
    int m_LiveCount = 0;
    double m_EmitDebt = 0.0; // fractional particles carried to the next frame
    float m_Time = 0.0f;
    bool m_Playing = false;
    bool m_Emitting = false;
    bool m_HasLastPosition = false;
    glm::vec3 m_LastPosition{0.0f};
    std::uint32_t m_RandomState = 0;
};

} // namespace Engine

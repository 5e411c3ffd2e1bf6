/*
 * Runs a fixed-capacity particle pool whose live entries are packed at the front, with m_LiveCount
 * marking where they end. Each LateUpdate passes the frame time to Simulate, which ages and moves
 * the existing particles, then turns elapsed time and emitter travel into a whole number of
 * spawns. Emit may also be called directly and shares the same pool and random state. Playing
 * outlasts emitting, so particles already born can finish their lives.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderRegistry.h"

namespace Engine
{

namespace
{
constexpr float Gravity = 9.81f;
std::atomic<std::uint32_t> g_NextSeed{0x9E3779B9u};
} // namespace

void ParticleSystem::Awake()
{
    // Zero means unseeded, since SetRandomSeed never stores it; a seed chosen before Awake is
    // therefore kept.
    if (m_RandomState == 0)
    {
        // Each system its own sequence: emission never draws from the game's Random.
        SetRandomSeed(g_NextSeed.fetch_add(0x6D2B79F5u));
    }
    EnsurePool();
}

void ParticleSystem::OnEnable()
{
    RenderRegistry<ParticleSystem>::Add(this);
    if (main.playOnAwake)
    {
        Play();
    }
}

void ParticleSystem::OnDisable()
{
    RenderRegistry<ParticleSystem>::Remove(this);
    Stop(true);
}

void ParticleSystem::LateUpdate()
{
    Simulate(Time::DeltaTime());
}

void ParticleSystem::EnsurePool()
{
    const auto size = static_cast<std::size_t>(std::max(0, main.maxParticles));
    // Runs before every step and emission, so a changed maxParticles takes effect there; shrinking
    // drops the live particles past the new end.
    if (m_Pool.size() != size)
    {
        m_Pool.resize(size);
        m_LiveCount = std::min(m_LiveCount, main.maxParticles);
    }
}

void ParticleSystem::Play()
{
    if (!m_Playing || !m_Emitting)
    {
        m_Time = 0.0f;
        m_EmitDebt = 0.0;
    }
    m_Playing = true;
    m_Emitting = true;
    // Forgets the old position, so distance covered while stopped does not come out as a burst on
    // the first frame.
    m_HasLastPosition = false;
}

void ParticleSystem::Stop(bool clear)
{
    m_Emitting = false;
    if (clear)
    {
        Clear();
        m_Playing = false;
    }
    else if (m_LiveCount == 0)
    {
        m_Playing = false;
    }
}

void ParticleSystem::Clear()
{
    m_LiveCount = 0;
}

void ParticleSystem::Simulate(float seconds)
{
    if (seconds <= 0.0f)
    {
        return;
    }
    EnsurePool();
    // Ageing comes before emission so that new particles stay at their spawn point with age 0
    // until the next step.
    AgeAndMove(seconds);
    if (m_Emitting)
    {
        EmitDue(seconds);
    }
    if (!m_Emitting && m_LiveCount == 0)
    {
        m_Playing = false;
    }
}

void ParticleSystem::AgeAndMove(float seconds)
{
    const glm::vec3 gravity(0.0f, -Gravity * main.gravityModifier * seconds, 0.0f);
    for (int i = 0; i < m_LiveCount;)
    {
        Particle& particle = m_Pool[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime)
        {
            // Swap-remove keeps the live ones packed at the front.
            particle = m_Pool[--m_LiveCount];
            // The index stays put because this slot now holds the former last particle, which
            // still needs its own update.
            continue;
        }
        particle.velocity += gravity;
        particle.position += particle.velocity * seconds;
        ++i;
    }
}

void ParticleSystem::EmitDue(float seconds)
{
    // Emission stops at the end of the cycle; the part of the frame past it emits nothing.
    float emitting = seconds;
    m_Time += seconds;
    if (!main.loop && m_Time >= main.duration)
    {
        // With duration 5, a 0.05 s step that brings m_Time to 5.02 emits for only 0.03 s.
        emitting = std::max(0.0f, seconds - (m_Time - main.duration));
        m_Emitting = false;
    }
    else if (main.loop && main.duration > 0.0f && m_Time >= main.duration)
    {
        m_Time = std::fmod(m_Time, main.duration);
    }
    if (!emission.enabled)
    {
        return;
    }
    // Fractions accumulate across frames: at 10 per second and 1/60 s steps, each frame adds about
    // 0.167, so one particle appears every sixth frame.
    m_EmitDebt += static_cast<double>(emission.rateOverTime) * emitting;
    const glm::vec3 position = GetTransform().Position();
    if (emission.rateOverDistance > 0.0f && m_HasLastPosition)
    {
        m_EmitDebt += static_cast<double>(emission.rateOverDistance) * glm::length(position - m_LastPosition);
    }
    m_LastPosition = position;
    m_HasLastPosition = true;
    // The epsilon keeps 60 frames of rate/60 from summing to 9.999... of 10.
    const double due = std::floor(m_EmitDebt + 1e-6);
    m_EmitDebt = std::max(0.0, m_EmitDebt - due);
    Emit(static_cast<int>(due));
}

void ParticleSystem::Emit(int count)
{
    EnsurePool();
    const Transform& transform = GetTransform();
    glm::mat4 emitterToSimulation(1.0f);
    glm::mat3 directionToSimulation(1.0f);
    if (main.simulationSpace == ParticleSimulationSpace::World)
    {
        emitterToSimulation = transform.LocalToWorldMatrix();
        // Directions take the rotation alone, so the emitter's scale stretches spawn positions but
        // leaves startSpeed unchanged. Local systems keep both identities and are transformed by
        // SimulationToWorld instead.
        directionToSimulation = glm::mat3_cast(transform.Rotation());
    }
    // A full pool ends the loop; the remaining count is dropped, not queued.
    for (int i = 0; i < count && m_LiveCount < static_cast<int>(m_Pool.size()); ++i)
    {
        SpawnOne(emitterToSimulation, directionToSimulation);
    }
}

void ParticleSystem::SpawnOne(const glm::mat4& emitterToSimulation, const glm::mat3& directionToSimulation)
{
    glm::vec3 local(0.0f);
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    // Drawn for every shape, Box included. Adding, removing or reordering draws changes what a
    // given seed produces.
    const float turn = NextRandom() * glm::two_pi<float>();
    switch (shape.shape)
    {
    case ParticleShape::Cone:
    {
        // The square root spreads points evenly over the disc's area: a draw of 0.25 gives half
        // the radius, which encloses a quarter of the area.
        const float r = shape.radius * std::sqrt(NextRandom());
        local = {r * std::cos(turn), r * std::sin(turn), 0.0f};
        const float tilt = glm::radians(shape.angle) * NextRandom();
        direction = {std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt)};
        break;
    }
    case ParticleShape::Sphere:
    {
        const float z = NextRandom() * 2.0f - 1.0f;
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {ring * std::cos(turn), ring * std::sin(turn), z};
        // The cube root does the same for volume: a draw of 0.125 gives half the radius.
        local = direction * (shape.radius * std::cbrt(NextRandom()));
        break;
    }
    case ParticleShape::Box:
        local = (glm::vec3(NextRandom(), NextRandom(), NextRandom()) - 0.5f) * shape.boxSize;
        break;
    }
    Particle& particle = m_Pool[m_LiveCount++];
    particle.position = glm::vec3(emitterToSimulation * glm::vec4(local, 1.0f));
    particle.velocity = directionToSimulation * direction * main.startSpeed;
    particle.color = main.startColor;
    particle.size = main.startSize;
    particle.age = 0.0f;
    // The floor keeps lifetime above zero even when startLifetime is zero or negative.
    particle.lifetime = std::max(1e-3f, main.startLifetime);
}

float ParticleSystem::NextRandom()
{
    // xorshift32: cheap and independent of the game's random source.
    if (m_RandomState == 0)
    {
        // Xorshift can never leave zero, so the state must start non-zero.
        m_RandomState = 1;
    }
    m_RandomState ^= m_RandomState << 13;
    m_RandomState ^= m_RandomState >> 17;
    m_RandomState ^= m_RandomState << 5;
    // The top 24 bits fit a float exactly, so the result can reach 0 but stays below 1.
    return static_cast<float>(m_RandomState >> 8) / static_cast<float>(1u << 24);
}

glm::mat4 ParticleSystem::SimulationToWorld() const
{
    return main.simulationSpace == ParticleSimulationSpace::World ? glm::mat4(1.0f)
                                                                  : GetTransform().LocalToWorldMatrix();
}

const std::vector<ParticleSystem*>& ParticleSystem::All()
{
    return RenderRegistry<ParticleSystem>::Items();
}

} // namespace Engine

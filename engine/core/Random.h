#pragma once

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine
{

// The game's one random source. Seed it for reproducible runs (--seed).
// Float ranges include both bounds; integer ranges include min and exclude max.
class Random
{
public:
    static void InitState(std::uint32_t seed) { m_Generator.seed(seed); }

    static float Range(float min, float max);
    // min when max <= min.
    static int Range(int min, int max);
    static float Value() { return Range(0.0f, 1.0f); }

    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
    static glm::vec3 OnUnitSphere();

private:
    inline static std::mt19937 m_Generator{12345u};
};

} // namespace Engine

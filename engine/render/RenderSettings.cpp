#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine
{

bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.7f, 0.8f, 0.9f, 1.0f};
float RenderSettings::fogStart = 200.0f;
float RenderSettings::fogEnd = 1200.0f;
Color RenderSettings::ambientLight{0.4f, 0.4f, 0.45f, 1.0f};
Material* RenderSettings::m_Skybox = nullptr;
std::vector<float> RenderSettings::m_GlobalFloats;

namespace
{
// Every Runtime::Reset takes the scene's look back too. Defined with the settings, so a
// program that has them has this reset.
[[maybe_unused]] const bool g_ResetWithRuntime = Runtime::AddResetStep(&RenderSettings::Reset);
} // namespace

void RenderSettings::Reset()
{
    m_Skybox = nullptr;
    // Kept at its size: a property set again after a reset allocates nothing.
    std::fill(m_GlobalFloats.begin(), m_GlobalFloats.end(), 0.0f);
    fog = false;
}

} // namespace Engine

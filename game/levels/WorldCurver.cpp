/*
 * Writes curve, tilt and shade to global shader values, on enable and on every update.
 */
#include "game/levels/WorldCurver.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"

namespace Varnel
{

float WorldCurver::ShadeAmount(const Engine::Color& shade)
{
    // The brightest channel decides: (0.2, 0.6, 0.4) gives 0.4. Channels above 1 clamp to 0.
    return std::clamp(1.0f - std::max({shade.r, shade.g, shade.b}), 0.0f, 1.0f);
}

void WorldCurver::Apply() const
{
    Engine::RenderSettings::SetGlobalFloat(Engine::ShaderProperties::CurveStrength, curveStrength);
    Engine::RenderSettings::SetGlobalFloat(Engine::ShaderProperties::TiltStrength, tiltStrength);
    Engine::RenderSettings::SetGlobalFloat(Engine::ShaderProperties::WorldShade, ShadeAmount(worldShade));
}

} // namespace Varnel

#include "game/levels/WorldCurver.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"

namespace Varnel
{

float WorldCurver::ShadeAmount(const Engine::Color& shade)
{
    return std::clamp(1.0f - std::max({shade.r, shade.g, shade.b}), 0.0f, 1.0f);
}

void WorldCurver::Apply() const
{
    Engine::RenderSettings::SetGlobalFloat(CurveStrengthName, curveStrength);
    Engine::RenderSettings::SetGlobalFloat(TiltStrengthName, tiltStrength);
    Engine::RenderSettings::SetGlobalFloat(WorldShadeName, ShadeAmount(worldShade));
}

} // namespace Varnel

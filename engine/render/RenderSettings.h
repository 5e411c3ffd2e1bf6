#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Color.h"

namespace Engine
{

class Material;

// Scene-wide look: the sky material, fog and the global shader parameters that every
// material sees ("_CurveStrength", "_TiltStrength", "_WorldShade").
class RenderSettings
{
public:
    // May be null: a scene without a sky.
    static Material* Skybox() { return m_Skybox; }
    static void SetSkybox(Material* material) { m_Skybox = material; }

    static void SetGlobalFloat(const std::string& name, float value) { m_GlobalFloats[name] = value; }
    static float GetGlobalFloat(const std::string& name)
    {
        const auto found = m_GlobalFloats.find(name);
        return found == m_GlobalFloats.end() ? 0.0f : found->second;
    }

    // Defined in RenderSettings.cpp with the reset that every Runtime::Reset runs.
    static bool fog;
    static Color fogColor;
    static float fogStart; // world units from the camera
    static float fogEnd;
    static Color ambientLight;

    // No sky, no global parameters, no fog.
    static void Reset();

private:
    static Material* m_Skybox;
    static std::unordered_map<std::string, float> m_GlobalFloats;
};

} // namespace Engine

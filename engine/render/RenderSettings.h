#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/ShaderProperty.h"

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

    // Indexed by property id: a per-frame set or read is one array access. The first set
    // of a property grows the table; later ones allocate nothing.
    static void SetGlobalFloat(ShaderProperty property, float value)
    {
        if (property.Id() >= m_GlobalFloats.size())
        {
            m_GlobalFloats.resize(property.Id() + 1, 0.0f);
        }
        m_GlobalFloats[property.Id()] = value;
    }
    static void SetGlobalFloat(std::string_view name, float value)
    {
        SetGlobalFloat(ShaderProperty(name), value);
    }
    // 0 when never set.
    static float GetGlobalFloat(ShaderProperty property)
    {
        return property.Id() < m_GlobalFloats.size() ? m_GlobalFloats[property.Id()] : 0.0f;
    }
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(ShaderProperty(name)); }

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
    static std::vector<float> m_GlobalFloats;
};

} // namespace Engine

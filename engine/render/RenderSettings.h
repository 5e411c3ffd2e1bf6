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

    inline static bool fog = false;
    inline static Color fogColor{0.7f, 0.8f, 0.9f, 1.0f};
    inline static float fogStart = 200.0f; // world units from the camera
    inline static float fogEnd = 1200.0f;
    inline static Color ambientLight{0.4f, 0.4f, 0.45f, 1.0f};

    static void Reset()
    {
        m_Skybox = nullptr;
        std::fill(m_GlobalFloats.begin(), m_GlobalFloats.end(), 0.0f);
        fog = false;
    }

private:
    inline static Material* m_Skybox = nullptr;
    inline static std::vector<float> m_GlobalFloats;
};

} // namespace Engine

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

    inline static bool fog = false;
    inline static Color fogColor{0.7f, 0.8f, 0.9f, 1.0f};
    inline static float fogStart = 200.0f; // world units from the camera
    inline static float fogEnd = 1200.0f;
    inline static Color ambientLight{0.4f, 0.4f, 0.45f, 1.0f};

    static void Reset()
    {
        m_Skybox = nullptr;
        m_GlobalFloats.clear();
        fog = false;
    }

private:
    inline static Material* m_Skybox = nullptr;
    inline static std::unordered_map<std::string, float> m_GlobalFloats;
};

} // namespace Engine

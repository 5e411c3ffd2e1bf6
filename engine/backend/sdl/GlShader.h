#pragma once

#include <array>
#include <cstddef>

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine
{

// Every uniform of the engine's programs. A program resolves all of them when it is
// built; one it does not declare stays at -1, which GL ignores.
enum class Uniform
{
    View,
    Projection,
    Curve,
    Tilt,
    Fog,
    FogColor,
    FogRange,
    CameraPosition,
    WorldShade,
    Color,
    Unlit,
    Ambient,
    LightCount,
    LightVector,
    LightColor,
    SunVector,
    SunColor,
    SkyFromClip,
    Tint,
    SunDirection,
    Small,
    Texel,
    Glow,
    Screen,
    Glyphs,
    Count
};

// A linked GLSL 3.30 program with its uniform locations looked up once, when it is built:
// setting one per draw is an array access.
class GlShader
{
public:
    GlShader() { m_Locations.fill(-1); }
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader();

    // False (with a log line naming `label` and the compiler's message) on failure.
    bool Build(const char* label, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(m_Program); }
    bool IsValid() const { return m_Program != 0; }

    void Set(Uniform uniform, int value);
    void Set(Uniform uniform, float value);
    void Set(Uniform uniform, const glm::vec2& value);
    void Set(Uniform uniform, const glm::vec3& value);
    void Set(Uniform uniform, const glm::vec4& value);
    void Set(Uniform uniform, const glm::mat3& value);
    void Set(Uniform uniform, const glm::mat4& value);
    void SetArray(Uniform uniform, const glm::vec4* values, int count);

private:
    GLint Location(Uniform uniform) const { return m_Locations[static_cast<std::size_t>(uniform)]; }

    GLuint m_Program = 0;
    std::array<GLint, static_cast<std::size_t>(Uniform::Count)> m_Locations;
};

} // namespace Engine

/*
 * Turns a pair of GLSL sources into a linked program and sends values to its uniforms. Build
 * compiles both stages, links them and fills the location table, which the setters then index by
 * enum value. The setters write to whichever program is current, so Use has to come before them. A
 * failed Build leaves m_Program as it was, so a fresh object stays invalid.
 */
#include "engine/backend/sdl/GlShader.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace Engine
{

namespace
{

// Returns 0 on failure, after logging the driver's message and deleting the shader object; on
// success the caller owns the result.
GLuint Compile(const char* label, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
    {
        return shader;
    }
    char message[2048] = {};
    glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
    Log::Error("Shader {} ({}) does not compile: {}", label,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message);
    glDeleteShader(shader);
    return 0;
}

// Indexed by the enum's value, so the order must match Uniform exactly: Fog is 4 and finds "uFog".
// A name left out in the middle shifts the later ones, and the array's last place becomes a null
// pointer.
constexpr std::array<const char*, static_cast<std::size_t>(Uniform::Count)> UniformNames = {
    "uView",      "uProjection", "uCurve",          "uTilt",        "uFog",
    "uFogColor",  "uFogRange",   "uCameraPosition", "uWorldShade",  "uColor",
    "uUnlit",     "uAmbient",    "uLightCount",     "uLightVector", "uLightColor",
    "uSunVector", "uSunColor",   "uSkyFromClip",    "uTint",        "uSunDirection",
    "uSmall",     "uTexel",      "uGlow",           "uScreen",      "uGlyphs",
};

} // namespace

GlShader::~GlShader()
{
    if (m_Program != 0)
    {
        glDeleteProgram(m_Program);
    }
}

bool GlShader::Build(const char* label, const char* vertexSource, const char* fragmentSource)
{
    const GLuint vertex = Compile(label, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(label, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run logs the errors of both. Deleting
    // shader 0 is a no-op, which lets the two calls below cover either failure.
    if (vertex == 0 || fragment == 0)
    {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Still attached, the shaders are only marked for deletion here and go away together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE)
    {
        char message[2048] = {};
        glGetProgramInfoLog(program, sizeof(message), nullptr, message);
        Log::Error("Shader {} does not link: {}", label, message);
        glDeleteProgram(program);
        return false;
    }
    m_Program = program;
    for (std::size_t i = 0; i < UniformNames.size(); ++i)
    {
        m_Locations[i] = glGetUniformLocation(program, UniformNames[i]);
    }
    return true;
}

// Serves samplers as well, where the value is the texture unit and not the texture's name.
void GlShader::Set(Uniform uniform, int value)
{
    glUniform1i(Location(uniform), value);
}

void GlShader::Set(Uniform uniform, float value)
{
    glUniform1f(Location(uniform), value);
}

void GlShader::Set(Uniform uniform, const glm::vec2& value)
{
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void GlShader::Set(Uniform uniform, const glm::vec3& value)
{
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void GlShader::Set(Uniform uniform, const glm::vec4& value)
{
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

// GL_FALSE means no transposing: glm stores matrices column by column, as GL expects.
void GlShader::Set(Uniform uniform, const glm::mat3& value)
{
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void GlShader::Set(Uniform uniform, const glm::mat4& value)
{
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

// The location of an array's plain name is that of its first element, so `count` consecutive vec4
// values land from index 0 on.
void GlShader::SetArray(Uniform uniform, const glm::vec4* values, int count)
{
    glUniform4fv(Location(uniform), count, glm::value_ptr(values[0]));
}

} // namespace Engine

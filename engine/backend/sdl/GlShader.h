#pragma once

#include <string>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine
{

// A linked GLSL 3.30 program with its uniform locations cached by name.
class GlShader
{
public:
    GlShader() = default;
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader();

    // False (with a log line naming `label` and the compiler's message) on failure.
    bool Build(const char* label, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(m_Program); }
    bool IsValid() const { return m_Program != 0; }

    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const glm::vec2& value);
    void Set(const char* name, const glm::vec3& value);
    void Set(const char* name, const glm::vec4& value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const glm::mat4& value);
    void SetArray(const char* name, const glm::vec4* values, int count);

private:
    GLint Location(const char* name);

    GLuint m_Program = 0;
    std::unordered_map<std::string, GLint> m_Locations;
};

} // namespace Engine

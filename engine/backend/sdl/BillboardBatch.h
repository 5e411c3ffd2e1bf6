#pragma once

#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/backend/sdl/GlShader.h"

namespace Engine
{

class ParticleSystem;
class TrailRenderer;

// Particles and trails of one camera view, gathered into two vertex streams (alpha
// blended and additive) and drawn after the opaque meshes without writing depth.
class BillboardBatch
{
public:
    BillboardBatch() = default;
    BillboardBatch(const BillboardBatch&) = delete;
    BillboardBatch& operator=(const BillboardBatch&) = delete;
    ~BillboardBatch();

    bool Init();
    // Gathers every active particle system and trail and draws them. The caller sets
    // the world-bend and fog uniforms on Shader() first.
    void Draw(const glm::mat4& view, const glm::mat4& projection, const glm::vec3& cameraPosition);
    GlShader& Shader() { return m_Shader; }
    // Whether any particle system or trail has something to show.
    static bool AnythingToDraw();

private:
    struct Vertex
    {
        glm::vec3 position;
        glm::vec2 offset; // eye-space, world units
        glm::vec2 shape;  // -1..1 across the sprite
        glm::vec4 color;
    };

    void AddParticles(const ParticleSystem& system, std::vector<Vertex>& out);
    void AddTrail(const TrailRenderer& trail, const glm::vec3& cameraPosition, std::vector<Vertex>& out);
    void Flush(const std::vector<Vertex>& vertices, bool additive);

    GlShader m_Shader;
    GLuint m_Vao = 0;
    GLuint m_Buffer = 0;
    std::vector<Vertex> m_Blended;
    std::vector<Vertex> m_Additive;
    std::vector<glm::vec3> m_TrailPoints; // one trail's at a time, kept for its capacity
};

} // namespace Engine

/*
 * Rebuilds the triangles of all particles and trails on the processor for each Draw, then draws
 * them in an alpha-blended and an additive pass. Init must succeed first, with a GL context
 * current. Draw empties both vertex lists, lets AddParticles and AddTrail append to the one each
 * effect's `additive` flag picks, and has Flush upload them in turn through one shared buffer.
 * Particles leave their corner offsets to the shader, while trails are widened here, facing the
 * camera.
 */
#include "engine/backend/sdl/BillboardBatch.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <glm/geometric.hpp>

#include "engine/backend/sdl/GlVertexStream.h"
#include "engine/backend/sdl/ShaderSources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace Engine
{

BillboardBatch::~BillboardBatch()
{
    // A zero vertex array means Init never created the GL objects, so there is nothing to delete.
    if (m_Vao != 0)
    {
        glDeleteBuffers(1, &m_Buffer);
        glDeleteVertexArrays(1, &m_Vao);
    }
}

bool BillboardBatch::Init()
{
    // GLSL wants the version line ahead of any other code, so it is put in front of the joined
    // sources.
    const std::string vertex =
        std::string("#version 330 core\n") + ShaderSources::WorldBend + ShaderSources::BillboardVertex;
    const std::string fragment = std::string("#version 330 core\n") + ShaderSources::BillboardFragment;
    if (!m_Shader.Build("billboard", vertex.c_str(), fragment.c_str()))
    {
        return false;
    }
    GlVertexStream::Create(m_Vao, m_Buffer);
    GlVertexStream::Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    GlVertexStream::Attribute(1, 2, sizeof(Vertex), offsetof(Vertex, offset));
    GlVertexStream::Attribute(2, 2, sizeof(Vertex), offsetof(Vertex, shape));
    GlVertexStream::Attribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
    return true;
}

void BillboardBatch::AddParticles(const ParticleSystem& system, std::vector<Vertex>& out)
{
    const glm::mat4 toWorld = system.SimulationToWorld();
    const auto& particles = system.Particles();
    static const glm::vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < system.ParticleCount(); ++i)
    {
        const Particle& particle = particles[i];
        const float life = particle.age / particle.lifetime;
        // The corners span -1 to 1, two units, hence the half. A size of 2 with an end multiplier
        // of 0.5 is 1.5 wide at half its life, so the corners lie 0.75 from the centre.
        const float size = particle.size * (1.0f + (system.endSizeMultiplier - 1.0f) * life) * 0.5f;
        glm::vec4 color = particle.color.ToVec4();
        if (system.fadeOut)
        {
            color.a *= 1.0f - life;
        }
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(particle.position, 1.0f));
        for (const glm::vec2& corner : corners)
        {
            out.push_back({world, corner * size, corner, color});
        }
    }
}

void BillboardBatch::AddTrail(const TrailRenderer& trail, const glm::vec3& cameraPosition,
                              std::vector<Vertex>& out)
{
    std::vector<glm::vec3>& points = m_TrailPoints;
    points.clear();
    for (const auto& point : trail.Points())
    {
        points.push_back(point.position);
    }
    const glm::vec3 head = trail.GetTransform().Position();
    // The object may have moved since its last recorded point, so its present position is added to
    // keep the ribbon attached. A point almost on top of the last is skipped, as it would make a
    // segment with no length.
    if (points.empty() || glm::distance(points.back(), head) > 1e-4f)
    {
        points.push_back(head);
    }
    if (points.size() < 2)
    {
        return;
    }
    const double now = Time::GameTime();
    auto sideAt = [&](std::size_t i)
    {
        // The direction at a point runs between its neighbours, or from the point itself at either
        // end. Crossing it with the line to the camera gives the sideways direction that turns the
        // ribbon's flat side to the view.
        const glm::vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        const glm::vec3 side = glm::cross(along, cameraPosition - points[i]);
        const float length = glm::length(side);
        // Where the trail points straight at the camera the cross product vanishes; the ribbon
        // narrows to nothing there instead of dividing by zero.
        return length > 1e-6f ? side / length : glm::vec3(0.0f);
    };
    auto ageAt = [&](std::size_t i)
    {
        // An index past the recorded points is the added head, which has age 0. A trail time of
        // zero or less also gives 0, avoiding the division below.
        if (i >= trail.Points().size() || trail.time <= 0.0f)
        {
            return 0.0f;
        }
        return std::clamp(static_cast<float>(now - trail.Points()[i].time) / trail.time, 0.0f, 1.0f);
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        Vertex quad[4];
        for (int end = 0; end < 2; ++end)
        {
            const std::size_t index = i + static_cast<std::size_t>(end);
            const float age = ageAt(index);
            const float width = (trail.startWidth + (trail.endWidth - trail.startWidth) * age) * 0.5f;
            const Color color = Color::Lerp(trail.startColor, trail.endColor, age);
            const glm::vec3 side = sideAt(index) * width;
            // The side is already in the world position, so the eye-space offset stays zero.
            // Neighbouring segments compute the same two edge points at their shared index and so
            // join without a gap.
            quad[end * 2] = {points[index] - side, {0, 0}, {-1, 0}, color.ToVec4()};
            quad[end * 2 + 1] = {points[index] + side, {0, 0}, {1, 0}, color.ToVec4()};
        }
        out.insert(out.end(), {quad[0], quad[1], quad[3], quad[0], quad[3], quad[2]});
    }
}

bool BillboardBatch::AnythingToDraw()
{
    for (const ParticleSystem* system : ParticleSystem::All())
    {
        if (system->ParticleCount() > 0)
        {
            return true;
        }
    }
    for (const TrailRenderer* trail : TrailRenderer::All())
    {
        if (!trail->Points().empty())
        {
            return true;
        }
    }
    return false;
}

void BillboardBatch::Draw(const glm::mat4& view, const glm::mat4& projection, const glm::vec3& cameraPosition)
{
    m_Blended.clear();
    m_Additive.clear();
    for (const ParticleSystem* system : ParticleSystem::All())
    {
        AddParticles(*system, system->additive ? m_Additive : m_Blended);
    }
    for (const TrailRenderer* trail : TrailRenderer::All())
    {
        AddTrail(*trail, cameraPosition, trail->additive ? m_Additive : m_Blended);
    }
    if (m_Blended.empty() && m_Additive.empty())
    {
        return;
    }
    m_Shader.Use();
    m_Shader.Set(Uniform::View, view);
    m_Shader.Set(Uniform::Projection, projection);
    glEnable(GL_DEPTH_TEST);
    // Opaque meshes still hide these triangles through the depth test, but the triangles don't
    // hide one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    Flush(m_Blended, false);
    Flush(m_Additive, true);
    glBindVertexArray(0);
    // Depth writes must come back on, since the mask also governs glClear and the next depth clear
    // would otherwise do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void BillboardBatch::Flush(const std::vector<Vertex>& vertices, bool additive)
{
    if (vertices.empty())
    {
        return;
    }
    // Additive vertices add their alpha-scaled colour to the picture, while the others also dim
    // what lies behind by their alpha.
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

} // namespace Engine

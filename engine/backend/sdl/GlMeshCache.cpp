/*
 * Keeps one vertex array and four buffers per mesh id, refilled when the mesh's version number
 * moves on. Get looks the id up, uploads a new or stale entry and returns a pointer into the map,
 * good until Sweep erases that entry. Entries hold their mesh weakly, so the cache keeps no mesh
 * alive. The GL context must be current whenever entries are uploaded or released.
 */
#include "engine/backend/sdl/GlMeshCache.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"

namespace Engine
{

GlMeshCache::~GlMeshCache()
{
    for (auto& [id, entry] : m_Entries)
    {
        Release(entry);
    }
}

const GlMeshCache::Entry* GlMeshCache::Get(const MeshPtr& mesh)
{
    if (!mesh || mesh->indices.empty())
    {
        return nullptr;
    }
    auto [found, inserted] = m_Entries.try_emplace(mesh->Id());
    Entry& entry = found->second;
    // A new entry starts at version 0, so `inserted` is tested too: a mesh whose own version is 0
    // would otherwise pass for uploaded.
    if (inserted || entry.version != mesh->Version())
    {
        if (!mesh->IsValid())
        {
            if (inserted)
            {
                Log::Warning("Mesh {} is not drawn: its arrays disagree", mesh->name);
            }
            // A zero count hides any earlier upload, and storing the version stops the same arrays
            // being checked again on the next draw.
            entry.indexCount = 0;
            entry.version = mesh->Version();
            entry.mesh = mesh;
            return nullptr;
        }
        Upload(entry, *mesh);
        entry.version = mesh->Version();
        entry.mesh = mesh;
    }
    return entry.indexCount > 0 ? &entry : nullptr;
}

void GlMeshCache::Sweep()
{
    for (auto it = m_Entries.begin(); it != m_Entries.end();)
    {
        if (it->second.mesh.expired())
        {
            // Entry has no destructor that frees GL objects, so this has to come before the erase.
            Release(it->second);
            it = m_Entries.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void GlMeshCache::Upload(Entry& entry, const Mesh& mesh)
{
    if (entry.vao == 0)
    {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(4, entry.buffers);
    }
    glBindVertexArray(entry.vao);
    auto attribute = [&](GLuint index, GLuint buffer, GLint components, const void* data, std::size_t bytes)
    {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, 0, nullptr);
    };
    attribute(0, entry.buffers[0], 3, mesh.vertices.data(), mesh.vertices.size() * sizeof(glm::vec3));
    attribute(1, entry.buffers[1], 3, mesh.normals.data(), mesh.normals.size() * sizeof(glm::vec3));
    attribute(2, entry.buffers[2], 4, mesh.colors.data(), mesh.colors.size() * sizeof(glm::vec4));
    for (GLuint column = 0; column < 4; ++column)
    {
        glEnableVertexAttribArray(InstanceAttribute + column);
        glVertexAttribDivisor(InstanceAttribute + column, 1);
    }
    // The vertex array records this binding, so it is made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.buffers[3]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    entry.indexCount = static_cast<GLsizei>(mesh.indices.size());
    entry.centre = (mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f;
    entry.boundsMin = mesh.BoundsMin();
    entry.boundsMax = mesh.BoundsMax();
    // Measured to the farthest vertex, not the box corner: points one unit out along each axis
    // give radius 1, where the box's half diagonal would give 1.73.
    entry.radius = 0.0f;
    for (const glm::vec3& vertex : mesh.vertices)
    {
        entry.radius = std::max(entry.radius, glm::distance(vertex, entry.centre));
    }
}

void GlMeshCache::Release(Entry& entry)
{
    if (entry.vao != 0)
    {
        glDeleteBuffers(4, entry.buffers);
        glDeleteVertexArrays(1, &entry.vao);
        entry.vao = 0;
    }
}

} // namespace Engine

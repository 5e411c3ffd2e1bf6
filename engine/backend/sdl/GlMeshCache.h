#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace Engine
{

// GPU copies of meshes, uploaded on first draw and again when the mesh's version
// changes. Entries of meshes nobody holds any more are released by Sweep.
class GlMeshCache
{
public:
    // The per-instance model matrix: four vec4 columns from this attribute on, one
    // instance apart. The draw points them into its instance buffer.
    static constexpr GLuint InstanceAttribute = 3;

    struct Entry
    {
        GLuint vao = 0;
        GLuint buffers[4] = {0, 0, 0, 0}; // positions, normals, colours, indices
        GLsizei indexCount = 0;
        std::uint64_t version = 0;
        glm::vec3 centre{0.0f}; // bounding sphere in mesh space, for culling
        float radius = 0.0f;
        glm::vec3 boundsMin{0.0f}; // bounding box in mesh space, for what a draw covers
        glm::vec3 boundsMax{0.0f};
        std::weak_ptr<Mesh> mesh;
    };

    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // The uploaded copy, or null for an empty or invalid mesh.
    const Entry* Get(const MeshPtr& mesh);
    // Frees the copies of destroyed meshes.
    void Sweep();
    std::size_t Size() const { return m_Entries.size(); }

private:
    static void Upload(Entry& entry, const Mesh& mesh);
    static void Release(Entry& entry);

    std::unordered_map<std::uint64_t, Entry> m_Entries;
};

} // namespace Engine

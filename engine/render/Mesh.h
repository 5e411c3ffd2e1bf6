#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"

namespace Engine
{

// Low-poly geometry: triangles over vertices with a normal and a colour each. A flat
// mesh gives every triangle its own three vertices (one normal per face); a smooth one
// shares vertices and averages their normals. Triangles wind so that
// cross(b - a, c - a) points out of the surface. Shared between renderers through
// std::shared_ptr; call MarkChanged after editing the arrays so the GPU copy follows.
class Mesh
{
public:
    Mesh();

    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors; // linear RGBA, multiplied by the material's "_Color"
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    // Unique for the run; the backend caches the GPU copy under it.
    std::uint64_t Id() const { return m_Id; }
    // Bumped by MarkChanged.
    std::uint64_t Version() const { return m_Version; }
    void MarkChanged() { ++m_Version; }

    // Adds a triangle of three new vertices with the face normal.
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Color& color);
    // Two triangles a b c, a c d.
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 const Color& color);
    // Appends `other` moved by `transform` (normals follow the rotation and scale).
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f));
    // Every vertex gets this colour.
    void SetColor(const Color& color);

    // Smooth shading: welds vertices at the same position and colour and averages the
    // face normals around them (area weighted).
    void Smooth();
    // Flat shading: one vertex per triangle corner, each with its face's normal.
    void Flatten();
    // Face normals for a flat mesh, area-weighted averages where vertices are shared.
    void RecalculateNormals();

    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;
    // True when the arrays agree in length and every index names a vertex.
    bool IsValid() const;

private:
    std::uint64_t m_Id;
    std::uint64_t m_Version = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace Engine

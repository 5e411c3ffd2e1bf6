/*
 * Builds and reshapes triangle geometry held in parallel vertex, normal and colour arrays plus an
 * index list. Adding triangles or another mesh only appends, so indices already stored stay valid.
 * Smooth and Flatten convert between shared and separate corners by filling new arrays and then
 * replacing the old ones, while the mesh keeps its id and name. Those two and RecalculateNormals
 * bump the version themselves; after appending or recolouring, the caller calls MarkChanged.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Engine
{

namespace
{
// Atomic, so meshes constructed on different threads still get different ids. Counting starts at
// 1.
std::atomic<std::uint64_t> g_NextMeshId{1};

glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
{
    // A triangle with no area has no direction to normalise; it gets straight up instead of a
    // division by zero.
    const glm::vec3 cross = glm::cross(b - a, c - a);
    const float length = glm::length(cross);
    return length > 1e-12f ? cross / length : glm::vec3(0.0f, 1.0f, 0.0f);
}
} // namespace

Mesh::Mesh() : m_Id(g_NextMeshId++)
{
}

void Mesh::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Color& color)
{
    // Taken before the corners are pushed, so it is the index of the first new one: with 6
    // vertices present the triangle becomes 6, 7, 8.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const glm::vec3 normal = FaceNormal(a, b, c);
    for (const glm::vec3& corner : {a, b, c})
    {
        vertices.push_back(corner);
        normals.push_back(normal);
        colors.push_back(color.ToVec4());
    }
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void Mesh::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                   const Color& color)
{
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform)
{
    // The other mesh's indices count from its own first vertex, so each is shifted by the number
    // of vertices already here.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the plain matrix would tilt them. It needs an invertible transform, so no axis may be
    // scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns the winding inside out; swap two corners to keep it.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (std::size_t i = 0; i < other.vertices.size(); ++i)
    {
        vertices.push_back(glm::vec3(transform * glm::vec4(other.vertices[i], 1.0f)));
        // Missing normals become straight up and missing colours white, so the three arrays still
        // grow by the same amount.
        const glm::vec3 normal = i < other.normals.size() ? other.normals[i] : glm::vec3(0, 1, 0);
        normals.push_back(glm::normalize(normalMatrix * normal));
        colors.push_back(i < other.colors.size() ? other.colors[i] : glm::vec4(1.0f));
    }
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3)
    {
        const std::uint32_t a = base + other.indices[i];
        const std::uint32_t b = base + other.indices[i + 1];
        const std::uint32_t c = base + other.indices[i + 2];
        indices.insert(indices.end(), mirrored ? std::initializer_list<std::uint32_t>{a, c, b}
                                               : std::initializer_list<std::uint32_t>{a, b, c});
    }
}

void Mesh::SetColor(const Color& color)
{
    colors.assign(vertices.size(), color.ToVec4());
}

void Mesh::Flatten()
{
    // Collected in a separate mesh because the old arrays are still being read through the
    // indices. A triangle takes the colour of its first corner, so blends between corners are
    // lost.
    Mesh flat;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const glm::vec4 colour = colors.empty() ? glm::vec4(1.0f) : colors[a];
        flat.AddTriangle(vertices[a], vertices[b], vertices[c],
                         Color(colour.r, colour.g, colour.b, colour.a));
    }
    vertices = std::move(flat.vertices);
    normals = std::move(flat.normals);
    colors = std::move(flat.colors);
    indices = std::move(flat.indices);
    MarkChanged();
}

void Mesh::Smooth()
{
    using Key = std::tuple<float, float, float, float, float, float, float>;
    // Maps position and colour to the new index. Matching is exact, with no tolerance, and corners
    // that differ in colour stay apart, which keeps a hard edge there.
    std::map<Key, std::uint32_t> welded;
    std::vector<glm::vec3> weldedVertices;
    std::vector<glm::vec4> weldedColors;
    std::vector<std::uint32_t> remap(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        const glm::vec3& v = vertices[i];
        const glm::vec4 c = i < colors.size() ? colors[i] : glm::vec4(1.0f);
        const Key key{v.x, v.y, v.z, c.r, c.g, c.b, c.a};
        // The size before insertion is the index a new vertex will get. A quad from AddQuad with
        // four distinct corners goes from 6 vertices to 4, and its indices from 0 1 2 3 4 5 to 0 1
        // 2 0 2 3.
        const auto [found, inserted] =
            welded.try_emplace(key, static_cast<std::uint32_t>(weldedVertices.size()));
        if (inserted)
        {
            weldedVertices.push_back(v);
            weldedColors.push_back(c);
        }
        remap[i] = found->second;
    }
    for (std::uint32_t& index : indices)
    {
        index = remap[index];
    }
    vertices = std::move(weldedVertices);
    colors = std::move(weldedColors);
    // The old normals no longer match the welded vertices in number or order, so they are rebuilt
    // from the remapped triangles.
    RecalculateNormals();
}

void Mesh::RecalculateNormals()
{
    normals.assign(vertices.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product's length is twice the area: larger faces weigh more.
        const glm::vec3 weighted = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += weighted;
        normals[b] += weighted;
        normals[c] += weighted;
    }
    // A vertex that no triangle uses, or whose faces cancel out, has a sum near zero and gets
    // straight up.
    for (glm::vec3& normal : normals)
    {
        const float length = glm::length(normal);
        normal = length > 1e-12f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    MarkChanged();
}

glm::vec3 Mesh::BoundsMin() const
{
    // Without this an empty mesh would return the largest float; it reports the origin from both
    // bounds instead.
    if (vertices.empty())
    {
        return glm::vec3(0.0f);
    }
    glm::vec3 result(std::numeric_limits<float>::max());
    for (const glm::vec3& v : vertices)
    {
        result = glm::min(result, v);
    }
    return result;
}

glm::vec3 Mesh::BoundsMax() const
{
    if (vertices.empty())
    {
        return glm::vec3(0.0f);
    }
    glm::vec3 result(std::numeric_limits<float>::lowest());
    for (const glm::vec3& v : vertices)
    {
        result = glm::max(result, v);
    }
    return result;
}

bool Mesh::IsValid() const
{
    // An empty mesh passes. Run this before code that follows indices unchecked, such as Flatten
    // or RecalculateNormals.
    if (normals.size() != vertices.size() || colors.size() != vertices.size() || indices.size() % 3 != 0)
    {
        return false;
    }
    for (const std::uint32_t index : indices)
    {
        if (index >= vertices.size())
        {
            return false;
        }
    }
    return true;
}

} // namespace Engine

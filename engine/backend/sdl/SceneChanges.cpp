#include "engine/backend/sdl/SceneChanges.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/common.hpp>

namespace Engine
{

namespace
{

// Pixels round a mesh's projected bounds: rasterisation rounds to pixel centres.
constexpr int BoxMargin = 2;

} // namespace

void SceneChanges::BeginFrame()
{
    std::swap(m_Meshes, m_LastMeshes);
    std::swap(m_Boxes, m_LastBoxes);
    m_Meshes.clear();
    m_Boxes.clear();
}

void SceneChanges::Add(const DrawnMesh& mesh, const GlRegion& box)
{
    m_Meshes.push_back(mesh);
    m_Boxes.push_back(box);
}

GlRegion SceneChanges::EndFrame(const FrameState& state, bool comparable, const GlRegion& window,
                                const GlRegion& picture)
{
    const bool same = comparable && m_HasLast && state == m_LastState;
    m_LastState = state;
    m_HasLast = true;
    return same ? ChangedMeshes(picture) : window;
}

GlRegion SceneChanges::ChangedMeshes(const GlRegion& picture) const
{
    GlRegion changed;
    const std::size_t count = m_Meshes.size();
    const std::size_t lastCount = m_LastMeshes.size();
    // Compared place by place: where every mesh covering a pixel is the same one in the same
    // place of the drawing order as before, the pixel is what it was.
    for (std::size_t i = 0; i < std::max(count, lastCount); ++i)
    {
        if (i < count && i < lastCount && m_Meshes[i] == m_LastMeshes[i])
        {
            continue;
        }
        if (i < count)
        {
            changed = GlRegion::Union(changed, m_Boxes[i]);
        }
        if (i < lastCount)
        {
            changed = GlRegion::Union(changed, m_LastBoxes[i]);
        }
    }
    return GlRegion::Intersection(changed, picture);
}

GlRegion SceneChanges::ScreenBox(const glm::vec3& boundsMin, const glm::vec3& boundsMax, const glm::mat4& toEye,
                                 const glm::mat4& projection, float bendPerDistanceSquared, const GlRegion& region)
{
    // The mesh's box in eye space, widened by as much as the world's bend can move it.
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner)
    {
        const glm::vec3 point{(corner & 1) ? boundsMax.x : boundsMin.x,
                              (corner & 2) ? boundsMax.y : boundsMin.y,
                              (corner & 4) ? boundsMax.z : boundsMin.z};
        const glm::vec3 eye = glm::vec3(toEye * glm::vec4(point, 1.0f));
        low = glm::min(low, eye);
        high = glm::max(high, eye);
    }
    const float farthest = std::max(-low.z, -high.z);
    const float slack = bendPerDistanceSquared * farthest * farthest;
    low -= glm::vec3(slack);
    high += glm::vec3(slack);
    // Its corners projected: a perspective division of points all in front of the eye
    // keeps the box conservative.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = left;
    float top = right;
    for (int corner = 0; corner < 8; ++corner)
    {
        const glm::vec4 point{(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                              (corner & 4) ? high.z : low.z, 1.0f};
        const glm::vec4 clip = projection * point;
        if (clip.w <= 1e-4f)
        {
            return region; // reaches behind the eye: anywhere
        }
        left = std::min(left, clip.x / clip.w);
        right = std::max(right, clip.x / clip.w);
        bottom = std::min(bottom, clip.y / clip.w);
        top = std::max(top, clip.y / clip.w);
    }
    // Held a little past the edges, so a box wholly outside stays outside and no corner
    // near the eye overflows the pixel count.
    const auto toPixels = [](float ndc, int origin, int size)
    { return static_cast<float>(origin) + (std::clamp(ndc, -1.5f, 1.5f) + 1.0f) * 0.5f * static_cast<float>(size); };
    const int x0 = static_cast<int>(std::floor(toPixels(left, region.x, region.width))) - BoxMargin;
    const int x1 = static_cast<int>(std::ceil(toPixels(right, region.x, region.width))) + BoxMargin;
    const int y0 = static_cast<int>(std::floor(toPixels(bottom, region.y, region.height))) - BoxMargin;
    const int y1 = static_cast<int>(std::ceil(toPixels(top, region.y, region.height))) + BoxMargin;
    return GlRegion::Intersection({x0, y0, x1 - x0, y1 - y0}, region);
}

} // namespace Engine

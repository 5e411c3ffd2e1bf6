#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/backend/sdl/GlMeshCache.h"
#include "engine/backend/sdl/GlRegion.h"
#include "engine/core/Color.h"
#include "engine/render/Camera.h"

namespace Engine
{

class Material;

// What of the window a frame of the 3D view changes from the last: the frame's state as a
// whole (when it differs, everything) and each mesh drawn, compared place by place in the
// drawing order. Where every mesh covering a pixel is the same one in the same place as
// before, the pixel is what it was; so only the boxes of the meshes that differ, in this
// frame or the last, need drawing again.
class SceneChanges
{
public:
    static constexpr int MaxLights = 8;

    // What a frame's picture as a whole depends on: two frames that agree on it and
    // draw the same meshes in the same places draw the same pixels.
    struct FrameState
    {
        int width = 0;
        int height = 0;
        GlRegion picture;
        GlRegion drawRegion;
        glm::vec3 bars{0.0f};
        glm::mat4 view{0.0f};
        glm::mat4 projection{0.0f};
        CameraClearFlags clearFlags = CameraClearFlags::Nothing;
        Color background;
        bool skyFromImage = false; // else shaded behind the meshes, sharper
        bool billboards = false;   // particles or trails to draw
        std::array<glm::vec4, MaxLights> lightVectors{};
        std::array<glm::vec4, MaxLights> lightColors{};
        int lightCount = 0;
        glm::vec3 ambient{0.0f};
        float curve = 0.0f;
        float tilt = 0.0f;
        float worldShade = 0.0f;
        bool fog = false;
        Color fogColor;
        glm::vec2 fogRange{0.0f};
        bool operator==(const FrameState&) const = default;
    };
    // One queued mesh as drawn: equal ones draw the same pixels.
    struct DrawnMesh
    {
        const GlMeshCache::Entry* entry;
        std::uint64_t version;
        const Material* material;
        glm::vec4 color;
        float unlit;
        bool doubleSided;
        glm::mat4 model;
        bool operator==(const DrawnMesh&) const = default;
    };

    // Forgets the last frame's meshes but one: this frame's are added next.
    void BeginFrame();
    void Add(const DrawnMesh& mesh, const GlRegion& box);
    // What the frame changed within `picture`, or `window` when it is not `comparable` or its
    // state differs from the last frame's.
    GlRegion EndFrame(const FrameState& state, bool comparable, const GlRegion& window, const GlRegion& picture);

    // The pixels of `region` that a mesh with these mesh-space bounds can cover, drawn through
    // `toEye` and `projection` in a world bent by up to `bendPerDistanceSquared` per unit of
    // distance squared; all of `region` when it reaches behind the eye.
    static GlRegion ScreenBox(const glm::vec3& boundsMin, const glm::vec3& boundsMax, const glm::mat4& toEye,
                              const glm::mat4& projection, float bendPerDistanceSquared, const GlRegion& region);

private:
    GlRegion ChangedMeshes(const GlRegion& picture) const;

    std::vector<DrawnMesh> m_Meshes; // this frame's and the last one's, with their boxes
    std::vector<DrawnMesh> m_LastMeshes;
    std::vector<GlRegion> m_Boxes;
    std::vector<GlRegion> m_LastBoxes;
    FrameState m_LastState;
    bool m_HasLast = false;
};

} // namespace Engine

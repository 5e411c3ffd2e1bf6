#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/backend/sdl/BillboardBatch.h"
#include "engine/backend/sdl/GlBlitTarget.h"
#include "engine/backend/sdl/GlMeshCache.h"
#include "engine/backend/sdl/GlRegion.h"
#include "engine/backend/sdl/GlShader.h"
#include "engine/backend/sdl/PostProcess.h"
#include "engine/backend/sdl/SceneChanges.h"
#include "engine/backend/sdl/SkyImage.h"

namespace Engine
{

class Camera;
class Material;
class MeshRenderer;

// The 3D part of a frame: every active camera in depth order clears as its flags say
// (for Skybox the procedural sky: under a camera that holds still, an image of it
// stretched under the meshes; else shaded after the opaque meshes where they left the far
// plane showing), then draws the active mesh renderers (opaque ones front to back, then
// blended ones back to front), then particles and trails. After the last camera with
// postProcessing, the post pass processes everything drawn so far.
//
// A frame is prepared before it is drawn, which tells what of the window it changes: for
// one camera with the same view, lights and settled sky as the last frame, no particles
// and no post pass, only where a mesh moved or changed; else the whole window.
class SceneRenderer
{
public:
    SceneRenderer() = default;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // False (with a log line) when a shader does not build.
    bool Init();
    // A frame for `picture` of framebuffer 0, which is `width` x `height` pixels; the rest
    // of it is cleared to `bars`. Below a render scale of 1 the view is drawn into a smaller
    // image first and stretched over the picture. Returns what of the window this frame
    // differs in from the last one prepared (empty: nothing; else at most the picture, or the
    // whole window when that cannot be told).
    GlRegion Prepare(int width, int height, const GlRegion& picture, float renderScale, const glm::vec3& bars);
    // Draws the prepared frame, touching only `redraw` of the window.
    void Draw(const GlRegion& redraw);

    // Meshes drawn and skipped by culling in the last frame, for benchmarks.
    int DrawnMeshes() const { return m_Drawn; }
    int CulledMeshes() const { return m_Culled; }

private:
    struct View
    {
        glm::mat4 view;
        glm::mat4 projection;
        glm::vec3 position;
        float bendPerDistanceSquared;
    };
    struct Queued
    {
        const MeshRenderer* renderer;
        const GlMeshCache::Entry* entry;
        float depth;
        int batch; // queued draws of one mesh and one material share a batch
        int order; // place in the list before it is sorted, to break ties
    };

    static View ViewOf(const Camera& camera);
    // Queues the single camera's meshes and notes them; false when the frame must be drawn
    // whole whatever its meshes do.
    bool PrepareSingleCamera(SceneChanges::FrameState& state);
    void DrawCameras(GLuint framebuffer, const GlRegion& region, const GlRegion& scissor);
    void DrawCamera(int index, GLuint framebuffer, const GlRegion& region, const GlRegion& scissor);
    void Clear(const Camera& camera);
    // Shades the sky into its image when it has changed (or moved by a pixel) and stretches
    // that under the meshes; false when there is no image (then the sky is shaded behind them).
    bool CopySkyUnderMeshes(const View& view, GLuint framebuffer, const GlRegion& region, const GlRegion& scissor);
    // Whether the sky's camera has the view and projection it had the last frame.
    bool CameraHeldStill(const View& view);
    SkyUniforms SkyUniformsOf(const View& view) const;
    // `behindMeshes`: only where the opaque meshes left the far plane; else everywhere.
    void ShadeSky(const SkyUniforms& uniforms, bool behindMeshes);
    void SetFrameUniforms(GlShader& shader, const View& view);
    void SetLights(SceneChanges::FrameState& state);
    void Queue(const View& view);
    void SortOpaque();
    void UploadInstances();
    void DrawOpaque();
    void DrawBlended();
    // `count` instances of the renderer's mesh and material from instance `first` on.
    void DrawInstances(const MeshRenderer& renderer, const GlMeshCache::Entry& entry, int first, int count);
    static float UnlitOf(const Material* material);
    bool Visible(const MeshRenderer& renderer, const GlMeshCache::Entry& entry, const View& view,
                 float& depth) const;

    GlShader m_MeshShader;            // any lights
    GlShader m_SunShader;             // one directional light
    GlShader* m_Mesh = &m_MeshShader; // the one this frame's lights need
    GlShader m_SkyShader;
    SkyImage m_SkyImage;
    GlMeshCache m_Meshes;
    BillboardBatch m_Billboards;
    PostProcess m_Post;
    GlBlitTarget m_ScaledImage; // the view drawn smaller, below a render scale of 1
    GLuint m_EmptyVao = 0;
    GLuint m_InstanceBuffer = 0;
    std::vector<Camera*> m_Cameras;            // this frame's, in drawing order
    std::vector<glm::mat4> m_InstanceMatrices; // the opaque queue's, then the blended one's
    std::vector<Queued> m_OpaqueList;
    std::vector<Queued> m_BlendedList;
    struct BatchKey
    {
        const GlMeshCache::Entry* entry;
        const Material* material;
        bool operator==(const BatchKey&) const = default;
    };
    std::vector<BatchKey> m_Batches; // this frame's, in the order their first members are drawn
    // The prepared frame's.
    int m_Width = 0;
    int m_Height = 0;
    GlRegion m_Picture;
    bool m_Scaled = false;  // drawn smaller, then stretched over the picture
    GlRegion m_DrawRegion;  // what the cameras draw into: the picture, or the smaller image
    glm::vec3 m_Bars{0.0f};
    int m_QueuedCamera = -1; // the camera whose meshes Prepare queued, if any
    View m_QueuedView{};
    bool m_QueuedHeldStill = false;
    SceneChanges m_Changes;
    glm::mat4 m_LastSkyView{0.0f};
    glm::mat4 m_LastSkyProjection{0.0f};
    glm::vec3 m_SunDirection{0.0f, 1.0f, 0.0f};
    glm::vec3 m_SunColor{1.0f};
    int m_Drawn = 0;
    int m_Culled = 0;
    std::uint64_t m_Frames = 0;
};

} // namespace Engine

#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/backend/sdl/BillboardBatch.h"
#include "engine/backend/sdl/GlMeshCache.h"
#include "engine/backend/sdl/GlShader.h"
#include "engine/backend/sdl/PostProcess.h"

namespace Engine
{

class Camera;
class MeshRenderer;

// The 3D part of a frame: every active camera in depth order clears as its flags say
// (the procedural sky for Skybox), then draws the active mesh renderers (opaque first,
// then blended ones back to front), then particles and trails. After the last camera
// with postProcessing, the post pass processes everything drawn so far.
class SceneRenderer
{
public:
    // False (with a log line) when a shader does not build.
    bool Init();
    // Into framebuffer 0 of `width` x `height` pixels.
    void Draw(int width, int height);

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
    struct Blended
    {
        const MeshRenderer* renderer;
        const GlMeshCache::Entry* entry;
        float depth;
    };

    void DrawCamera(const Camera& camera);
    void Clear(const Camera& camera);
    void DrawSky(const View& view);
    void SetFrameUniforms(GlShader& shader, const View& view);
    void SetLights();
    void DrawOpaque(const View& view);
    void DrawBlended();
    void DrawOne(const MeshRenderer& renderer, const GlMeshCache::Entry& entry);
    bool Visible(const MeshRenderer& renderer, const GlMeshCache::Entry& entry, const View& view,
                 float& depth) const;

    GlShader m_MeshShader;
    GlShader m_SkyShader;
    GlMeshCache m_Meshes;
    BillboardBatch m_Billboards;
    PostProcess m_Post;
    GLuint m_EmptyVao = 0;
    std::vector<Blended> m_BlendedList;
    glm::vec3 m_SunDirection{0.0f, 1.0f, 0.0f};
    glm::vec3 m_SunColor{1.0f};
    int m_Drawn = 0;
    int m_Culled = 0;
    std::uint64_t m_Frames = 0;
};

} // namespace Engine

#include "engine/backend/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/backend/sdl/ShaderSources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace Engine
{

namespace
{

constexpr int MaxLights = SceneChanges::MaxLights;
// Below this share of the picture's height the 3D view is drawn smaller and stretched.
constexpr float MinimumUsefulScale = 0.8f;
// Lights a scene that has none, so shapes keep their facets: from above, behind the viewer.
const glm::vec3 DefaultToLight = glm::normalize(glm::vec3(-0.35f, 0.8f, -0.45f));

std::string Source(const char* first, const char* second = "")
{
    return std::string("#version 330 core\n") + first + second;
}

glm::vec3 Rgb(const Color& color)
{
    return {color.r, color.g, color.b};
}

} // namespace

SceneRenderer::~SceneRenderer()
{
    m_ScaledImage.Release();
    m_SkyImage.Release();
    glDeleteBuffers(1, &m_InstanceBuffer);
    glDeleteVertexArrays(1, &m_EmptyVao);
}

bool SceneRenderer::Init()
{
    const std::string vertexHead =
        std::string(ShaderSources::WorldBend) + ShaderSources::MeshFog + ShaderSources::MeshInstance;
    const std::string meshVertex = Source(vertexHead.c_str(), ShaderSources::MeshVertex);
    const std::string meshFragment = Source(ShaderSources::MeshFragment);
    const std::string sunVertex = Source(vertexHead.c_str(), ShaderSources::SunMeshVertex);
    const std::string sunFragment = Source(ShaderSources::SunMeshFragment);
    const std::string skyVertex = Source(ShaderSources::SkyVertex);
    const std::string skyFragment = Source(ShaderSources::SkyFragment);
    glGenVertexArrays(1, &m_EmptyVao);
    glGenBuffers(1, &m_InstanceBuffer);
    return m_MeshShader.Build("mesh", meshVertex.c_str(), meshFragment.c_str()) &&
           m_SunShader.Build("sun mesh", sunVertex.c_str(), sunFragment.c_str()) &&
           m_SkyShader.Build("sky", skyVertex.c_str(), skyFragment.c_str()) && m_Billboards.Init() &&
           m_Post.Init();
}

GlRegion SceneRenderer::Prepare(int width, int height, const GlRegion& picture, float renderScale,
                                const glm::vec3& bars)
{
    m_Drawn = 0;
    m_Culled = 0;
    if (++m_Frames % 300 == 0)
    {
        m_Meshes.Sweep();
    }
    m_Width = width;
    m_Height = height;
    m_Picture = picture;
    m_Bars = bars;
    const int scaledWidth = std::max(1, static_cast<int>(std::lround(picture.width * renderScale)));
    const int scaledHeight = std::max(1, static_cast<int>(std::lround(picture.height * renderScale)));
    // Stretching the smaller picture back up is a full-window pass of its own, dearer on
    // software GL than the pixels a small cut saves: scale only when it saves plenty.
    m_Scaled = (scaledWidth < picture.width || scaledHeight < picture.height) && renderScale < MinimumUsefulScale;
    m_DrawRegion = m_Scaled ? GlRegion{0, 0, scaledWidth, scaledHeight} : picture;
    Camera::AllCameras(m_Cameras);
    SceneChanges::FrameState state;
    state.width = width;
    state.height = height;
    state.picture = picture;
    state.drawRegion = m_DrawRegion;
    state.bars = bars;
    SetLights(state);
    m_Changes.BeginFrame();
    m_QueuedCamera = -1;
    // Particles and trails move every frame and are not followed one by one; the frame after
    // the last of them differs in its state.
    state.billboards = BillboardBatch::AnythingToDraw();
    const bool comparable = m_Cameras.size() == 1 && PrepareSingleCamera(state) && !state.billboards;
    const GlRegion window{0, 0, width, height};
    GlRegion changed = m_Changes.EndFrame(state, comparable, window, picture);
    if (m_Scaled && !changed.Empty() && !(changed == window))
    {
        // A mesh drawn smaller reaches up to a texel further once filtered up.
        const int spread = static_cast<int>(std::ceil(static_cast<float>(picture.width) / scaledWidth)) + 1;
        changed = GlRegion::Intersection(
            {changed.x - spread, changed.y - spread, changed.width + 2 * spread, changed.height + 2 * spread},
            picture);
    }
    return changed;
}

SceneRenderer::View SceneRenderer::ViewOf(const Camera& camera)
{
    View view{camera.WorldToCameraMatrix(), camera.ProjectionMatrix(), camera.GetTransform().Position(), 0.0f};
    view.bendPerDistanceSquared = (std::abs(RenderSettings::GetGlobalFloat(ShaderProperties::CurveStrength)) +
                                   std::abs(RenderSettings::GetGlobalFloat(ShaderProperties::TiltStrength))) *
                                  0.001f;
    return view;
}

bool SceneRenderer::PrepareSingleCamera(SceneChanges::FrameState& state)
{
    const Camera& camera = *m_Cameras[0];
    const View view = ViewOf(camera);
    state.view = view.view;
    state.projection = view.projection;
    state.clearFlags = camera.clearFlags;
    state.background = camera.backgroundColor;
    state.curve = RenderSettings::GetGlobalFloat(ShaderProperties::CurveStrength);
    state.tilt = RenderSettings::GetGlobalFloat(ShaderProperties::TiltStrength);
    state.worldShade = RenderSettings::GetGlobalFloat(ShaderProperties::WorldShade);
    state.fog = RenderSettings::fog;
    state.fogColor = RenderSettings::fogColor;
    state.fogRange = {RenderSettings::fogStart, RenderSettings::fogEnd};
    m_QueuedCamera = 0;
    m_QueuedView = view;
    const bool sky = camera.clearFlags == CameraClearFlags::Skybox && RenderSettings::Skybox() != nullptr;
    m_QueuedHeldStill = sky && CameraHeldStill(view);
    state.skyFromImage = m_QueuedHeldStill;
    // The sky counts as unchanged only while its image is copied again as it is.
    const bool skySettled =
        !sky || (m_QueuedHeldStill &&
                 !m_SkyImage.NeedsShading(SkyUniformsOf(view), m_DrawRegion.width, m_DrawRegion.height));
    Queue(view);
    SortOpaque();
    for (const auto* list : {&m_OpaqueList, &m_BlendedList})
    {
        for (const Queued& queued : *list)
        {
            const Material* material = queued.renderer->material;
            const glm::mat4& model = queued.renderer->GetTransform().LocalToWorldMatrix();
            m_Changes.Add({queued.entry, queued.entry->version, material,
                           material ? material->MainColor().ToVec4() : glm::vec4(1.0f), UnlitOf(material),
                           material != nullptr && material->doubleSided, model},
                          SceneChanges::ScreenBox(queued.entry->boundsMin, queued.entry->boundsMax,
                                                  view.view * model, view.projection,
                                                  view.bendPerDistanceSquared, m_Picture));
        }
    }
    return skySettled && !camera.postProcessing;
}

void SceneRenderer::Draw(const GlRegion& redraw)
{
    const GlRegion whole{0, 0, m_Width, m_Height};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, m_Width, m_Height);
    const GlRegion& picture = m_Picture;
    if ((picture.width < m_Width || picture.height < m_Height) && redraw == whole)
    {
        // Software rendering pays per pixel: the bars only when there are any.
        glClearColor(m_Bars.r, m_Bars.g, m_Bars.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const GlRegion scissor = GlRegion::Intersection(picture, redraw);
    if (scissor.Empty())
    {
        return;
    }
    if (!m_Scaled)
    {
        m_ScaledImage.Release();
        DrawCameras(0, picture, scissor);
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    if (m_ScaledImage.Width() != m_DrawRegion.width || m_ScaledImage.Height() != m_DrawRegion.height)
    {
        // Formats every GL 3.3 driver must draw into.
        m_ScaledImage.Make(m_DrawRegion.width, m_DrawRegion.height, true);
    }
    // The texels the redrawn pixels are filtered from, and one more all round.
    const float toScaled = static_cast<float>(m_DrawRegion.width) / static_cast<float>(picture.width);
    const float toScaledY = static_cast<float>(m_DrawRegion.height) / static_cast<float>(picture.height);
    const int left = static_cast<int>(std::floor((scissor.x - picture.x) * toScaled)) - 1;
    const int bottom = static_cast<int>(std::floor((scissor.y - picture.y) * toScaledY)) - 1;
    const int right = static_cast<int>(std::ceil((scissor.x + scissor.width - picture.x) * toScaled)) + 1;
    const int top = static_cast<int>(std::ceil((scissor.y + scissor.height - picture.y) * toScaledY)) + 1;
    const GlRegion scaledScissor =
        GlRegion::Intersection({left, bottom, right - left, top - bottom}, m_DrawRegion);
    DrawCameras(m_ScaledImage.Framebuffer(), m_DrawRegion, scaledScissor);
    // The whole stretch, cut to what is redrawn: each pixel gets what a whole copy gives it.
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ScaledImage.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_DrawRegion.width, m_DrawRegion.height, picture.x, picture.y,
                      picture.x + picture.width, picture.y + picture.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::DrawCameras(GLuint framebuffer, const GlRegion& region, const GlRegion& scissor)
{
    const std::vector<Camera*>& cameras = m_Cameras;
    int lastPost = -1;
    for (int i = 0; i < static_cast<int>(cameras.size()); ++i)
    {
        if (cameras[i]->postProcessing)
        {
            lastPost = i;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(region.x, region.y, region.width, region.height);
    // Clears fill the scissor box, not the viewport: the cameras' clears stay in the picture,
    // and within what this frame redraws.
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    glEnable(GL_SCISSOR_TEST);
    // A first camera with a sky or a colour covers every pixel itself (the sky fills what
    // the opaque meshes leave): clearing before it would write the picture twice.
    const bool firstCoversAll = !cameras.empty() && (cameras[0]->clearFlags == CameraClearFlags::Skybox ||
                                                     cameras[0]->clearFlags == CameraClearFlags::SolidColor);
    if (!firstCoversAll)
    {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (int i = 0; i < static_cast<int>(cameras.size()); ++i)
    {
        DrawCamera(i, framebuffer, region, scissor);
        if (i == lastPost)
        {
            // Cameras after this one draw over the processed image.
            m_Post.Apply(framebuffer, region, i + 1 < static_cast<int>(cameras.size()));
        }
    }
}

void SceneRenderer::SetLights(SceneChanges::FrameState& state)
{
    std::array<glm::vec4, MaxLights>& vectors = state.lightVectors;
    std::array<glm::vec4, MaxLights>& colors = state.lightColors;
    int count = 0;
    bool sunFound = false;
    for (const Light* light : Light::All())
    {
        if (count == MaxLights)
        {
            break;
        }
        const glm::vec3 tint = Rgb(light->color) * light->intensity;
        if (light->type == LightType::Directional)
        {
            const glm::vec3 toLight = -light->GetTransform().Forward();
            vectors[count] = glm::vec4(toLight, 0.0f);
            if (!sunFound)
            {
                m_SunDirection = toLight;
                m_SunColor = tint;
                sunFound = true;
            }
        }
        else
        {
            vectors[count] = glm::vec4(light->GetTransform().Position(), 1.0f);
        }
        colors[count] = glm::vec4(tint, light->range);
        ++count;
    }
    if (count == 0)
    {
        vectors[0] = glm::vec4(DefaultToLight, 0.0f);
        colors[0] = glm::vec4(0.85f, 0.85f, 0.8f, 0.0f);
        count = 1;
    }
    if (!sunFound)
    {
        m_SunDirection = DefaultToLight;
        m_SunColor = glm::vec3(0.9f, 0.85f, 0.7f);
    }
    const glm::vec3 ambient = Rgb(RenderSettings::ambientLight);
    state.lightCount = count;
    state.ambient = ambient;
    if (count == 1 && vectors[0].w == 0.0f)
    {
        m_Mesh = &m_SunShader;
        m_SunShader.Use();
        m_SunShader.Set(Uniform::SunVector, glm::vec3(vectors[0]));
        m_SunShader.Set(Uniform::SunColor, glm::vec3(colors[0]));
        m_SunShader.Set(Uniform::Ambient, ambient);
        return;
    }
    m_Mesh = &m_MeshShader;
    m_MeshShader.Use();
    m_MeshShader.Set(Uniform::LightCount, count);
    m_MeshShader.SetArray(Uniform::LightVector, vectors.data(), count);
    m_MeshShader.SetArray(Uniform::LightColor, colors.data(), count);
    m_MeshShader.Set(Uniform::Ambient, ambient);
}

void SceneRenderer::SetFrameUniforms(GlShader& shader, const View& view)
{
    shader.Use();
    shader.Set(Uniform::View, view.view);
    shader.Set(Uniform::Projection, view.projection);
    shader.Set(Uniform::Curve, RenderSettings::GetGlobalFloat(ShaderProperties::CurveStrength));
    shader.Set(Uniform::Tilt, RenderSettings::GetGlobalFloat(ShaderProperties::TiltStrength));
    shader.Set(Uniform::Fog, RenderSettings::fog ? 1 : 0);
    shader.Set(Uniform::FogColor, Rgb(RenderSettings::fogColor));
    shader.Set(Uniform::FogRange, glm::vec2(RenderSettings::fogStart, RenderSettings::fogEnd));
}

void SceneRenderer::DrawCamera(int index, GLuint framebuffer, const GlRegion& region, const GlRegion& scissor)
{
    const Camera& camera = *m_Cameras[index];
    const bool queued = index == m_QueuedCamera;
    const View view = queued ? m_QueuedView : ViewOf(camera);
    Clear(camera);
    const bool sky = camera.clearFlags == CameraClearFlags::Skybox && RenderSettings::Skybox() != nullptr;
    // A camera holding still is a menu's, where the sky fills most of the picture and the
    // image pays; a flying camera's meshes cover enough of it that shading only the sky
    // they leave showing costs less than copying a whole image.
    const bool heldStill = queued ? m_QueuedHeldStill : sky && CameraHeldStill(view);
    const bool skyCopied = sky && heldStill && CopySkyUnderMeshes(view, framebuffer, region, scissor);
    SetFrameUniforms(*m_Mesh, view);
    m_Mesh->Set(Uniform::CameraPosition, view.position);
    m_Mesh->Set(Uniform::WorldShade, RenderSettings::GetGlobalFloat(ShaderProperties::WorldShade));
    if (!queued)
    {
        Queue(view);
        SortOpaque();
    }
    UploadInstances();
    DrawOpaque();
    if (sky && !skyCopied)
    {
        ShadeSky(SkyUniformsOf(view), true);
    }
    DrawBlended();
    SetFrameUniforms(m_Billboards.Shader(), view);
    m_Billboards.Draw(view.view, view.projection, view.position);
}

bool SceneRenderer::CameraHeldStill(const View& view)
{
    const bool still = view.view == m_LastSkyView && view.projection == m_LastSkyProjection;
    m_LastSkyView = view.view;
    m_LastSkyProjection = view.projection;
    return still;
}

bool SceneRenderer::CopySkyUnderMeshes(const View& view, GLuint framebuffer, const GlRegion& region,
                                       const GlRegion& scissor)
{
    const SkyUniforms uniforms = SkyUniformsOf(view);
    if (m_SkyImage.NeedsShading(uniforms, region.width, region.height))
    {
        if (!m_SkyImage.BeginShading(uniforms, region.width, region.height))
        {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            return false;
        }
        ShadeSky(uniforms, false);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(region.x, region.y, region.width, region.height);
        glEnable(GL_SCISSOR_TEST);
    }
    // The meshes drawn next cover it as they would cover the far plane.
    m_SkyImage.CopyTo(framebuffer, region, scissor);
    return true;
}

void SceneRenderer::Clear(const Camera& camera)
{
    switch (camera.clearFlags)
    {
    case CameraClearFlags::Skybox:
        if (RenderSettings::Skybox() != nullptr)
        {
            // The sky itself is stretched from its smaller image under the meshes (or,
            // without one, shaded after them where they left the far plane showing).
            glClear(GL_DEPTH_BUFFER_BIT);
            return;
        }
        [[fallthrough]];
    case CameraClearFlags::SolidColor:
    {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        return;
    case CameraClearFlags::Nothing:
        return;
    }
}

SkyUniforms SceneRenderer::SkyUniformsOf(const View& view) const
{
    const Material& sky = *RenderSettings::Skybox();
    glm::mat4 rotationOnly = view.view;
    rotationOnly[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    // The sky turns by _Rotation about the vertical: x' = c x - s z, z' = s x + c z.
    const float angle = glm::radians(sky.GetFloat(ShaderProperties::Rotation));
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const glm::mat3 turn(glm::vec3(c, 0.0f, s), glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(-s, 0.0f, c));
    SkyUniforms uniforms;
    uniforms.skyFromClip = glm::mat4(turn) * glm::inverse(view.projection * rotationOnly);
    uniforms.tint = Rgb(sky.GetColor(ShaderProperties::Tint)) * Rgb(sky.MainColor());
    uniforms.sunDirection = turn * glm::normalize(m_SunDirection);
    uniforms.sunColor = m_SunColor;
    uniforms.fog = RenderSettings::fog ? 1 : 0;
    uniforms.fogColor = Rgb(RenderSettings::fogColor);
    uniforms.worldShade = RenderSettings::GetGlobalFloat(ShaderProperties::WorldShade);
    return uniforms;
}

void SceneRenderer::ShadeSky(const SkyUniforms& uniforms, bool behindMeshes)
{
    m_SkyShader.Use();
    m_SkyShader.Set(Uniform::SkyFromClip, uniforms.skyFromClip);
    m_SkyShader.Set(Uniform::Tint, uniforms.tint);
    m_SkyShader.Set(Uniform::SunDirection, uniforms.sunDirection);
    m_SkyShader.Set(Uniform::SunColor, uniforms.sunColor);
    m_SkyShader.Set(Uniform::Fog, uniforms.fog);
    m_SkyShader.Set(Uniform::FogColor, uniforms.fogColor);
    m_SkyShader.Set(Uniform::WorldShade, uniforms.worldShade);
    if (behindMeshes)
    {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL); // at the far plane: only where nothing was drawn
    }
    else
    {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m_EmptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

bool SceneRenderer::Visible(const MeshRenderer& renderer, const GlMeshCache::Entry& entry, const View& view,
                            float& depth) const
{
    const Transform& transform = renderer.GetTransform();
    const glm::vec3 scale = glm::abs(transform.LossyScale());
    const float radius = entry.radius * std::max({scale.x, scale.y, scale.z});
    const glm::vec4 eye = view.view * (transform.LocalToWorldMatrix() * glm::vec4(entry.centre, 1.0f));
    depth = -eye.z;
    if (depth + radius < 0.0f)
    {
        return false;
    }
    // The bend moves far things; widen the test by as much as it can move them.
    const float slack = radius + view.bendPerDistanceSquared * depth * depth;
    const float tanY = 1.0f / view.projection[1][1];
    const float tanX = 1.0f / view.projection[0][0];
    const float ahead = std::max(depth, 0.0f);
    return std::abs(eye.x) <= ahead * tanX + slack * std::sqrt(1.0f + tanX * tanX) &&
           std::abs(eye.y) <= ahead * tanY + slack * std::sqrt(1.0f + tanY * tanY);
}

void SceneRenderer::Queue(const View& view)
{
    m_OpaqueList.clear();
    m_BlendedList.clear();
    for (const MeshRenderer* renderer : MeshRenderer::All())
    {
        const GlMeshCache::Entry* entry = m_Meshes.Get(renderer->mesh);
        float depth = 0.0f;
        if (entry == nullptr)
        {
            continue;
        }
        if (!Visible(*renderer, *entry, view, depth))
        {
            ++m_Culled;
            continue;
        }
        const bool blended = renderer->material != nullptr && renderer->material->MainColor().a < 0.999f;
        std::vector<Queued>& list = blended ? m_BlendedList : m_OpaqueList;
        list.push_back({renderer, entry, depth, 0, static_cast<int>(list.size())});
    }
    // Ties broken by the order queued: as stable as std::stable_sort, without the buffer it
    // allocates every frame.
    std::sort(m_BlendedList.begin(), m_BlendedList.end(), [](const Queued& a, const Queued& b)
              { return a.depth != b.depth ? a.depth > b.depth : a.order < b.order; });
}

void SceneRenderer::SortOpaque()
{
    // Front to back, so that the depth test rejects hidden pixels before they are shaded,
    // but in batches of one mesh and material drawn at once: a batch goes where its
    // nearest member would, its members front to back.
    std::sort(m_OpaqueList.begin(), m_OpaqueList.end(), [](const Queued& a, const Queued& b)
              { return a.depth != b.depth ? a.depth < b.depth : a.order < b.order; });
    // A scene has a few dozen meshes and materials: a search of a kept list is quicker
    // than a map, and allocates nothing once it has grown.
    m_Batches.clear();
    for (int i = 0; i < static_cast<int>(m_OpaqueList.size()); ++i)
    {
        Queued& queued = m_OpaqueList[i];
        queued.order = i;
        const BatchKey key{queued.entry, queued.renderer->material};
        const auto found = std::find(m_Batches.begin(), m_Batches.end(), key);
        queued.batch = static_cast<int>(found - m_Batches.begin());
        if (found == m_Batches.end())
        {
            m_Batches.push_back(key);
        }
    }
    std::sort(m_OpaqueList.begin(), m_OpaqueList.end(), [](const Queued& a, const Queued& b)
              { return a.batch != b.batch ? a.batch < b.batch : a.order < b.order; });
}

void SceneRenderer::UploadInstances()
{
    m_InstanceMatrices.clear();
    for (const auto* list : {&m_OpaqueList, &m_BlendedList})
    {
        for (const Queued& queued : *list)
        {
            m_InstanceMatrices.push_back(queued.renderer->GetTransform().LocalToWorldMatrix());
        }
    }
    if (m_InstanceMatrices.empty())
    {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceMatrices.size() * sizeof(glm::mat4)),
                 m_InstanceMatrices.data(), GL_STREAM_DRAW);
}

void SceneRenderer::DrawOpaque()
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW); // the engine's left-handed world turns counter-clockwise faces around
    const int count = static_cast<int>(m_OpaqueList.size());
    for (int first = 0, last = 0; first < count; first = last)
    {
        while (last < count && m_OpaqueList[last].batch == m_OpaqueList[first].batch)
        {
            ++last;
        }
        DrawInstances(*m_OpaqueList[first].renderer, *m_OpaqueList[first].entry, first, last - first);
    }
}

void SceneRenderer::DrawBlended()
{
    if (m_BlendedList.empty())
    {
        return;
    }
    m_Mesh->Use();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // One by one: blending needs them back to front, whatever their mesh.
    const int first = static_cast<int>(m_OpaqueList.size());
    for (int i = 0; i < static_cast<int>(m_BlendedList.size()); ++i)
    {
        DrawInstances(*m_BlendedList[i].renderer, *m_BlendedList[i].entry, first + i, 1);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

float SceneRenderer::UnlitOf(const Material* material)
{
    const float unlit = material == nullptr
                            ? 0.0f
                            : (material->unlit ? 1.0f : material->GetFloat(ShaderProperties::Emission));
    return std::clamp(unlit, 0.0f, 1.0f);
}

void SceneRenderer::DrawInstances(const MeshRenderer& renderer, const GlMeshCache::Entry& entry, int first,
                                  int count)
{
    const Material* material = renderer.material;
    m_Mesh->Set(Uniform::Color, material ? material->MainColor().ToVec4() : glm::vec4(1.0f));
    m_Mesh->Set(Uniform::Unlit, UnlitOf(material));
    if (material != nullptr && material->doubleSided)
    {
        glDisable(GL_CULL_FACE);
    }
    else
    {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    for (GLuint column = 0; column < 4; ++column)
    {
        const std::size_t offset = (static_cast<std::size_t>(first) * 4 + column) * sizeof(glm::vec4);
        glVertexAttribPointer(GlMeshCache::InstanceAttribute + column, 4, GL_FLOAT, GL_FALSE,
                              sizeof(glm::mat4), reinterpret_cast<const void*>(offset));
    }
    glDrawElementsInstanced(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr, count);
    glBindVertexArray(0);
    m_Drawn += count;
}

} // namespace Engine

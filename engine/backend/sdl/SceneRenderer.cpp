#include "engine/backend/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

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

constexpr int MaxLights = 8;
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

bool SceneRenderer::Init()
{
    const std::string meshVertex = Source(ShaderSources::WorldBend, ShaderSources::MeshVertex);
    const std::string meshFragment = Source(ShaderSources::MeshFragment);
    const std::string skyVertex = Source(ShaderSources::FullScreenVertex);
    const std::string skyFragment = Source(ShaderSources::SkyFragment);
    glGenVertexArrays(1, &m_EmptyVao);
    return m_MeshShader.Build("mesh", meshVertex.c_str(), meshFragment.c_str()) &&
           m_SkyShader.Build("sky", skyVertex.c_str(), skyFragment.c_str()) && m_Billboards.Init() &&
           m_Post.Init();
}

void SceneRenderer::Draw(int width, int height)
{
    m_Drawn = 0;
    m_Culled = 0;
    if (++m_Frames % 300 == 0)
    {
        m_Meshes.Sweep();
    }
    const std::vector<Camera*> cameras = Camera::AllCameras();
    int lastPost = -1;
    for (int i = 0; i < static_cast<int>(cameras.size()); ++i)
    {
        if (cameras[i]->postProcessing)
        {
            lastPost = i;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetLights();
    for (int i = 0; i < static_cast<int>(cameras.size()); ++i)
    {
        DrawCamera(*cameras[i]);
        if (i == lastPost)
        {
            m_Post.Apply(width, height);
        }
    }
}

void SceneRenderer::SetLights()
{
    glm::vec4 vectors[MaxLights];
    glm::vec4 colors[MaxLights];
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
    m_MeshShader.Use();
    m_MeshShader.Set("uLightCount", count);
    m_MeshShader.SetArray("uLightVector", vectors, count);
    m_MeshShader.SetArray("uLightColor", colors, count);
    m_MeshShader.Set("uAmbient", Rgb(RenderSettings::ambientLight));
}

void SceneRenderer::SetFrameUniforms(GlShader& shader, const View& view)
{
    shader.Use();
    shader.Set("uView", view.view);
    shader.Set("uProjection", view.projection);
    shader.Set("uCurve", RenderSettings::GetGlobalFloat("_CurveStrength"));
    shader.Set("uTilt", RenderSettings::GetGlobalFloat("_TiltStrength"));
    shader.Set("uFog", RenderSettings::fog ? 1 : 0);
    shader.Set("uFogColor", Rgb(RenderSettings::fogColor));
    shader.Set("uFogRange", glm::vec2(RenderSettings::fogStart, RenderSettings::fogEnd));
}

void SceneRenderer::DrawCamera(const Camera& camera)
{
    View view{camera.WorldToCameraMatrix(), camera.ProjectionMatrix(), camera.GetTransform().Position(),
              0.0f};
    view.bendPerDistanceSquared = (std::abs(RenderSettings::GetGlobalFloat("_CurveStrength")) +
                                   std::abs(RenderSettings::GetGlobalFloat("_TiltStrength"))) *
                                  0.001f;
    Clear(camera);
    SetFrameUniforms(m_MeshShader, view);
    m_MeshShader.Set("uCameraPosition", view.position);
    m_MeshShader.Set("uWorldShade", RenderSettings::GetGlobalFloat("_WorldShade"));
    DrawOpaque(view);
    if (camera.clearFlags == CameraClearFlags::Skybox && RenderSettings::Skybox() != nullptr)
    {
        DrawSky(view);
    }
    DrawBlended();
    SetFrameUniforms(m_Billboards.Shader(), view);
    m_Billboards.Draw(view.view, view.projection, view.position);
}

void SceneRenderer::Clear(const Camera& camera)
{
    switch (camera.clearFlags)
    {
    case CameraClearFlags::Skybox:
        if (RenderSettings::Skybox() != nullptr)
        {
            // The sky itself is drawn after the opaque meshes, only where they left the
            // far plane showing: software rendering pays for every shaded pixel.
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

void SceneRenderer::DrawSky(const View& view)
{
    const Material& sky = *RenderSettings::Skybox();
    glm::mat4 rotationOnly = view.view;
    rotationOnly[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    const glm::vec3 tint = Rgb(sky.GetColor("_Tint")) * Rgb(sky.MainColor());
    m_SkyShader.Use();
    m_SkyShader.Set("uInverseViewProjection", glm::inverse(view.projection * rotationOnly));
    m_SkyShader.Set("uTint", tint);
    m_SkyShader.Set("uRotation", glm::radians(sky.GetFloat("_Rotation")));
    m_SkyShader.Set("uSunDirection", glm::normalize(m_SunDirection));
    m_SkyShader.Set("uSunColor", m_SunColor);
    m_SkyShader.Set("uFog", RenderSettings::fog ? 1 : 0);
    m_SkyShader.Set("uFogColor", Rgb(RenderSettings::fogColor));
    m_SkyShader.Set("uWorldShade", RenderSettings::GetGlobalFloat("_WorldShade"));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL); // at the far plane: only where nothing was drawn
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

void SceneRenderer::DrawOpaque(const View& view)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW); // the engine's left-handed world turns counter-clockwise faces around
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
        if (renderer->material != nullptr && renderer->material->MainColor().a < 0.999f)
        {
            m_BlendedList.push_back({renderer, entry, depth});
            continue;
        }
        DrawOne(*renderer, *entry);
    }
}

void SceneRenderer::DrawBlended()
{
    if (m_BlendedList.empty())
    {
        return;
    }
    m_MeshShader.Use();
    std::stable_sort(m_BlendedList.begin(), m_BlendedList.end(),
                     [](const Blended& a, const Blended& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Blended& blended : m_BlendedList)
    {
        DrawOne(*blended.renderer, *blended.entry);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::DrawOne(const MeshRenderer& renderer, const GlMeshCache::Entry& entry)
{
    const Material* material = renderer.material;
    const glm::mat4 model = renderer.GetTransform().LocalToWorldMatrix();
    m_MeshShader.Set("uModel", model);
    m_MeshShader.Set("uNormalMatrix", glm::inverseTranspose(glm::mat3(model)));
    m_MeshShader.Set("uColor", material ? material->MainColor().ToVec4() : glm::vec4(1.0f));
    const float unlit =
        material == nullptr ? 0.0f : (material->unlit ? 1.0f : material->GetFloat("_Emission"));
    m_MeshShader.Set("uUnlit", std::clamp(unlit, 0.0f, 1.0f));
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
    glDrawElements(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++m_Drawn;
}

} // namespace Engine

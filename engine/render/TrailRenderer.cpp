/*
 * Records where an object has been: each LateUpdate drops expired points from the front of the
 * ring, then may append the current position.
 */
#include "engine/render/TrailRenderer.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderRegistry.h"

namespace Engine
{

void TrailRenderer::OnEnable()
{
    RenderRegistry<TrailRenderer>::Add(this);
}

void TrailRenderer::OnDisable()
{
    RenderRegistry<TrailRenderer>::Remove(this);
    Clear();
}

void TrailRenderer::LateUpdate()
{
    const double now = Time::GameTime();
    // Runs before the emitting check, so a trail that stopped emitting still runs out.
    while (!m_Points.empty() && now - m_Points.front().time > time)
    {
        m_Points.pop_front();
    }
    if (!emitting)
    {
        return;
    }
    const glm::vec3 position = GetTransform().Position();
    // An empty trail skips the distance test and records its first point at once.
    if (!m_Points.empty() && glm::distance(m_Points.back().position, position) < minVertexDistance)
    {
        return;
    }
    m_Points.push_back({position, now});
}

const std::vector<TrailRenderer*>& TrailRenderer::All()
{
    return RenderRegistry<TrailRenderer>::Items();
}

} // namespace Engine

/*
 * Enabling puts the component in a static per-type registry, disabling takes it out, and All()
 * returns that list by reference.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderRegistry.h"

namespace Engine
{

void MeshRenderer::OnEnable()
{
    RenderRegistry<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable()
{
    RenderRegistry<MeshRenderer>::Remove(this);
}

const std::vector<MeshRenderer*>& MeshRenderer::All()
{
    return RenderRegistry<MeshRenderer>::Items();
}

} // namespace Engine

/*
 * Each light joins a shared registry while enabled, and All returns that list by reference.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace Engine
{

void Light::OnEnable()
{
    RenderRegistry<Light>::Add(this);
}

void Light::OnDisable()
{
    RenderRegistry<Light>::Remove(this);
}

const std::vector<Light*>& Light::All()
{
    return RenderRegistry<Light>::Items();
}

} // namespace Engine

#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine
{

enum class LightType
{
    Directional, // shines along the object's forward axis (+z)
    Point        // from the object's position, fading to nothing at `range`
};

// A light with a colour the scene tints (menu light, level shade).
class Light : public Component
{
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f; // world units, point lights only

    void OnEnable() override;
    void OnDisable() override;

    // Active lights in enable order.
    static const std::vector<Light*>& All();
};

} // namespace Engine

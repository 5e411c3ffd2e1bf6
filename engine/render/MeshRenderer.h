#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace Engine
{

class Material;

// Draws a mesh at its object's transform. The mesh is shared with the other renderers
// made from the same template; the material is a shared asset (may be null: drawn
// with white).
class MeshRenderer : public Component
{
public:
    MeshPtr mesh;
    Material* material = nullptr;
    // Drawn only while enabled and its object is active in the hierarchy.
    void OnEnable() override;
    void OnDisable() override;

    // Active renderers in enable order.
    static const std::vector<MeshRenderer*>& All();
};

} // namespace Engine

#pragma once

#include "engine/core/Component.h"

namespace Engine
{

class GameObject;

// Fades and locks a UI subtree as a whole: its alpha multiplies the alpha of every
// graphic below it, and a group that does not block raycasts lets pointer events
// pass through everything below it.
class CanvasGroup : public Component
{
public:
    // Graphics below keep a list of the groups and masks above them: each arrival and
    // departure tells them to look again.
    ~CanvasGroup() override;
    void OnEnable() override;
    void OnDisable() override;

    float alpha = 1.0f; // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when an enabled group on `object` or a parent turns the property off.
    static bool Interactable(const GameObject& object);
};

} // namespace Engine

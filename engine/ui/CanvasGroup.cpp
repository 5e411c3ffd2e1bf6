/*
 * Combines the groups on an object and its ancestors into one interactable answer, and makes
 * canvases rebuild their lists when a group comes or goes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine
{

namespace
{
template <typename Visit> void ForEachGroup(const GameObject& object, Visit visit)
{
    // Starts at the object itself, so its own groups count too.
    for (const GameObject* current = &object; current; current = current->Parent())
    {
        for (CanvasGroup* group : current->GetComponents<CanvasGroup>())
        {
            if (group->Enabled())
            {
                visit(*group);
            }
        }
    }
}
} // namespace

CanvasGroup::~CanvasGroup()
{
    Canvas::GraphicsChanged();
}

void CanvasGroup::OnEnable()
{
    Canvas::GraphicsChanged();
}

void CanvasGroup::OnDisable()
{
    Canvas::GraphicsChanged();
}

bool CanvasGroup::Interactable(const GameObject& object)
{
    bool result = true;
    // One refusal settles it; without groups the answer stays true.
    ForEachGroup(object, [&](const CanvasGroup& group) { result = result && group.interactable; });
    return result;
}

} // namespace Engine

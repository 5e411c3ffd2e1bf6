#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

RectMask::~RectMask()
{
    Canvas::GraphicsChanged();
}

void RectMask::OnEnable()
{
    Canvas::GraphicsChanged();
}

void RectMask::OnDisable()
{
    Canvas::GraphicsChanged();
}

bool RectMask::ClipFor(const GameObject& object, Rect& clip)
{
    bool clipped = false;
    for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent())
    {
        const RectMask* mask = parent->GetComponent<RectMask>();
        const RectTransform* rect = parent->GetComponent<RectTransform>();
        if (!mask || !mask->Enabled() || !rect)
        {
            continue;
        }
        const Rect area = rect->ScreenRect();
        clip = clipped ? clip.Intersect(area) : area;
        clipped = true;
    }
    return clipped;
}

} // namespace Engine

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEventSystem.h"

namespace Engine
{

namespace
{
void Collect(const GameObject& object, std::vector<Graphic*>& out)
{
    for (Graphic* graphic : object.GetComponents<Graphic>())
    {
        if (graphic->Enabled())
        {
            out.push_back(graphic);
        }
    }
    for (const Transform* child : object.GetTransform().Children())
    {
        const GameObject& childObject = child->Owner();
        if (childObject.ActiveInHierarchy() && !childObject.GetComponent<Canvas>())
        {
            Collect(childObject, out);
        }
    }
}
} // namespace

void Canvas::OnEnable()
{
    UIEventSystem::Instance().Install();
    if (std::find(s_Enabled.begin(), s_Enabled.end(), this) == s_Enabled.end())
    {
        s_Enabled.push_back(this);
    }
}

void Canvas::OnDisable()
{
    std::erase(s_Enabled, this);
}

float Canvas::ScaleFactor() const
{
    if (scaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
    {
        return 1.0f;
    }
    const float width = static_cast<float>(std::max(1, Screen::Width()));
    const float height = static_cast<float>(std::max(1, Screen::Height()));
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending the logarithms keeps the result symmetric: a window twice as wide and
    // half as high as the reference gives 1 at match 0.5.
    const float logWidth = std::log2(width / referenceResolution.x);
    const float logHeight = std::log2(height / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::Size() const
{
    const float scale = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
}

std::vector<Canvas*> Canvas::SortedCanvases()
{
    std::vector<Canvas*> sorted = s_Enabled;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

} // namespace Engine

namespace Engine
{

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const
{
    if (GetGameObject().ActiveInHierarchy())
    {
        Collect(GetGameObject(), out);
    }
}

} // namespace Engine

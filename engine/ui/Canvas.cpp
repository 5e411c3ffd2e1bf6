#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/InsertionSort.h"
#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEventSystem.h"

namespace Engine
{

namespace
{
// Runs only when the registrations or the hierarchy changed, never in a steady frame;
// `out` keeps its capacity, so pooled UI switching on and off does not allocate.
void Collect(const GameObject& object, std::vector<Graphic*>& out)
{
    for (const auto& component : object.Components())
    {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsRegistered())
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
    // A canvas coming or going changes where a nested subtree draws.
    ++s_Registrations;
}

void Canvas::OnDisable()
{
    std::erase(s_Enabled, this);
    ++s_Registrations;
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
    std::vector<Canvas*> sorted;
    SortedCanvases(sorted);
    return sorted;
}

void Canvas::SortedCanvases(std::vector<Canvas*>& out)
{
    out.assign(s_Enabled.begin(), s_Enabled.end());
    // A handful of canvases, already nearly in order.
    InsertionSort(out, [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

} // namespace Engine

namespace Engine
{

const std::vector<Graphic*>& Canvas::Graphics() const
{
    DrawList& list = m_DrawList;
    if (list.registrations == s_Registrations && list.hierarchy == Transform::HierarchyVersion())
    {
        return list.graphics;
    }
    list.registrations = s_Registrations;
    list.hierarchy = Transform::HierarchyVersion();
    list.graphics.clear();
    if (GetGameObject().ActiveInHierarchy())
    {
        // Room up front, as the render registries keep, so pooled UI does not allocate.
        list.graphics.reserve(256);
        Collect(GetGameObject(), list.graphics);
    }
    return list.graphics;
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const
{
    const std::vector<Graphic*>& graphics = Graphics();
    out.insert(out.end(), graphics.begin(), graphics.end());
}

} // namespace Engine

/*
 * Calls Canvas::GraphicsChanged when a mask is enabled, disabled or destroyed, because graphics
 * keep raw pointers to the masks above them.
 */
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

} // namespace Engine

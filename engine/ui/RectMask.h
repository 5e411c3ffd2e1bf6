#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Engine
{

class GameObject;

// Clips everything below its object to its RectTransform's rectangle, for drawing
// and for pointer events alike.
class RectMask : public Component
{
public:
    // Graphics below keep a list of the groups and masks above them: each arrival and
    // departure tells them to look again.
    ~RectMask() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine
{

// A coloured (optionally sprite-textured) rectangle of the UI; fillAmount 0..1 cuts it
// from the left for meters and bars.
class Image : public Graphic
{
public:
    Image() : Graphic(GraphicKind::Image) {}

    float fillAmount = 1.0f;
    std::string sprite;        // name of a procedural sprite or icon; empty: plain rectangle
    float cornerRadius = 0.0f; // reference pixels; 0: square corners
};

} // namespace Engine

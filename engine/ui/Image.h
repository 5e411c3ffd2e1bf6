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

    // What the renderer made of `sprite`, kept with the name it was made from, so a frame's
    // draw compares the name instead of looking it up.
    struct SpriteShape
    {
        std::string sprite;
        int icon = 0;
        bool panel = false;
    };
    mutable SpriteShape spriteShape;
};

} // namespace Engine

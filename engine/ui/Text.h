#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine
{

// Where the lines of a Text sit inside its rectangle.
enum class TextAlignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label of the UI. Texts do not catch pointer events unless raycastTarget is set.
class Text : public Graphic
{
public:
    Text() : Graphic(GraphicKind::Text) { raycastTarget = false; }

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }

    float fontSize = 32.0f; // pixels at the reference resolution
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
    // Break lines at spaces to fit the width; without it, only "\n" breaks lines.
    bool wrap = true;

    // What the renderer laid the text out as, kept with what it was laid out from, so an
    // unchanged label is not decoded and broken into lines again every frame.
    struct Layout
    {
        std::string text;
        bool bold = false;
        int pixelSize = 0;
        float width = -1.0f;
        bool wrap = false;
        std::vector<std::u32string> lines;
        std::vector<float> lineWidths; // pixels
    };
    mutable Layout layout;

private:
    std::string m_Text;
};

} // namespace Engine

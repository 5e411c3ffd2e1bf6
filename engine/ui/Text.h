#pragma once

#include <string>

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

private:
    std::string m_Text;
};

} // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Engine
{

enum class CanvasScaleMode
{
    ConstantPixelSize,  // one reference pixel is one window pixel
    ScaleWithScreenSize // reference pixels grow and shrink with the window
};

// The root of a UI tree, drawn over the 3D view and covering the whole window. Its
// RectTransform children are laid out in reference pixels; ScaleFactor() turns them
// into window pixels, so a layout authored for 720 x 1280 stays right at any size.
class Graphic;

class Canvas : public Component
{
public:
    // Awake / OnEnable: the canvas takes part in drawing and hit-testing from now on.
    void OnEnable() override;
    // OnDisable: the canvas is out of the drawing and hit-testing lists.
    void OnDisable() override;

    // Window pixels per reference pixel.
    float ScaleFactor() const;
    // The canvas area in reference pixels (the window size divided by ScaleFactor()).
    glm::vec2 Size() const;

    // Enabled canvases in the order they are drawn: sortingOrder ascending, then the
    // order they were enabled in. The last one is on top.
    static std::vector<Canvas*> SortedCanvases();
    // The same into `out`, which keeps its capacity from frame to frame.
    static void SortedCanvases(std::vector<Canvas*>& out);
    // The enabled graphics of this canvas in the order they are drawn (hierarchy order,
    // parents before children; later ones on top). A nested Canvas and its subtree
    // are left out: they draw on their own. Kept between frames: the order is worked
    // out again only after a graphic was enabled or disabled or an object changed parent.
    const std::vector<Graphic*>& Graphics() const;
    // Graphics() appended to `out`.
    void CollectGraphics(std::vector<Graphic*>& out) const;

    // Graphic::OnEnable / OnDisable: every canvas orders its graphics again when next asked.
    // CanvasGroup and RectMask come and go through here too, so graphics find them again.
    static void GraphicsChanged() { ++s_Registrations; }
    static std::uint64_t Registrations() { return s_Registrations; }

    int sortingOrder = 0; // higher draws above and receives pointer events first
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    // 0: scale follows the width only, 1: the height only; in between a geometric blend.
    float matchWidthOrHeight = 0.5f;

private:
    // A copy (an instantiated template) starts with no list of its own.
    struct DrawList
    {
        DrawList() = default;
        DrawList(const DrawList&) {}
        DrawList& operator=(const DrawList&) { return *this; }

        std::vector<Graphic*> graphics;
        std::uint64_t registrations = ~std::uint64_t{0};
        std::uint64_t hierarchy = ~std::uint64_t{0};
    };

    mutable DrawList m_DrawList;
    inline static std::vector<Canvas*> s_Enabled;
    inline static std::uint64_t s_Registrations = 0;
};

} // namespace Engine

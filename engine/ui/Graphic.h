#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Engine
{

class CanvasGroup;
class RectMask;
class RectTransform;

// What a graphic is, so the UI draw picks its path without a cast per frame.
enum class GraphicKind
{
    Other,
    Image,
    Text
};

// Something the UI draws at its object's RectTransform: the common part of images and
// texts. Hit-testing looks at graphics only; a control (button, slider...) is found
// from the graphic that was hit, on its object or a parent.
class Graphic : public Component
{
public:
    explicit Graphic(GraphicKind kind = GraphicKind::Other) : m_Kind(kind) {}

    GraphicKind Kind() const { return m_Kind; }
    // Between OnEnable and OnDisable: in its canvas's draw list.
    bool IsRegistered() const { return m_State.enabled; }

    // OnEnable: the graphic is in its canvas's draw list from the next frame.
    void OnEnable() override;
    // OnDisable: out of the draw list.
    void OnDisable() override;

    // color times tint, with alpha multiplied by every CanvasGroup above: what to draw.
    Color DrawColor() const;
    RectTransform* GetRectTransform() const;
    // The window-pixel area this graphic may draw into when a RectMask above clips it.
    // False when nothing clips it.
    bool ClipRect(Rect& clip) const;
    // Whether every enabled group on the object and its parents lets pointer events stop
    // here (from the groups found with the colour's, not a walk of the parents).
    bool GroupsBlockRaycasts() const;
    // Active, enabled, under a Canvas, not faded out and not clipped away.
    bool IsVisible() const;

    Color color = Color::White();
    // Set by controls for their normal / hover / pressed / disabled look; authored colour stays.
    Color tint = Color::White();
    // Whether pointer events stop at this graphic (and go to its control).
    bool raycastTarget = true;

private:
    // Engine bookkeeping, never copied: an instantiated template finds its own rect and
    // registers when it is enabled.
    struct State
    {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }

        RectTransform* rect = nullptr; // found on first use and kept
        bool enabled = false;          // between OnEnable and OnDisable
        // The groups on the object and its parents, and the masks of the parents with
        // their rects: found again only after the UI's components or the hierarchy
        // changed, so a frame's draw walks no parents and looks nothing up.
        std::vector<const CanvasGroup*> groups;
        std::vector<std::pair<const RectMask*, const RectTransform*>> masks;
        std::uint64_t resolvedRegistrations = ~std::uint64_t{0};
        std::uint64_t resolvedHierarchy = ~std::uint64_t{0};
    };

    void ResolveAncestors() const;

    GraphicKind m_Kind;
    mutable State m_State;
};

} // namespace Engine

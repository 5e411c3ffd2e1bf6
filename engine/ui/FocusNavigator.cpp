/*
 * Moves a keyboard and gamepad focus between registered Selectables and keeps a ring around the
 * focused one. Route() turns the frame's keys and stick into a single request, rebuilds the
 * candidate list, then moves or submits and places the ring. Candidates come from the layer down
 * to the topmost full-screen cover and are sorted in reading order; First(), Step() and Nearest()
 * choose from that list, so it has to be collected before they run. m_Active tells whether the
 * focus is in use: Focus() on a control turns it on, a new touch turns it off.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/VerticalList.h"

namespace Engine
{

namespace
{
// The variable exists for its initialiser, which registers the reset step during static
// initialisation.
[[maybe_unused]] const bool g_ResetWithRuntime =
    Runtime::AddResetStep([] { FocusNavigator::Instance().Reset(); });

// Draws above every screen, its own dialogs included.
constexpr int RingSortingOrder = 1 << 20;
constexpr float RingEdgeWidth = 3.0f; // reference pixels
constexpr float RowHeight = 24.0f;    // window pixels: centres this close read as one row

bool CoversScreen(const Rect& area)
{
    // Half a pixel of tolerance at each edge: in a window 1080 wide, a right edge at 1079.6 still
    // covers and one at 1079.4 does not.
    constexpr float slack = 0.5f;
    return area.x <= slack && area.y <= slack && area.XMax() >= static_cast<float>(Screen::Width()) - slack &&
           area.YMax() >= static_cast<float>(Screen::Height()) - slack;
}

// A panel that stops taps: what lies under it cannot be reached, by a tap or by the focus.
bool IsCover(const Graphic& graphic)
{
    // A panel whose groups no longer block raycasts is not a cover, so the focus can reach what
    // lies beneath while the panel is still fading out.
    return graphic.raycastTarget && graphic.IsVisible() && graphic.GroupsBlockRaycasts() &&
           CoversScreen(graphic.GetRectTransform()->ScreenRect());
}

Rect AreaOf(const Selectable& selectable)
{
    const RectTransform* rect = selectable.GetRectTransform();
    return rect ? rect->ScreenRect() : Rect{};
}

// How far apart two spans are along one axis; 0 when they overlap.
float Gap(float minA, float maxA, float minB, float maxB)
{
    // Spans 0..10 and 15..20 give max(15 - 10, 0 - 20) = 5, in either order of the arguments. When
    // they overlap both differences are negative and the outer max returns 0.
    return std::max(0.0f, std::max(minB - maxA, minA - maxB));
}

// Rows are fixed bands, which keeps the order consistent across the whole sort, as comparing
// distances pair by pair would not. Centres at y 30 and 40 both fall in row 1, so x decides; 47
// and 49 fall in rows 1 and 2.
bool ReadsBefore(glm::vec2 ca, glm::vec2 cb)
{
    const float rowA = std::floor(ca.y / RowHeight);
    const float rowB = std::floor(cb.y / RowHeight);
    return rowA != rowB ? rowA < rowB : ca.x < cb.x;
}
} // namespace

FocusNavigator& FocusNavigator::Instance()
{
    static FocusNavigator instance;
    return instance;
}

void FocusNavigator::Register(Selectable& selectable)
{
    // Registering twice keeps one entry, so a control cannot appear twice among the candidates.
    if (std::find(m_Registered.begin(), m_Registered.end(), &selectable) == m_Registered.end())
    {
        m_Registered.push_back(&selectable);
    }
}

void FocusNavigator::Unregister(const Selectable& selectable)
{
    std::erase(m_Registered, &selectable);
    // The candidate list outlives the Route() call that built it, so the pointer has to leave it
    // as well.
    std::erase(m_Candidates, &selectable);
    if (m_Focused == &selectable)
    {
        // m_Active is left alone: if the focus was in use, the next Route() picks another control.
        m_Focused = nullptr;
    }
}

// Clears the focus, the input timing and the ring, but keeps m_Registered, whose entries leave
// through Unregister().
void FocusNavigator::Reset()
{
    m_Focused = nullptr;
    m_Active = false;
    m_HeldDirection = glm::vec2(0.0f);
    m_HeldSeconds = 0.0f;
    m_NextRepeat = 0.0f;
    m_StickOut = false;
    m_Grace = 0.0f;
    m_Candidates.clear();
    m_Ring.Reset();
    // These point into the ring object, so they are dropped together with m_Ring.
    m_RingCanvas = nullptr;
    m_RingImage = nullptr;
    m_RingEdges.fill(nullptr);
}

// Null takes the focus away and hides the ring without changing m_Active.
void FocusNavigator::Focus(Selectable* selectable)
{
    m_Focused = selectable;
    if (selectable)
    {
        m_Active = true;
        // Scrolling comes before PlaceRing(), which reads the control's area on screen.
        ScrollIntoView(*selectable);
    }
    PlaceRing();
}

const std::vector<Selectable*>& FocusNavigator::Candidates()
{
    // Collected afresh on each call; the returned reference shows the new contents after the next
    // collection.
    CollectCandidates();
    return m_Candidates;
}

glm::vec2 FocusNavigator::HeldDirection() const
{
    // Opposite arrows cancel out, so Left and Right together count as no direction.
    glm::vec2 held{0.0f};
    held.x += Input::GetKey(Key::Right) ? 1.0f : 0.0f;
    held.x -= Input::GetKey(Key::Left) ? 1.0f : 0.0f;
    held.y += Input::GetKey(Key::Down) ? 1.0f : 0.0f;
    held.y -= Input::GetKey(Key::Up) ? 1.0f : 0.0f;
    return held;
}

// Screen directions have y down.
FocusNavigator::Request FocusNavigator::ReadRequest(glm::vec2& direction)
{
    // Keys pressed while one is being captured are not navigation.
    if (Input::CapturingKey())
    {
        return Request::None;
    }
    // One call yields at most one request, so the order of the checks is their priority. An early
    // return leaves the arrow timing and the stick state further down untouched.
    if (Input::GetKeyDown(Key::Tab))
    {
        return Input::GetKey(Key::Shift) ? Request::Previous : Request::Next;
    }
    if (Input::GetKeyDown(Key::GamepadRightShoulder) && !m_Focused)
    {
        // Also the gamepad's fire button: in flight it must not wake the focus.
        return Request::None;
    }
    if (Input::GetKeyDown(Key::GamepadRightShoulder))
    {
        return Request::Next;
    }
    if (Input::GetKeyDown(Key::GamepadLeftShoulder))
    {
        return Request::Previous;
    }
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::GamepadA))
    {
        return Request::Submit;
    }

    const float delta = Input::FrameDeltaTime();
    const glm::vec2 held = HeldDirection();
    const bool pressed = Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::Right) ||
                         Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::Down);
    // A new press or any change in the held arrows restarts the repeat delay. Only a press moves
    // at once: letting go of one of two arrows changes the direction, but waits out repeatDelay
    // before moving.
    if (pressed || held != m_HeldDirection)
    {
        m_HeldDirection = held;
        m_HeldSeconds = 0.0f;
        m_NextRepeat = repeatDelay;
        if (pressed && held != glm::vec2(0.0f))
        {
            // Two arrows held together move sideways.
            direction = std::abs(held.x) > 0.0f && std::abs(held.y) > 0.0f ? glm::vec2(held.x, 0.0f) : held;
            return Request::Move;
        }
    }
    else if (held != glm::vec2(0.0f))
    {
        m_HeldSeconds += delta;
        if (m_HeldSeconds >= m_NextRepeat)
        {
            // Added to the previous mark instead of the current time, so a late frame does not
            // shift the rhythm. A delay of 0.4 and an interval of 0.1 would move at 0.4, 0.5 and
            // 0.6 seconds held.
            m_NextRepeat += repeatInterval;
            direction = std::abs(held.x) > 0.0f ? glm::vec2(held.x, 0.0f) : held;
            return Request::Move;
        }
    }

    const glm::vec2 stick = Input::LeftStick();
    const bool out = glm::length(stick) >= stickThreshold;
    // One push of the stick gives one move: it has to come back under the threshold before it can
    // give another.
    if (out && !m_StickOut)
    {
        m_StickOut = true;
        // The stick's y points up.
        direction = std::abs(stick.x) >= std::abs(stick.y) ? glm::vec2(stick.x > 0.0f ? 1.0f : -1.0f, 0.0f)
                                                           : glm::vec2(0.0f, stick.y > 0.0f ? -1.0f : 1.0f);
        return Request::Move;
    }
    m_StickOut = out;
    return Request::None;
}

// Expects one call per frame, because the key repeat and the grace period both advance by
// FrameDeltaTime() on each call.
void FocusNavigator::Route()
{
    for (const Touch& touch : Input::Touches())
    {
        if (touch.phase == TouchPhase::Began)
        {
            // A pointer player: the ring goes away until a key asks for it again.
            m_Active = false;
            m_Focused = nullptr;
        }
    }
    glm::vec2 direction{0.0f};
    const Request request = ReadRequest(direction);
    // With no request and no focus in use, the work of collecting candidates is skipped.
    if (request == Request::None && !m_Active)
    {
        PlaceRing();
        return;
    }

    CollectCandidates();
    // A control that was covered, hidden or disabled since the last call loses the focus here, and
    // First() below chooses its successor.
    if (m_Focused && std::find(m_Candidates.begin(), m_Candidates.end(), m_Focused) == m_Candidates.end())
    {
        m_Focused = nullptr;
    }
    // The keys stay unclaimed when there is nothing to focus. Past this point the list is not
    // empty, which Step() needs for its modulo.
    if (m_Candidates.empty())
    {
        PlaceRing();
        return;
    }
    if (!m_Focused)
    {
        // The first key only shows where the focus is; it acts from the second one on.
        Focus(First());
        if (request != Request::None)
        {
            ClaimNavigationKeys();
        }
        else
        {
            // A panel that opened by itself (a revive offer as the jet goes down) must not
            // take a press meant for the flight.
            m_Grace = openingGrace;
        }
        return;
    }
    m_Grace = std::max(0.0f, m_Grace - Input::FrameDeltaTime());
    // Only Submit waits for the grace period; moving the focus works at once.
    if (request == Request::Submit && m_Grace > 0.0f)
    {
        ClaimNavigationKeys();
        PlaceRing();
        return;
    }

    switch (request)
    {
    case Request::None:
        break;
    case Request::Move:
        // The focused control is offered the move first, and the focus travels only if it returns
        // false. With nothing in that direction the focus stays.
        if (!m_Focused->OnMove(direction))
        {
            if (Selectable* next = Nearest(direction))
            {
                Focus(next);
            }
        }
        break;
    case Request::Next:
        Focus(Step(1));
        break;
    case Request::Previous:
        Focus(Step(-1));
        break;
    case Request::Submit:
        // Claimed before OnSubmit(), so the press is already taken whatever that call does. It may
        // unregister the control and leave m_Focused null, which PlaceRing() checks for.
        ClaimNavigationKeys();
        m_Focused->OnSubmit(); // may close the panel, or the whole scene
        break;
    }
    if (request != Request::None)
    {
        ClaimNavigationKeys();
    }
    PlaceRing();
}

void FocusNavigator::ClaimNavigationKeys()
{
    for (Key key : {Key::Return, Key::Space, Key::GamepadA, Key::Tab, Key::Left, Key::Right, Key::Up,
                    Key::Down, Key::GamepadLeftShoulder, Key::GamepadRightShoulder})
    {
        // Only keys that went down this frame are claimed; one that is merely held is left alone.
        if (Input::GetKeyDown(key))
        {
            Input::ClaimKey(key);
        }
    }
}

void FocusNavigator::CollectCandidates()
{
    // The top layer: every graphic drawn above the topmost cover, the cover included.
    m_TopLayer.clear();
    Canvas::SortedCanvases(m_Canvases);
    bool covered = false;
    // Walks from the topmost canvas downwards and, inside each, from the last drawn graphic to the
    // first. With A, a cover B and C drawn in that order, the layer becomes C and B, and A cannot
    // be reached.
    for (auto canvas = m_Canvases.rbegin(); canvas != m_Canvases.rend() && !covered; ++canvas)
    {
        m_Graphics.clear();
        (*canvas)->CollectGraphics(m_Graphics);
        for (auto graphic = m_Graphics.rbegin(); graphic != m_Graphics.rend(); ++graphic)
        {
            // Added before the cover test, so a full-screen control can itself take the focus.
            m_TopLayer.push_back(*graphic);
            if (IsCover(**graphic))
            {
                covered = true;
                break;
            }
        }
    }
    m_Candidates.clear();
    m_CandidateCentres.clear();
    for (Selectable* selectable : m_Registered)
    {
        if (IsCandidate(*selectable))
        {
            m_Candidates.push_back(selectable);
            m_CandidateCentres.push_back(AreaOf(*selectable).Center());
        }
    }
    // By insertion: stable, and no buffer to allocate while a mission runs. Each centre is
    // worked out once: a rect walks its parents.
    for (std::size_t i = 1; i < m_Candidates.size(); ++i)
    {
        for (std::size_t j = i; j > 0 && ReadsBefore(m_CandidateCentres[j], m_CandidateCentres[j - 1]); --j)
        {
            // Both arrays swap in step, so each index keeps naming a control and its own centre.
            std::swap(m_Candidates[j], m_Candidates[j - 1]);
            std::swap(m_CandidateCentres[j], m_CandidateCentres[j - 1]);
        }
    }
}

bool FocusNavigator::IsCandidate(const Selectable& selectable) const
{
    const Graphic* graphic = selectable.targetGraphic;
    // A graphic faded to zero alpha is no target, and neither is one whose groups let taps
    // through.
    if (!selectable.navigable || !selectable.IsInteractable() || !graphic || !graphic->IsActiveAndEnabled() ||
        graphic->DrawColor().a <= 0.0f || !graphic->GroupsBlockRaycasts())
    {
        return false;
    }
    // Relies on m_TopLayer having been filled by CollectCandidates() for this pass.
    if (std::find(m_TopLayer.begin(), m_TopLayer.end(), graphic) == m_TopLayer.end())
    {
        return false;
    }
    const Rect area = AreaOf(selectable);
    const Rect screen{0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Rect onScreen = area.Intersect(screen);
    if (onScreen.width <= 0.0f || onScreen.height <= 0.0f)
    {
        return false;
    }
    // Scrolled out of a list is still reachable: the list scrolls to it. Clipped by
    // anything else, it is gone.
    return selectable.ScrollList() || graphic->IsVisible();
}

// The first candidate in reading order marked firstFocus wins; without one, the first of the list
// does.
Selectable* FocusNavigator::First() const
{
    for (Selectable* selectable : m_Candidates)
    {
        if (selectable->firstFocus)
        {
            return selectable;
        }
    }
    return m_Candidates.empty() ? nullptr : m_Candidates.front();
}

Selectable* FocusNavigator::Step(int by) const
{
    const auto count = static_cast<int>(m_Candidates.size());
    const auto found = std::find(m_Candidates.begin(), m_Candidates.end(), m_Focused);
    const int at = found == m_Candidates.end() ? 0 : static_cast<int>(found - m_Candidates.begin());
    // The added count keeps the index from going negative: stepping -1 from 0 among 5 gives -1 % 5
    // = -1, then 4, so the focus wraps to the last control.
    return m_Candidates[static_cast<std::size_t>(((at + by) % count + count) % count)];
}

// The control that lies that way, preferring one in line with the focused one over a
// closer one off to the side.
Selectable* FocusNavigator::Nearest(glm::vec2 direction) const
{
    const Rect from = AreaOf(*m_Focused);
    const glm::vec2 centre = from.Center();
    // The direction turned by a quarter: (1, 0) gives (0, 1). Route() passes directions along one
    // axis only, which the horizontal test below depends on.
    const glm::vec2 side{-direction.y, direction.x};
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* candidate : m_Candidates)
    {
        if (candidate == m_Focused)
        {
            continue;
        }
        const Rect to = AreaOf(*candidate);
        const glm::vec2 offset = to.Center() - centre;
        const float along = glm::dot(offset, direction);
        // Controls behind the focused one, or level with it to within a pixel, do not lie that
        // way.
        if (along <= 1.0f)
        {
            continue;
        }
        const bool horizontal = direction.x != 0.0f;
        const float edgeGap = horizontal ? Gap(from.x, from.XMax(), to.x, to.XMax())
                                         : Gap(from.y, from.YMax(), to.y, to.YMax());
        const float sideGap = horizontal ? Gap(from.y, from.YMax(), to.y, to.YMax())
                                         : Gap(from.x, from.XMax(), to.x, to.XMax());
        // Lower is better, and drifting sideways costs most. Moving right from a 100 x 40 control
        // at the origin, an equal one at (160, 0) scores 60 + 40 = 100. One at (110, 60) is
        // closer, but scores 10 + 27.5 + 60 + 30 = 127.5 and loses.
        const float score =
            edgeGap + 0.25f * along + 3.0f * sideGap + 0.5f * std::abs(glm::dot(offset, side));
        // A tie keeps the candidate that comes first in reading order.
        if (!best || score < bestScore)
        {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

void FocusNavigator::ScrollIntoView(Selectable& selectable)
{
    VerticalList* list = selectable.ScrollList();
    const RectTransform* rect = selectable.GetRectTransform();
    if (list && rect)
    {
        list->ScrollIntoView(*rect);
    }
}

// Route() ends here on its ordinary paths, so the ring follows a control that moves or changes
// size.
void FocusNavigator::PlaceRing()
{
    GameObject* ring = m_Ring.Get();
    if (!m_Focused)
    {
        if (ring && ring->ActiveSelf())
        {
            ring->SetActive(false);
        }
        return;
    }
    if (!ring)
    {
        // One per scene: it goes with the scene's objects and comes back when needed.
        ring = GameObject::Create("Focus Ring");
        // These plain pointers are set together with m_Ring and used only once m_Ring.Get() or
        // this block has supplied a ring.
        m_RingCanvas = &ring->AddComponent<Canvas>();
        m_RingCanvas->sortingOrder = RingSortingOrder;
        GameObject* frame = GameObject::Create("Focus Frame", ring);
        frame->AddComponent<RectTransform>();
        m_RingImage = &frame->AddComponent<Image>();
        m_RingImage->sprite = "frame";
        // Keeps the ring from counting as a cover in IsCover(), even around a full-screen control.
        m_RingImage->raycastTarget = false;
        // A thin outline joins the frame's corners, so the ring reads as one shape.
        const glm::vec2 anchors[4][2] = {{{0.0f, 1.0f}, {1.0f, 1.0f}},
                                         {{0.0f, 0.0f}, {1.0f, 0.0f}},
                                         {{0.0f, 0.0f}, {0.0f, 1.0f}},
                                         {{1.0f, 0.0f}, {1.0f, 1.0f}}};
        for (std::size_t i = 0; i < m_RingEdges.size(); ++i)
        {
            GameObject* edge = GameObject::Create("Focus Edge", frame);
            RectTransform& rect = edge->AddComponent<RectTransform>();
            rect.anchorMin = anchors[i][0];
            rect.anchorMax = anchors[i][1];
            rect.pivot = (anchors[i][0] + anchors[i][1]) * 0.5f;
            // The first two edges stretch across the width and need only a thickness in y; the
            // other two stretch along the height and need it in x.
            rect.sizeDelta = i < 2 ? glm::vec2(0.0f, RingEdgeWidth) : glm::vec2(RingEdgeWidth, 0.0f);
            m_RingEdges[i] = &edge->AddComponent<Image>();
            m_RingEdges[i]->raycastTarget = false;
        }
        m_Ring = ring;
    }
    if (!ring->ActiveSelf())
    {
        ring->SetActive(true);
    }
    // The floor keeps the divisions below away from zero.
    const float scale = std::max(m_RingCanvas->ScaleFactor(), 1e-3f);
    const Rect area = AreaOf(*m_Focused);
    m_RingImage->color = ringColor;
    for (Image* edge : m_RingEdges)
    {
        edge->color = ringColor;
    }
    // The area is in window pixels with y down, while the ring is placed in reference pixels with
    // y up from the top left corner. At scale 2 with padding 4, a 200 x 80 area at (100, 40) gives
    // a size of 108 x 48 at (46, -16).
    m_RingImage->GetRectTransform()->Place({0.0f, 1.0f},
                                           glm::vec2(area.width, area.height) / scale + 2.0f * ringPadding,
                                           {area.x / scale - ringPadding, -area.y / scale + ringPadding});
}

} // namespace Engine

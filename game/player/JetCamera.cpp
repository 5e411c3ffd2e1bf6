/*
 * Moves the camera after the jet once per frame, then corrects the result twice. LateUpdate
 * smooths and damps the followed point, adds the offset, shifts the eye sideways until the jet's
 * box fits the view, and finally pushes it out of nearby solids. The solids are collected once, on
 * the first LateUpdate that finds a player, and their world boxes are rebuilt every frame.
 * Independently of the chase, the performance level switches the post pass.
 */
#include "game/player/JetCamera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/levels/ShipMovementSettings.h"
#include "game/levels/SmoothDamp.h"
#include "game/player/Player.h"
#include "game/settings/PerformanceSettings.h"

namespace Varnel
{

namespace
{
constexpr float DegreesToRadians = 0.01745329f;
// How far along the course, beyond a solid's own reach, a solid can still matter to the
// camera or to a place it may be moved to this frame.
constexpr float NearZ = 12.0f;
// Passes of moving out of one solid when the way out leads into another.
constexpr int SolidPasses = 4;

// Half extents in the collider's own space, before scale and rotation. Spheres and capsules are
// treated as the boxes that enclose them, a capsule standing along y.
glm::vec3 HalfSize(const Engine::Collider& collider)
{
    switch (collider.shape)
    {
    case Engine::ColliderShape::Box:
        return collider.size * 0.5f;
    case Engine::ColliderShape::Sphere:
        return glm::vec3(collider.radius);
    case Engine::ColliderShape::Capsule:
        return glm::vec3(collider.radius, collider.height * 0.5f, collider.radius);
    }
    return glm::vec3(0.0f);
}
} // namespace

// The three low bits of i pick the sign on x, y and z: i = 5 is right, bottom, front (+x, -y, +z).
glm::vec3 JetCamera::Corner(const glm::vec3& jet, int i) const
{
    return jet + glm::vec3(i & 1 ? jetHalfExtents.x : -jetHalfExtents.x,
                           i & 2 ? jetHalfExtents.y : -jetHalfExtents.y,
                           i & 4 ? jetHalfExtents.z : -jetHalfExtents.z);
}

// The comparisons are strict, so a point exactly on a face is outside. KeepOutOfSolids relies on
// this: it moves the eye onto a face and counts it as out.
bool JetCamera::Box::Contains(const glm::vec3& p) const
{
    return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y && p.z > min.z && p.z < max.z;
}

void JetCamera::Start()
{
    m_Camera = GetComponent<Engine::Camera>();
    if (!postProcessCamera)
    {
        postProcessCamera = m_Camera;
    }
    if (performanceSettings)
    {
        performanceSettings->OnSettingChanged.Add(
            [this](int level) { HandleOnPerformanceSettingsUpdated(level); }, this);
        HandleOnPerformanceSettingsUpdated(performanceSettings->Level());
    }
    if (!Player::Instance() || !settings)
    {
        return;
    }
    const auto& limits = settings->HorizontalLimits();
    const float span = limits.second - limits.first;
    if (span > 0.0f)
    {
        // With a camera range of 30 and jet limits of -20 to 20 this is 0.75, so a jet at x 20 is
        // followed at x 15. Without a player, settings or a positive span the multiplier keeps its
        // previous value.
        horizontalOffsetMultiplier =
            (horizontalMovementMinMax.second - horizontalMovementMinMax.first) / span;
    }
}

void JetCamera::ResolveSolids()
{
    m_Solids.clear();
    for (Engine::Collider* collider : Engine::GameObject::FindObjectsOfType<Engine::Collider>(true))
    {
        const Engine::GameObject& object = collider->GetGameObject();
        const bool solid = std::any_of(solidTags.begin(), solidTags.end(),
                                       [&](const std::string& tag) { return object.CompareTag(tag); });
        if (!solid)
        {
            continue;
        }
        const glm::vec3 scale = glm::abs(collider->GetTransform().LossyScale());
        // Centre and half size are added as absolute values, which reaches the farthest corner
        // whatever the centre's signs: centre (0, 1, 0) and half size (1, 2, 2) give length (1, 3,
        // 2), about 3.74. Rotation doesn't change this length, so it can be measured once.
        const float reach = glm::length((glm::abs(collider->center) + HalfSize(*collider)) * scale);
        m_Solids.push_back({collider, reach});
    }
    m_Near.clear();
    // Room for every solid at once, so filling the list each frame doesn't allocate.
    m_Near.reserve(m_Solids.size());
    m_SolidsResolved = true;
}

void JetCamera::OnDestroy()
{
    if (performanceSettings)
    {
        performanceSettings->OnSettingChanged.RemoveOwner(this);
    }
}

void JetCamera::HandleOnPerformanceSettingsUpdated(int level)
{
    if (!postProcessCamera)
    {
        return;
    }
    switch (level)
    {
    // Bloom and vignette cost a software-rendered frame about as much as the rest of the
    // world: only High, which asks for the device's full rate and quality, pays for them.
    case Performance::PerformanceSettings::Low:
    case Performance::PerformanceSettings::Medium:
        postProcessCamera->postProcessing = false;
        break;
    case Performance::PerformanceSettings::High:
        postProcessCamera->postProcessing = true;
        break;
    default:
        break; // an unknown level changes nothing
    }
}

void JetCamera::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(postProcessCamera);
}

void JetCamera::LateUpdate()
{
    Player* player = Player::Instance();
    if (!player)
    {
        return;
    }
    if (!m_SolidsResolved)
    {
        ResolveSolids();
    }
    const glm::vec3 jet = player->GetTransform().Position();
    const glm::vec3 target(jet.x * horizontalOffsetMultiplier, jet.y, jet.z);
    Engine::Transform& camera = GetTransform();
    // Smoothing works on the followed point, so the offset comes off here and goes back on before
    // the view check.
    const glm::vec3 current = camera.Position() - offset;
    glm::vec3 p = target;
    if (smooth)
    {
        const float dt = Engine::Time::DeltaTime();
        p.x = SpringStep(current.x, target.x, moveSmoothVelocity.x, smoothMoveTime, dt);
        p.y = SpringStep(current.y, target.y, moveSmoothVelocity.y, smoothMoveTime, dt);
        p.z = SpringStep(current.z, target.z, moveSmoothVelocity.z, smoothMoveTime, dt);
    }
    // Damping applies on top of the smoothing: at 0.2, a smoothed step from 0 to 10 moves only 2.
    // Along z the smoothed step is taken whole.
    glm::vec3 next(current.x + (p.x - current.x) * trackDamping.first,
                   current.y + (p.y - current.y) * trackDamping.second, p.z);
    if (maxSideLag >= 0.0f)
    {
        // The limit is measured from the jet itself, not from the scaled target, and holds before
        // the two corrections below, which may move the eye further.
        next.x = std::clamp(next.x, jet.x - maxSideLag, jet.x + maxSideLag);
    }
    glm::vec3 eye = KeepJetInView(next + offset, jet);
    // This comes last, so where the two rules conflict, leaving the solid wins over showing the
    // whole jet.
    eye = KeepOutOfSolids(eye, jet);
    camera.SetPosition(eye);
}

std::pair<float, float> JetCamera::SideShiftRange(const glm::vec3& eye, const glm::vec3& jet) const
{
    const Engine::Transform& view = GetTransform();
    const glm::vec3 forward = view.Forward();
    const glm::vec3 right = view.Right();
    // Half the view's width at a depth of 1, less the margin on both sides: 60 degrees, aspect 0.5
    // and margin 0.02 give 0.577 * 0.5 * 0.96, about 0.277.
    const float halfWidth = std::tan(m_Camera->fieldOfView * 0.5f * DegreesToRadians) * m_Camera->Aspect() *
                            std::max(0.0f, 1.0f - 2.0f * viewMargin);
    // Moving the eye by s along its right takes s off every corner's sideways offset and
    // leaves its depth alone: each corner bounds s on one side or the other.
    float low = std::numeric_limits<float>::lowest();
    float high = std::numeric_limits<float>::max();
    for (int i = 0; i < 8; ++i)
    {
        const glm::vec3 toCorner = Corner(jet, i) - eye;
        const float depth = glm::dot(toCorner, forward);
        const float side = glm::dot(toCorner, right);
        // A corner 3 to the right at depth 9 fits within 2.49 of the centre, so the eye must move
        // at least 0.51 and at most 5.49 to the right. The tightest bounds over the eight corners
        // remain.
        low = std::max(low, side - depth * halfWidth);
        high = std::min(high, side + depth * halfWidth);
    }
    return {low, high};
}

// The worst overshoot of any corner, sideways or vertically. Without a camera it is 0, so
// KeepOutOfSolids then simply takes the nearest free way out.
float JetCamera::ViewOverflow(const glm::vec3& eye, const glm::vec3& jet) const
{
    if (!m_Camera)
    {
        return 0.0f;
    }
    const Engine::Transform& view = GetTransform();
    const glm::vec3 forward = view.Forward();
    const glm::vec3 right = view.Right();
    const glm::vec3 up = view.Up();
    const float kept = std::max(0.0f, 1.0f - 2.0f * viewMargin);
    const float halfHeight = std::tan(m_Camera->fieldOfView * 0.5f * DegreesToRadians) * kept;
    const float halfWidth = halfHeight * m_Camera->Aspect();
    float overflow = 0.0f;
    for (int i = 0; i < 8; ++i)
    {
        const glm::vec3 toCorner = Corner(jet, i) - eye;
        const float depth = glm::dot(toCorner, forward);
        if (depth <= m_Camera->nearClipPlane)
        {
            // A corner at or behind the near plane can't be shown at all, so this place ranks
            // behind those that merely cut the jet.
            return std::numeric_limits<float>::max();
        }
        overflow = std::max({overflow, std::abs(glm::dot(toCorner, right)) - depth * halfWidth,
                             std::abs(glm::dot(toCorner, up)) - depth * halfHeight});
    }
    return overflow;
}

glm::vec3 JetCamera::KeepJetInView(const glm::vec3& eye, const glm::vec3& jet) const
{
    if (!m_Camera)
    {
        return eye;
    }
    const auto [low, high] = SideShiftRange(eye, jet);
    // Too close for the jet to fit: centre it.
    const float shift = low > high ? (low + high) * 0.5f : std::clamp(0.0f, low, high);
    // Clamping 0 into the range gives the smallest move: 0.51 to 5.49 gives 0.51, while -1 to 2
    // gives 0 and leaves the eye alone.
    return eye + GetTransform().Right() * shift;
}

// The result points into m_Near and holds only until that list is refilled.
const JetCamera::Box* JetCamera::SolidAround(const glm::vec3& p) const
{
    for (const Box& box : m_Near)
    {
        if (box.Contains(p))
        {
            return &box;
        }
    }
    return nullptr;
}

glm::vec3 JetCamera::KeepOutOfSolids(glm::vec3 eye, const glm::vec3& jet)
{
    m_Near.clear();
    for (const Solid& solid : m_Solids)
    {
        const Engine::Collider* collider = solid.collider.Get();
        if (!collider || !collider->IsActiveAndEnabled())
        {
            continue;
        }
        const Engine::Transform& t = collider->GetTransform();
        // A cheap test along z before the corners are transformed: a solid of reach 3 is skipped
        // beyond 3 + 0.45 + 12 = 15.45 from the eye.
        if (std::abs(t.Position().z - eye.z) > solid.reach + solidClearance + NearZ)
        {
            continue;
        }
        const glm::vec3 half = HalfSize(*collider);
        // The box starts inside out, so the first corner sets both ends.
        Box box{glm::vec3(std::numeric_limits<float>::max()),
                glm::vec3(std::numeric_limits<float>::lowest())};
        for (int i = 0; i < 8; ++i)
        {
            const glm::vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                   i & 4 ? half.z : -half.z);
            // The box is aligned to the world axes and so encloses a rotated solid loosely: a
            // square 2 wide, turned by 45 degrees, takes up about 2.83.
            const glm::vec3 world = t.TransformPoint(collider->center + corner);
            box.min = glm::min(box.min, world);
            box.max = glm::max(box.max, world);
        }
        // Growing the box by the clearance means an eye placed on its face already keeps that
        // distance from the solid.
        box.min -= glm::vec3(solidClearance);
        box.max += glm::vec3(solidClearance);
        m_Near.push_back(box);
    }
    for (int pass = 0; pass < SolidPasses; ++pass)
    {
        const Box* inside = SolidAround(eye);
        if (!inside)
        {
            return eye;
        }
        // Every face of the box but the back one, which would put the solid between the
        // camera and the jet. Below only while the camera stays above the jet.
        std::array<glm::vec3, 5> ways{
            glm::vec3(inside->min.x, eye.y, eye.z), glm::vec3(inside->max.x, eye.y, eye.z),
            glm::vec3(eye.x, inside->max.y, eye.z), glm::vec3(eye.x, eye.y, inside->max.z),
            glm::vec3(eye.x, inside->min.y, eye.z)};
        // The way below stands last in the array, so a shorter count leaves it out of both the
        // sort and the search. It is open only when the box's lower face is no lower than the jet.
        const std::size_t count = inside->min.y >= jet.y ? ways.size() : ways.size() - 1;
        std::sort(ways.begin(), ways.begin() + static_cast<std::ptrdiff_t>(count),
                  [&](const glm::vec3& a, const glm::vec3& b)
                  { return glm::length(a - eye) < glm::length(b - eye); });
        // The nearest way out that leads into no other solid and keeps the jet in view, or
        // cuts the least of it off; with every way blocked, the nearest, and another pass
        // goes on from there.
        const glm::vec3* chosen = nullptr;
        float chosenOverflow = std::numeric_limits<float>::max();
        // The ways are sorted by distance, so the search can stop at the first one that shows the
        // whole jet. On equal overflow the nearer way stays chosen.
        for (std::size_t i = 0; i < count && chosenOverflow > 0.0f; ++i)
        {
            if (SolidAround(ways[i]))
            {
                continue;
            }
            const float overflow = std::max(0.0f, ViewOverflow(ways[i], jet));
            if (!chosen || overflow < chosenOverflow)
            {
                chosen = &ways[i];
                chosenOverflow = overflow;
            }
        }
        eye = chosen ? *chosen : ways[0];
    }
    // Reached only after the last pass has moved the eye; that final place is not tested again.
    return eye;
}

} // namespace Varnel

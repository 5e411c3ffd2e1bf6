/*
 * Works out world poses on demand by walking up the parent chain; nothing is cached, so each world
 * getter costs a step per ancestor. The world setters turn their value into the parent's space and
 * store only local values. Points are scaled, rotated and moved at every level, while world
 * rotation and world scale are each multiplied up separately. Re-parenting changes both directions
 * of the link and the hierarchy version together, and refuses cycles because the upward walks
 * would never end.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace Engine
{

namespace
{

float Wrap360(float degrees)
{
    // fmod keeps the sign of its input: -450 gives -90, which becomes 270 below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
    {
        wrapped += 360.0f;
    }
    // Rounding noise just below a whole turn reads as 0.
    return wrapped >= 359.9999f ? 0.0f : wrapped;
}

} // namespace

glm::quat Transform::FromEuler(const glm::vec3& degrees)
{
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat yaw = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    const glm::quat roll = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    // Quaternion products apply from the right, so roll comes first and yaw last.
    return yaw * pitch * roll;
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation)
{
    // Inverse of yaw * pitch * roll (rotation matrix R = Ry Rx Rz).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    // Close to 90 degrees of pitch (from about 89.7) the atan2 arguments below shrink towards zero
    // and their angles turn to noise.
    if (std::abs(sinPitch) < 0.99999f)
    {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // Looking straight up or down: yaw and roll turn the same axis; put it all in yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

glm::vec3 Transform::Position() const
{
    if (!m_Parent)
    {
        return m_LocalPosition;
    }
    return m_Parent->TransformPoint(m_LocalPosition);
}

glm::quat Transform::Rotation() const
{
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

glm::vec3 Transform::LossyScale() const
{
    // Multiplied per axis with no regard to rotation, so under a turned, unevenly scaled parent it
    // only approximates the matrix.
    return m_Parent ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale;
}

void Transform::SetPosition(const glm::vec3& position)
{
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(position) : position;
}

void Transform::SetRotation(const glm::quat& rotation)
{
    // World is parent * local, so the parent's inverse goes on the left. Normalising keeps
    // rounding errors from building up.
    m_LocalRotation = glm::normalize(m_Parent ? glm::inverse(m_Parent->Rotation()) * rotation : rotation);
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp)
{
    const glm::vec3 direction = worldTarget - Position();
    // A target within a millionth of a unit gives no direction to normalise; the rotation stays as
    // it is.
    if (glm::dot(direction, direction) < 1e-12f)
    {
        return;
    }
    // glm::quatLookAtLH looks along +z, as our objects do.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

glm::mat4 Transform::LocalToWorldMatrix() const
{
    glm::mat4 local = glm::translate(glm::mat4(1.0f), m_LocalPosition) * glm::mat4_cast(m_LocalRotation) *
                      glm::scale(glm::mat4(1.0f), m_LocalScale);
    return m_Parent ? m_Parent->LocalToWorldMatrix() * local : local;
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const
{
    const glm::vec3 inParent = m_LocalPosition + m_LocalRotation * (m_LocalScale * localPoint);
    return m_Parent ? m_Parent->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const
{
    // The recursion undoes the outermost ancestor first, then this level: move, rotation, scale,
    // the reverse of TransformPoint.
    const glm::vec3 inParent = m_Parent ? m_Parent->InverseTransformPoint(worldPoint) : worldPoint;
    const glm::vec3 unrotated = glm::inverse(m_LocalRotation) * (inParent - m_LocalPosition);
    // An axis scaled to zero has lost its coordinate; it comes back as 0 instead of infinity or
    // NaN.
    const auto safeDivide = [](float value, float scale) { return std::abs(scale) > 1e-12f ? value / scale : 0.0f; };
    return {safeDivide(unrotated.x, m_LocalScale.x), safeDivide(unrotated.y, m_LocalScale.y),
            safeDivide(unrotated.z, m_LocalScale.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    // IsChildOf keeps a descendant from becoming the parent. Setting the same parent again neither
    // raises the version nor notifies the owner.
    if (parent == m_Parent || parent == this || (parent && parent->IsChildOf(*this)))
    {
        return;
    }
    // Read before the links change, since these getters go through m_Parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();
    if (m_Parent)
    {
        std::erase(m_Parent->m_Children, this);
    }
    m_Parent = parent;
    if (m_Parent)
    {
        m_Parent->m_Children.push_back(this);
    }
    ++s_HierarchyVersion;
    if (worldPositionStays)
    {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // The sign is put back after dividing by the magnitude: world 6 under parent -2 gives 6 /
        // 2 * -1 = -3. A zero parent axis gives 0.
        const glm::vec3 parentScale = m_Parent ? m_Parent->LossyScale() : glm::vec3(1.0f);
        m_LocalScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-12f)) * glm::sign(parentScale);
    }
    // Told last, when links and pose are final.
    m_Owner->HandleParentChanged();
}

Transform* Transform::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : m_Children)
    {
        // The first child with the name decides; a later sibling of the same name is not tried if
        // the rest of the path is missing.
        if (child->Owner().Name() == head)
        {
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    // Starts at the object itself, so it counts as its own child.
    for (const Transform* walk = this; walk; walk = walk->m_Parent)
    {
        if (walk == &ancestor)
        {
            return true;
        }
    }
    return false;
}

Transform& Transform::Root()
{
    Transform* walk = this;
    while (walk->m_Parent)
    {
        walk = walk->m_Parent;
    }
    return *walk;
}

std::size_t Transform::SiblingIndex() const
{
    // Every root answers 0, whatever other roots exist.
    if (!m_Parent)
    {
        return 0;
    }
    const auto& siblings = m_Parent->m_Children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

} // namespace Engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Engine
{

class GameObject;

// Position, rotation and scale of an object relative to its parent. Units are world
// units, angles degrees; +z is forward, +y up, +x right. Euler angles apply z, then x,
// then y (roll, pitch, yaw), the order game programmers expect.
class Transform
{
public:
    explicit Transform(GameObject& owner) : m_Owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return *m_Owner; }

    const glm::vec3& LocalPosition() const { return m_LocalPosition; }
    const glm::quat& LocalRotation() const { return m_LocalRotation; }
    const glm::vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const glm::vec3& position) { m_LocalPosition = position; }
    void SetLocalRotation(const glm::quat& rotation) { m_LocalRotation = glm::normalize(rotation); }
    void SetLocalScale(const glm::vec3& scale) { m_LocalScale = scale; }
    glm::vec3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { m_LocalRotation = FromEuler(degrees); }

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    glm::vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    // Rotates about the object's own axes by Euler degrees.
    void Rotate(const glm::vec3& degrees) { SetLocalRotation(m_LocalRotation * FromEuler(degrees)); }
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const { return Rotation() * localDirection; }
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const
    {
        return glm::inverse(Rotation()) * worldDirection;
    }

    Transform* Parent() const { return m_Parent; }
    // worldPositionStays keeps the world pose; otherwise the local values stay.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return m_Children.size(); }
    Transform& GetChild(std::size_t index) const { return *m_Children.at(index); }
    const std::vector<Transform*>& Children() const { return m_Children; }
    // A direct child by name, or a path "a/b/c"; null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();
    std::size_t SiblingIndex() const;
    // Counts every change of a parent anywhere: caches of hierarchy order (a canvas's
    // draw list) compare it instead of walking the tree each frame.
    static std::uint64_t HierarchyVersion() { return s_HierarchyVersion; }

    static glm::quat FromEuler(const glm::vec3& degrees);
    // Each angle in [0, 360).
    static glm::vec3 ToEuler(const glm::quat& rotation);

private:
    GameObject* m_Owner;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    inline static std::uint64_t s_HierarchyVersion = 0;
    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};
};

} // namespace Engine

#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine
{

// A ribbon behind a moving object (missile smoke, wing-tip streaks): the object's
// positions of the last `time` seconds of game time, drawn as a camera-facing strip
// that narrows and fades from the newest point to the oldest.
class TrailRenderer : public Component
{
public:
    struct Point
    {
        glm::vec3 position{0.0f};
        double time = 0.0; // game time it was recorded
    };

    float time = 1.0f;       // seconds a point lives
    float startWidth = 1.0f; // world units, at the object
    float endWidth = 0.0f;   // at the oldest point
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f; // world units between recorded points
    bool emitting = true;
    bool additive = false;
    // Longer trails drop their oldest points first.
    static constexpr std::size_t MaxPoints = 256;

    // The recorded points, oldest first, in a fixed ring: a trail that records and
    // drops points every frame never touches the heap.
    class PointRing
    {
    public:
        std::size_t size() const { return m_Count; }
        bool empty() const { return m_Count == 0; }
        const Point& operator[](std::size_t i) const { return m_Items[(m_Head + i) % MaxPoints]; }
        const Point& front() const { return (*this)[0]; }
        const Point& back() const { return (*this)[m_Count - 1]; }
        void push_back(const Point& point)
        {
            if (m_Count == MaxPoints)
            {
                pop_front();
            }
            m_Items[(m_Head + m_Count) % MaxPoints] = point;
            ++m_Count;
        }
        void pop_front()
        {
            m_Head = (m_Head + 1) % MaxPoints;
            --m_Count;
        }
        void clear()
        {
            m_Head = 0;
            m_Count = 0;
        }
        void shift(const glm::vec3& offset)
        {
            for (std::size_t i = 0; i < m_Count; ++i)
            {
                m_Items[(m_Head + i) % MaxPoints].position += offset;
            }
        }

        class Iterator
        {
        public:
            Iterator(const PointRing* ring, std::size_t index) : m_Ring(ring), m_Index(index) {}
            const Point& operator*() const { return (*m_Ring)[m_Index]; }
            Iterator& operator++()
            {
                ++m_Index;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return m_Index != other.m_Index; }

        private:
            const PointRing* m_Ring;
            std::size_t m_Index;
        };
        Iterator begin() const { return {this, 0}; }
        Iterator end() const { return {this, m_Count}; }

    private:
        std::array<Point, MaxPoints> m_Items{};
        std::size_t m_Head = 0;
        std::size_t m_Count = 0;
    };

    void OnEnable() override;
    // LateUpdate: drops expired points and records the object's position.
    void LateUpdate() override;
    // OnDisable: the trail is cleared, so a pooled missile does not drag its last flight.
    void OnDisable() override;

    void Clear() { m_Points.clear(); }
    // Moves the recorded points with the world, when the world is shifted back towards
    // the origin: a trail must not stretch across the jump.
    void Shift(const glm::vec3& offset) { m_Points.shift(offset); }
    // Oldest first.
    const PointRing& Points() const { return m_Points; }

    // Active trails in enable order.
    static const std::vector<TrailRenderer*>& All();

private:
    PointRing m_Points;
};

} // namespace Engine

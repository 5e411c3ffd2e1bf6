#pragma once

#include <glm/vec3.hpp>

namespace Varnel
{

// The type-independent face of a pooled spawner.
class ISpawner
{
public:
    virtual ~ISpawner() = default;
    virtual glm::vec3 OffsetFromPlayer() const = 0;
    virtual void SetOffsetFromPlayer(const glm::vec3& offset) = 0;
    virtual void Spawn() = 0;
    virtual void Spawn(const glm::vec3& position) = 0;

protected:
    // A new row of the parking area for each pool that warms up.
    static int NextWarmUpRow() { return m_WarmUpRows++; }

private:
    inline static int m_WarmUpRows = 0;
};

} // namespace Varnel

#pragma once

#include <glm/vec3.hpp>

namespace Engine
{
class Transform;
}

namespace Varnel
{

// Where the local player's jet is, for code that places things relative to it. The
// player component registers its transform here while it exists.
class LocalPlayer
{
public:
    static void Register(Engine::Transform* transform) { m_Transform = transform; }
    static void Unregister(const Engine::Transform* transform)
    {
        if (m_Transform == transform)
        {
            m_Transform = nullptr;
        }
    }
    static Engine::Transform* Transform() { return m_Transform; }
    // The origin when no player exists (menus, tests).
    static glm::vec3 Position();

private:
    inline static Engine::Transform* m_Transform = nullptr;
};

} // namespace Varnel

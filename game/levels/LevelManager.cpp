#include "game/levels/LevelManager.h"

#include "engine/core/GameObject.h"

namespace Varnel
{

void LevelManager::Awake()
{
    if (m_Instance && m_Instance != this)
    {
        // A second manager arrives with every visit of the main menu: the first one stays.
        Engine::GameObject::Destroy(&GetGameObject());
        return;
    }
    m_Instance = this;
    Engine::GameObject::DontDestroyOnLoad(&GetGameObject());
}

void LevelManager::OnDestroy()
{
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

} // namespace Varnel

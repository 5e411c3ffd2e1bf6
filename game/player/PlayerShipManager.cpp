/*
 * Creates the ship model on demand and hands back the same instance on later reads.
 */
#include "game/player/PlayerShipManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"

namespace Varnel
{

Engine::GameObject* PlayerShipManager::PlayerShip()
{
    if (instance || !selectedShip)
    {
        return instance;
    }
    Engine::GameObject* parent = holder ? &holder->Owner() : &GetGameObject();
    instance = Engine::GameObject::Instantiate(*selectedShip, parent);
    instance->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    return instance;
}

void PlayerShipManager::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(holder);
    // Makes the next read create a model for this component instead of returning one carried over
    // by a copy.
    instance = nullptr;
}

} // namespace Varnel

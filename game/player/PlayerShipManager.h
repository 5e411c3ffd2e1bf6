#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Varnel
{

// Creates the model of the selected ship under the jet, on the first read of PlayerShip.
class PlayerShipManager : public Engine::Component
{
public:
    // Authored: where the model goes, and the template of the selected ship (the ship
    // library takes this role once ships can be chosen).
    Engine::Transform* holder = nullptr;
    const Engine::GameObject* selectedShip = nullptr;

    // The model; the first read creates it at the holder's origin. Null without a template.
    Engine::GameObject* PlayerShip();

    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::GameObject* instance = nullptr;
};

} // namespace Varnel

#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Engine
{
class GameObject;
class Text;
} // namespace Engine

namespace Varnel
{

// The end-of-level panel after giving up: it suggests a ship of the next tier up. Until
// the ship catalogue exists there is no suggestion and the message stays empty.
class LoseGamePanel : public Engine::Component
{
public:
    Engine::GameObject* buyKitButton = nullptr;
    Engine::GameObject* buyShipButton = nullptr;
    Engine::Text* message = nullptr;
    // The suggested ship template, once one has been found.
    const Engine::GameObject* ship = nullptr;
    // Where the ship catalogue's suggestion comes from; empty means no catalogue.
    std::function<const Engine::GameObject*()> suggestShip;

    void OnEnable() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void Suggest();
};

} // namespace Varnel

#pragma once

#include "engine/core/Component.h"

namespace Varnel
{

class Ship;
class ShipManager;

// The stand on which the hangar shows the ship models for browsing.
class JetPlatform : public Engine::Component
{
public:
    ShipManager* manager = nullptr; // authored

    // Start: every ship model placed on this object, on its layer.
    void Start() override;

    Ship* GetSelectedShip() const;
    void ShowNextShip();
    void ShowPreviousShip();
    void ResetShip();
};

} // namespace Varnel

#pragma once

#include "engine/core/Component.h"
#include "game/stats/StatModType.h"

namespace Engine
{
class Button;
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

class Ship;

// One stat row of the hangar: the value, a bar of the upgrade progress and the button that
// buys the next step.
class ShipStatElementDisplay : public Engine::Component
{
public:
    // Authored.
    Engine::Text* value = nullptr;
    Engine::Image* currentMeter = nullptr;
    Engine::Text* costText = nullptr;
    Engine::Button* button = nullptr;
    ShipStatSystem::StatModType type = ShipStatSystem::StatModType::Energy;

    // The step is bought only for an owned ship below the stat's cap.
    void SetShip(Ship* ship);
    void Refresh();
    // False when nothing was bought (not owned, at the cap, too little money).
    bool HandleOnClick();

    float UpgradeCost() const { return m_UpgradeCost; }

    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Ship* m_Ship = nullptr;
    float m_UpgradeCost = 0.0f;
};

} // namespace Varnel

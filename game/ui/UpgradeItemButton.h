#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Button;
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

class Ship;
class UpgradeItem;

// One owned upgrade item, offered for installation into a ship: its title and what it
// adds, enabled only while the ship has the energy to pay for it.
class UpgradeItemButton : public Engine::Component
{
public:
    // Authored.
    Engine::Image* icon = nullptr;
    Engine::Text* itemName = nullptr;
    Engine::Text* upgradeAmount = nullptr;
    Engine::Text* lowEnergy = nullptr; // the energy cost, red when the ship cannot pay it
    Engine::Button* button = nullptr;  // the one on this object when none is authored

    // Start: the button on this object when none was authored; a click installs.
    void Start() override;
    void SetItem(const UpgradeItem* value);
    void SetShip(Ship* value);
    void SetItemAndShip(const UpgradeItem* value, Ship* target);
    // Installs the item into the ship; the button then goes, as the item has.
    void HandleOnClick();

    const UpgradeItem* Item() const { return m_Item; }
    bool Installable() const;

    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void ApplyEnergyRule();

    const UpgradeItem* m_Item = nullptr;
    Ship* m_Ship = nullptr;
};

} // namespace Varnel

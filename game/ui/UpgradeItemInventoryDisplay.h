#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
class GameObject;
class Text;
} // namespace Engine

namespace Varnel
{

class InventoryLibrary;
class Ship;
class ShipManager;
class UpgradeItemButton;

// The upgrade items the player owns, one button per item owned, offered for the ship on
// the hangar's stand.
class UpgradeItemInventoryDisplay : public Engine::Component
{
public:
    // Authored.
    const InventoryLibrary* library = nullptr;
    // Makes one entry under the container: an UpgradeItemButton with its texts and button.
    std::function<UpgradeItemButton*(Engine::GameObject& container)> makeEntry;
    Engine::GameObject* container = nullptr;
    ShipManager* manager = nullptr;
    Engine::Text* energy = nullptr;   // the ship's energy left, over its maximum
    Engine::Text* empty = nullptr;    // shown while no item is owned
    Engine::Text* notOwned = nullptr; // shown while the ship on the stand is not the player's

    // Start: follows the highlighted ship and shows its list once the save is ready.
    void Start() override;
    // OnEnable: the list again, for a ship already known and a save already read.
    void OnEnable() override;
    // OnDisable: the buttons go.
    void OnDisable() override;
    void OnDestroy() override;

    void SetShip(Ship* value);
    // Every earlier button goes; then, in catalogue order, one per item owned.
    void Display();

    Ship* DisplayedShip() const { return m_Ship; }
    const std::vector<UpgradeItemButton*>& Instances() const { return m_Instances; }

private:
    void Clear();

    Ship* m_Ship = nullptr;
    std::vector<UpgradeItemButton*> m_Instances;
    Engine::EventToken m_StatToken = 0;
    bool m_Started = false;
};

} // namespace Varnel

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

class Ship;
class ShipManager;
class ShipStatElementDisplay;

// The hangar's ship screen: the ship on the stand with its name, tier, rank and stat rows,
// the buy or select button, the colour buttons and the balances.
class ChooseShipPanel : public Engine::Component
{
public:
    // Authored.
    ShipManager* manager = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* tier = nullptr;
    Engine::Text* rank = nullptr;
    Engine::Text* description = nullptr;
    std::array<ShipStatElementDisplay*, 4> rows{};
    Engine::Button* actionButton = nullptr;
    Engine::Text* actionText = nullptr;
    std::vector<Engine::Button*> colorButtons;
    std::vector<Engine::GameObject*> colorMarks; // beside each button: shown on the colour in use
    Engine::Text* coins = nullptr;
    Engine::Text* gems = nullptr;
    Engine::Text* message = nullptr;

    // Start: follows the highlighted ship and the balances, and shows the ship on the stand.
    // OnEnable: the ship screen counts as the opening of the soft-currency store.
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void Next();
    void Previous();
    // Buys an unowned ship (it becomes selected) or selects an owned one.
    void HandleOnAction();
    void HandleOnColor(int index);
    void HandleOnUpgrade(int row);

    Ship* Displayed() const { return m_Ship; }
    const std::string& Message() const { return m_Message; }

    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void Display(Ship* ship);
    void Refresh();
    void SetMessage(std::string text);

    Ship* m_Ship = nullptr;
    Engine::EventToken m_StatToken = 0;
    Engine::EventToken m_ChangedToken = 0;
    Engine::EventToken m_MoneyToken = 0;
    std::string m_Message;
};

} // namespace Varnel

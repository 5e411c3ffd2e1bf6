#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "game/core/ScriptableManager.h"

namespace Engine
{
class GameObject;
}

namespace Varnel
{

class Ship;
class ShipLibrary;

// Lays out every catalogue ship on a display stand and lets the player browse them. Lives
// across scenes; its models and handlers belong to one scene.
class ShipManager : public ScriptableManager
{
public:
    ShipManager();

    // Authored.
    ShipLibrary* library = nullptr;
    glm::vec3 shipPosition{0.0f, 3.0f, 0.0f}; // local position of every displayed model

    Engine::Event<Ship*> OnSelectedShipChanged;

    void SceneAwake() override;
    // The ships read their upgrades and colours once the save is ready.
    void SceneStart() override;
    void SceneStop() override;

    // One model per catalogue ship under `holder`, only the selected ship's shown.
    void ShowAllShipsAtObject(Engine::GameObject& holder, int layer);
    void ShowNextShip();
    void ShowPreviousShip();
    // Back to the selected ship.
    void ResetShip();
    // Shows the selected ship without an event (the save became ready).
    void SetSelectedShip();
    // The ship on the stand; null with no models.
    Ship* GetHighlightedShip() const;
    int HighlightedIndex() const { return m_SelectedShipIndex; }
    // Paints the highlighted model with its ship's colour in use.
    void RefreshHighlighted();

private:
    void HandleOnReady();
    void Highlight(int index, bool raise);
    void ResetEvent();

    int m_SelectedShipIndex = 0;
    std::vector<Engine::GameObject*> m_Instances;
    std::vector<Ship*> m_Ships;
};

} // namespace Varnel

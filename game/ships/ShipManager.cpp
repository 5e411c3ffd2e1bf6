/*
 * Keeps the display models and their ships in two parallel lists and moves one highlighted index
 * through them. ShowAllShipsAtObject fills both lists, Highlight then switches, paints and
 * optionally announces, and the browsing and reset methods are thin callers of it. Start-up waits
 * for the game root to be ready, so that the ships are loaded from the save before the highlighted
 * model is painted. SceneStop drops the handlers and both lists.
 */
#include "game/ships/ShipManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipLibrary.h"

namespace Varnel
{

namespace
{
void Paint(Engine::GameObject& model, const Ship& ship)
{
    if (Engine::MeshRenderer* renderer = model.GetComponent<Engine::MeshRenderer>())
    {
        // Without a palette the model keeps the material it came with.
        if (Engine::Material* material = ship.Material())
        {
            renderer->material = material;
        }
    }
}
} // namespace

ShipManager::ShipManager()
{
    ResetEvent();
}

void ShipManager::ResetEvent()
{
    OnSelectedShipChanged.Clear();
    OnSelectedShipChanged.Add([](Ship*) {});
}

void ShipManager::SceneAwake()
{
    // The lists hold plain pointers, so clearing them forgets the models without destroying them.
    m_Instances.clear();
    m_Ships.clear();
    m_SelectedShipIndex = 0;
}

void ShipManager::SceneStart()
{
    GameManager* root = GameManager::Instance();
    if (!root)
    {
        return;
    }
    // Subscribes for a later ready signal and, if the root is ready already, also runs the handler
    // directly, so the ships get loaded in either order of start-up.
    root->OnReady.Add([this] { HandleOnReady(); }, this);
    if (root->Ready())
    {
        HandleOnReady();
    }
}

void ShipManager::HandleOnReady()
{
    if (library)
    {
        // A new profile is given the default ship first, so the ships' announcements
        // below already see it owned.
        library->SelectedShip();
        library->InitializeAll();
    }
    // Runs last because highlighting repaints the model with the colour InitializeAll has loaded.
    // With no models laid out yet it finds no match and shows nothing.
    SetSelectedShip();
}

void ShipManager::SceneStop()
{
    ResetEvent();
    m_Instances.clear();
    m_Ships.clear();
}

void ShipManager::ShowAllShipsAtObject(Engine::GameObject& holder, int layer)
{
    m_Instances.clear();
    m_Ships.clear();
    m_SelectedShipIndex = 0;
    if (!library)
    {
        return;
    }
    // Before the save is read the default ship must not be written into a blank record.
    const Ship* selected = Data::PlayerSaveDataController::Instance().Ready() ? library->SelectedShip()
                                                                              : library->PeekSelectedShip();
    for (Ship* ship : library->library)
    {
        // A skipped entry takes no slot, so positions here can differ from catalogue positions: in
        // a library of A, B without a model, and C, the ship C has index 1 here and 2 in the
        // library.
        if (!ship || !ship->model)
        {
            continue;
        }
        Engine::GameObject* model = Engine::GameObject::Instantiate(*ship->model, &holder);
        model->GetTransform().SetLocalPosition(shipPosition);
        model->SetLayer(layer);
        Paint(*model, *ship);
        const bool shown = selected && ship->id == selected->id;
        model->SetActive(shown);
        if (shown)
        {
            m_SelectedShipIndex = static_cast<int>(m_Instances.size());
        }
        // Both lists must grow together, since one index is used for both.
        m_Instances.push_back(model);
        m_Ships.push_back(ship);
    }
    // Raised after the loop, when the lists and the index are complete, so a handler can already
    // call GetHighlightedShip.
    if (!m_Ships.empty())
    {
        OnSelectedShipChanged.Raise(m_Ships[static_cast<std::size_t>(m_SelectedShipIndex)]);
    }
}

void ShipManager::Highlight(int index, bool raise)
{
    if (m_Instances.empty())
    {
        return;
    }
    const int count = static_cast<int>(m_Instances.size());
    // Wraps in both directions. The remainder of a negative number is negative in C++, hence the
    // added count: with 5 models, -1 gives -1, then 4, and stays 4, while 5 gives 0.
    m_SelectedShipIndex = ((index % count) + count) % count;
    for (int i = 0; i < count; ++i)
    {
        m_Instances[static_cast<std::size_t>(i)]->SetActive(i == m_SelectedShipIndex);
    }
    // The ship's colour may have changed since its model was last painted, so it is painted again
    // before the event goes out.
    RefreshHighlighted();
    if (raise)
    {
        OnSelectedShipChanged.Raise(m_Ships[static_cast<std::size_t>(m_SelectedShipIndex)]);
    }
}

void ShipManager::ShowNextShip()
{
    Highlight(m_SelectedShipIndex + 1, true);
}

void ShipManager::ShowPreviousShip()
{
    Highlight(m_SelectedShipIndex - 1, true);
}

void ShipManager::ResetShip()
{
    // SelectedShip can add the default ship to the save record when none is owned. If the selected
    // ship has no model in the list, the highlight stays where it is.
    const Ship* selected = library ? library->SelectedShip() : nullptr;
    for (std::size_t i = 0; selected && i < m_Ships.size(); ++i)
    {
        if (m_Ships[i]->id == selected->id)
        {
            Highlight(static_cast<int>(i), true);
            return;
        }
    }
}

void ShipManager::SetSelectedShip()
{
    const Ship* selected = library ? library->SelectedShip() : nullptr;
    for (std::size_t i = 0; selected && i < m_Ships.size(); ++i)
    {
        if (m_Ships[i]->id == selected->id)
        {
            Highlight(static_cast<int>(i), false);
            return;
        }
    }
}

Ship* ShipManager::GetHighlightedShip() const
{
    // The index is 0 even when the lists are empty, so the upper bound is what yields null then.
    return m_SelectedShipIndex >= 0 && m_SelectedShipIndex < static_cast<int>(m_Ships.size())
               ? m_Ships[static_cast<std::size_t>(m_SelectedShipIndex)]
               : nullptr;
}

void ShipManager::RefreshHighlighted()
{
    if (m_SelectedShipIndex >= 0 && m_SelectedShipIndex < static_cast<int>(m_Instances.size()))
    {
        Paint(*m_Instances[static_cast<std::size_t>(m_SelectedShipIndex)],
              *m_Ships[static_cast<std::size_t>(m_SelectedShipIndex)]);
    }
}

} // namespace Varnel

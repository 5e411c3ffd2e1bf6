/*
 * Lets the player rebind one action at a time, with m_Listening as the only state: it names the
 * waiting action, or Count when there is none. A row's click starts the key capture, Update polls
 * for the captured key, and HandleOnKeyCaptured ends the wait, applies the key and saves. Refresh
 * redraws the rows from KeyBindings, so it has to follow a change of the bindings or of
 * m_Listening.
 */
#include "game/settings/KeyBindingsPanel.h"

#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Varnel
{

using Engine::KeyBindings;

void KeyBindingsPanel::Awake()
{
    for (std::size_t i = 0; i < RowCount; ++i)
    {
        if (rows[i])
        {
            const auto action = static_cast<Action>(i);
            // Registered with this as owner, so that OnDestroy can remove the handler before the
            // captured pointer dangles.
            rows[i]->onClick.Add([this, action] { BeginRebind(action); }, this);
        }
    }
}

void KeyBindingsPanel::OnEnable()
{
    Refresh();
    Say("");
}

void KeyBindingsPanel::OnDisable()
{
    if (Listening())
    {
        // Without this the key capture would stay active on a hidden panel.
        StopListening();
        Refresh();
    }
}

void KeyBindingsPanel::OnDestroy()
{
    for (Engine::Button* row : rows)
    {
        if (row)
        {
            row->onClick.RemoveOwner(this);
        }
    }
}

void KeyBindingsPanel::RemapReferences(const Engine::ReferenceMap& map)
{
    // Taken by reference, so that Remap works on the array's own slot and not on a copy.
    for (Engine::Button*& row : rows)
    {
        map.Remap(row);
    }
    for (Engine::Text*& text : keyTexts)
    {
        map.Remap(text);
    }
    map.Remap(message);
}

void KeyBindingsPanel::Refresh()
{
    for (std::size_t i = 0; i < RowCount; ++i)
    {
        if (keyTexts[i])
        {
            const auto action = static_cast<Action>(i);
            keyTexts[i]->SetText(m_Listening == action ? "..." : Engine::KeyLabel(KeyBindings::Get(action)));
        }
    }
}

void KeyBindingsPanel::BeginRebind(Action action)
{
    if (action == Action::Count)
    {
        return;
    }
    // Clicking a second row during a wait moves the wait there, and Refresh gives the first row
    // its key text back.
    m_Listening = action;
    Engine::Input::BeginKeyCapture();
    Refresh();
    Say("PRESS A KEY FOR " + KeyBindings::ActionLabel(action) + " - ESCAPE CANCELS");
}

void KeyBindingsPanel::Update()
{
    if (!Listening())
    {
        return;
    }
    if (const std::optional<Engine::Key> key = Engine::Input::TakeCapturedKey())
    {
        HandleOnKeyCaptured(*key);
    }
}

void KeyBindingsPanel::HandleOnKeyCaptured(Engine::Key key)
{
    if (!Listening())
    {
        return;
    }
    // Copied first, because StopListening resets m_Listening to Count.
    const Action action = m_Listening;
    StopListening();
    if (key == Engine::Key::Escape || key == Engine::Key::GamepadB)
    {
        Refresh();
        Say("");
        return;
    }
    // Read before Set changes it. If A has F and B has G, pressing G for A swaps them, and the
    // message says that G was B's and B is now F.
    const Engine::Key old = KeyBindings::Get(action);
    Action other = Action::Count;
    switch (KeyBindings::Set(action, key, &other))
    {
    case KeyBindings::Outcome::Reserved:
        Say(Engine::IsGamepadButton(key) ? "THE GAMEPAD HAS ITS OWN CONTROLS"
                                         : Engine::KeyLabel(key) + " IS KEPT FOR THE MENUS");
        break;
    case KeyBindings::Outcome::Swapped:
        Say(Engine::KeyLabel(key) + " WAS " + KeyBindings::ActionLabel(other) + ": " +
            KeyBindings::ActionLabel(other) + " IS NOW " + Engine::KeyLabel(old));
        break;
    case KeyBindings::Outcome::Bound:
        Say("");
        break;
    }
    // Reached after a refused key as well; only a cancelled wait returns before the store.
    KeyBindings::Store();
    Engine::Preferences::Save();
    Refresh();
}

void KeyBindingsPanel::StopListening()
{
    m_Listening = Action::Count;
    Engine::Input::CancelKeyCapture();
}

void KeyBindingsPanel::Say(const std::string& text)
{
    if (message)
    {
        message->SetText(text);
    }
}

} // namespace Varnel

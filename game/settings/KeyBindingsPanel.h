#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"
#include "engine/input/Key.h"
#include "engine/input/KeyBindings.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Varnel
{

// The flight keys on the settings screen: one "press a key" row per action. Pressing a
// row waits for the next key; Escape (or the gamepad's B) gives up, a menu key or a
// gamepad button is refused, and a key another action holds is swapped with it. The
// bindings are kept in the preferences at once.
class KeyBindingsPanel : public Engine::Component
{
public:
    using Action = Engine::KeyBindings::Action;
    static constexpr std::size_t RowCount = Engine::KeyBindings::ActionCount;

    // Authored: the row buttons and their key texts, in Action order, and the message line.
    std::array<Engine::Button*, RowCount> rows{};
    std::array<Engine::Text*, RowCount> keyTexts{};
    Engine::Text* message = nullptr;

    // Waits for the key of `action` (a row's button does this).
    void BeginRebind(Action action);
    // What the wait does with the key that came; public for tests of the rules.
    void HandleOnKeyCaptured(Engine::Key key);
    bool Listening() const { return m_Listening != Action::Count; }
    // Shows each action's key ("..." on the row waiting for one).
    void Refresh();

    // Awake: the rows are wired.
    void Awake() override;
    // OnEnable: the rows show the current keys and no message.
    void OnEnable() override;
    // Update: takes the captured key while waiting.
    void Update() override;
    // OnDisable: a wait in progress is given up.
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void Say(const std::string& text);
    void StopListening();

    Action m_Listening = Action::Count;
};

} // namespace Varnel

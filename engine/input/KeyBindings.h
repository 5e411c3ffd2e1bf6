#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/input/Key.h"

namespace Engine
{

// The flight keys the player may move: four steering directions and fire. The arrow
// keys, Return and the gamepad always work as well; they also run the menus, so they
// cannot be bound.
class KeyBindings
{
public:
    enum class Action
    {
        SteerUp,
        SteerDown,
        SteerLeft,
        SteerRight,
        Fire,
        Count
    };
    static constexpr std::size_t ActionCount = static_cast<std::size_t>(Action::Count);

    enum class Outcome
    {
        Bound,    // the key was free, or already this action's
        Swapped,  // another action had the key and now has this action's old key
        Reserved, // a menu key or a gamepad button: nothing changed
    };

    static Key Get(Action action) { return m_Keys[Index(action)]; }
    static Key Default(Action action);
    // Binds `key` to `action`; the other action holding it gets `action`'s old key, so
    // no key ever does two things. `swappedWith` names that other action.
    static Outcome Set(Action action, Key key, Action* swappedWith = nullptr);
    static bool IsReserved(Key key);
    // The action bound to `key`, or Count.
    static Action ActionOf(Key key);

    // Reads the bindings from the preferences. A missing entry keeps its default; an
    // unknown, reserved or doubled one puts every binding back to the defaults, so a
    // hand-edited file cannot leave a direction without a key.
    static void Load();
    // Writes every binding to the preferences (not flushed to disk).
    static void Store();
    static void ResetToDefaults();
    // "Key Steer Up" and so on.
    static std::string PreferenceKey(Action action);
    // "STEER UP" and so on, for the settings screen.
    static std::string ActionLabel(Action action);

private:
    static std::size_t Index(Action action) { return static_cast<std::size_t>(action); }

    inline static std::array<Key, ActionCount> m_Keys{Key::W, Key::S, Key::A, Key::D, Key::Ctrl};
};

} // namespace Engine

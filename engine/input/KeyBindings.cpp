/*
 * Keeps one key for each flight action in a static array indexed by the action, and lets it be
 * changed, saved and restored. Set refuses reserved keys and swaps rather than doubles, while Load
 * checks a whole set before taking it over. Because of that no two actions share a key, and
 * ActionOf can stop at its first match. Store writes what Load reads, under the same preference
 * names.
 */
#include "engine/input/KeyBindings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextCase.h"

namespace Engine
{

namespace
{
constexpr std::array<Key, KeyBindings::ActionCount> Defaults{Key::W, Key::S, Key::A, Key::D, Key::Ctrl};
// These texts are part of the stored preference names as well as of the labels, so changing one
// makes Load miss the entry saved under the old text.
constexpr std::array<const char*, KeyBindings::ActionCount> Names{"Steer Up", "Steer Down", "Steer Left",
                                                                  "Steer Right", "Fire"};

// Tests start from the defaults, as a fresh run does before the preferences are read.
[[maybe_unused]] const bool g_ResetWithRuntime = Runtime::AddResetStep(&KeyBindings::ResetToDefaults);
} // namespace

Key KeyBindings::Default(Action action)
{
    return Defaults[Index(action)];
}

bool KeyBindings::IsReserved(Key key)
{
    switch (key)
    {
    case Key::Escape:
    case Key::Return:
    case Key::Space:
    case Key::Tab:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::F11:
    // Count is not a real key; refusing it here keeps it out of the bindings.
    case Key::Count:
        return true;
    default:
        return IsGamepadButton(key);
    }
}

KeyBindings::Action KeyBindings::ActionOf(Key key)
{
    const auto found = std::find(m_Keys.begin(), m_Keys.end(), key);
    return found == m_Keys.end() ? Action::Count : static_cast<Action>(found - m_Keys.begin());
}

KeyBindings::Outcome KeyBindings::Set(Action action, Key key, Action* swappedWith)
{
    if (action == Action::Count || IsReserved(key))
    {
        return Outcome::Reserved;
    }
    const Action holder = ActionOf(key);
    if (holder == action)
    {
        return Outcome::Bound;
    }
    if (holder != Action::Count)
    {
        // The holder takes the old key before it is overwritten. From the defaults, giving S to
        // SteerUp leaves SteerUp on S and SteerDown on W.
        m_Keys[Index(holder)] = m_Keys[Index(action)];
        m_Keys[Index(action)] = key;
        if (swappedWith)
        {
            *swappedWith = holder;
        }
        return Outcome::Swapped;
    }
    m_Keys[Index(action)] = key;
    return Outcome::Bound;
}

void KeyBindings::Load()
{
    std::array<Key, ActionCount> loaded = Defaults;
    for (std::size_t i = 0; i < ActionCount; ++i)
    {
        const std::string stored = Preferences::GetString(PreferenceKey(static_cast<Action>(i)));
        if (stored.empty())
        {
            continue;
        }
        const std::optional<Key> key = KeyFromName(stored);
        if (!key || IsReserved(*key))
        {
            m_Keys = Defaults;
            return;
        }
        loaded[i] = *key;
    }
    for (std::size_t i = 0; i < ActionCount; ++i)
    {
        // Defaults count too: with "S" stored for Steer Up and no entry for Steer Down, both would
        // be S, so all bindings go back.
        if (std::count(loaded.begin(), loaded.end(), loaded[i]) > 1)
        {
            m_Keys = Defaults;
            return;
        }
    }
    m_Keys = loaded;
}

void KeyBindings::Store()
{
    for (std::size_t i = 0; i < ActionCount; ++i)
    {
        Preferences::SetString(PreferenceKey(static_cast<Action>(i)), std::string(KeyName(m_Keys[i])));
    }
}

void KeyBindings::ResetToDefaults()
{
    m_Keys = Defaults;
}

std::string KeyBindings::PreferenceKey(Action action)
{
    return action == Action::Count ? std::string{} : std::string("Key ") + Names[Index(action)];
}

std::string KeyBindings::ActionLabel(Action action)
{
    return action == Action::Count ? std::string{} : ToUpper(Names[Index(action)]);
}

} // namespace Engine

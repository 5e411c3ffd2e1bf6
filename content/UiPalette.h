#pragma once

#include <filesystem>

#include "engine/core/Color.h"

namespace Varnel::Content
{

// The colours of the screens, from content/ui.json; the screen builders take theirs from
// here. Colours the engine names (white, clear, yellow) stay with the builders.
class UiPalette
{
public:
    struct MainMenu
    {
        Engine::Color signInOverlay;
    };
    struct LevelSelection
    {
        Engine::Color worldScreen;
        Engine::Color lockedWorld;
        Engine::Color lock;
        Engine::Color star;
        Engine::Color muted; // secondary texts, the star of a locked world
    };
    struct Settings
    {
        Engine::Color backdrop;
        Engine::Color track;
        Engine::Color accent;
        Engine::Color label;
    };
    struct Loading
    {
        Engine::Color backdrop;
        Engine::Color tipIcon;
        Engine::Color track;
        Engine::Color meter;
    };
    struct Mission
    {
        Engine::Color dim; // behind the briefing and the mission's panels
        Engine::Color briefingLevel;
        Engine::Color objectiveOpen;
    };
    struct Cockpit
    {
        Engine::Color strip;
        Engine::Color track;
        Engine::Color caption;
        Engine::Color hull;
        Engine::Color shield;
        Engine::Color structure;
        Engine::Color missile;
    };

    // The palette, read from the default file on first use.
    static const UiPalette& Get();
    static std::filesystem::path DefaultFile();

    // False with a log line naming the file and the field when the file is bad; the
    // palette keeps the colours it had then.
    static bool Load(const std::filesystem::path& file);
    // The default file, unless a palette was loaded already.
    static bool EnsureLoaded();

    Engine::Color button;
    MainMenu mainMenu;
    LevelSelection levelSelection;
    Settings settings;
    Loading loading;
    Mission mission;
    Cockpit cockpit;

private:
    static UiPalette& Instance();
    bool m_Loaded = false;
};

} // namespace Varnel::Content

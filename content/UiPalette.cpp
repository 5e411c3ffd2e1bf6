/*
 * Keeps one shared palette of screen colours and fills it from a JSON file. Get goes through
 * EnsureLoaded, which calls Load with the default file until a load has succeeded. Load reads into
 * a local palette, section by section, and copies it over the shared one in a single assignment
 * after the reader reports no failure.
 */
#include "content/UiPalette.h"

#include <initializer_list>
#include <utility>

#include "content/course/ContentReader.h"
#include "engine/core/Paths.h"

namespace Varnel::Content
{

namespace
{

using Json = ContentReader::Json;

// The named colours of one screen's section.
void ReadSection(ContentReader& reader, const Json& root, const char* section,
                 std::initializer_list<std::pair<const char*, Engine::Color*>> colours)
{
    const Json* node = reader.Member(root, "", section);
    if (!node)
    {
        return;
    }
    // Each pair ties a JSON key to the colour it fills. The pointers lead into the palette local
    // to Load, which outlives this call.
    for (const auto& [key, out] : colours)
    {
        reader.GetColor(*node, section, key, *out);
    }
}

} // namespace

UiPalette& UiPalette::Instance()
{
    static UiPalette palette;
    return palette;
}

const UiPalette& UiPalette::Get()
{
    // The result is ignored: after a failed load the caller still gets a usable reference, with
    // the colours as they stand, and the next Get tries the file again.
    EnsureLoaded();
    return Instance();
}

std::filesystem::path UiPalette::DefaultFile()
{
    return Engine::Paths::ContentFolder() / "ui.json";
}

bool UiPalette::EnsureLoaded()
{
    // Loading any file successfully sets the flag, so after a Load of another file the default one
    // is not read here.
    return Instance().m_Loaded || Load(DefaultFile());
}

bool UiPalette::Load(const std::filesystem::path& file)
{
    ContentReader reader(file.string());
    Json root;
    if (!reader.ReadFile(root))
    {
        return false;
    }
    // A fresh palette, so no colour from an earlier load carries over into this one.
    UiPalette read;
    reader.GetColor(root, "", "button", read.button);
    ReadSection(reader, root, "mainMenu", {{"signInOverlay", &read.mainMenu.signInOverlay}});
    UiPalette::LevelSelection& levels = read.levelSelection;
    ReadSection(reader, root, "levelSelection",
                {{"worldScreen", &levels.worldScreen},
                 {"lockedWorld", &levels.lockedWorld},
                 {"lock", &levels.lock},
                 {"star", &levels.star},
                 {"muted", &levels.muted}});
    UiPalette::Settings& settings = read.settings;
    ReadSection(reader, root, "settings",
                {{"backdrop", &settings.backdrop},
                 {"track", &settings.track},
                 {"accent", &settings.accent},
                 {"label", &settings.label}});
    UiPalette::Loading& loading = read.loading;
    ReadSection(reader, root, "loading",
                {{"backdrop", &loading.backdrop},
                 {"tipIcon", &loading.tipIcon},
                 {"track", &loading.track},
                 {"meter", &loading.meter}});
    UiPalette::Mission& mission = read.mission;
    ReadSection(reader, root, "mission",
                {{"dim", &mission.dim},
                 {"briefingLevel", &mission.briefingLevel},
                 {"objectiveOpen", &mission.objectiveOpen}});
    UiPalette::Cockpit& cockpit = read.cockpit;
    ReadSection(reader, root, "cockpit",
                {{"strip", &cockpit.strip},
                 {"track", &cockpit.track},
                 {"caption", &cockpit.caption},
                 {"hull", &cockpit.hull},
                 {"shield", &cockpit.shield},
                 {"structure", &cockpit.structure},
                 {"missile", &cockpit.missile}});
    if (reader.Failed())
    {
        return false;
    }
    // Set before the assignment because the flag is copied along with the colours. The shared
    // object itself stays in place, so references handed out by Get show the new colours.
    read.m_Loaded = true;
    Instance() = read;
    return true;
}

} // namespace Varnel::Content

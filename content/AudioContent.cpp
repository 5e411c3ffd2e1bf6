/*
 * Turns the audio JSON file into clip, settings and playlist assets, in two stages. ReadFile first
 * checks the whole file and collects it in a Parsed value, logging the first bad field; then Load
 * creates the assets in the owner and hands the tracks to MusicTracks for composing. Tracks are
 * known by their index from parsing on: playlists, slots and composing order all refer to it. The
 * ContentLibrary owns the assets and this class keeps plain pointers, so Unload has to run before
 * the owner drops them.
 */
#include "content/AudioContent.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentLibrary.h"
#include "content/MusicStyleContent.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "game/audio/AudioClipLibrary.h"
#include "game/audio/AudioSettings.h"
#include "game/audio/GameSounds.h"
#include "game/audio/MusicComposer.h"
#include "game/audio/MusicPlaylist.h"

namespace Varnel::Content
{

namespace
{

using Json = nlohmann::json;

// Serves both as the fallback of Playlist and as the list whose tracks are composed first.
constexpr std::string_view DefaultWorld = "Main Menu";

// Everything read from the file before any asset is made, so a bad file adds nothing.
struct Parsed
{
    AudioContent::Tuning tuning;
    // These three hold when the file has no "spatial" section or leaves a field out.
    float spatialBlend = 1.0f;
    float minDistance = 40.0f;
    float maxDistance = 800.0f;
    std::vector<Audio::AudioFile> effects;
    std::vector<MusicTracks::Track> tracks;
    // Maps a track id to its position in tracks; needed only while the playlists are being
    // resolved.
    std::map<std::string, int, std::less<>> trackIndex;
    std::map<std::string, std::vector<int>, std::less<>> playlists; // track indices
};

// Keeps the file name so that each error line can name file and field. Fail returns false, which
// lets a reading function log and give up in one return statement.
class Reader
{
public:
    explicit Reader(std::string file) : m_File(std::move(file)) {}

    bool Fail(const std::string& field, const std::string& problem)
    {
        Engine::Log::Error("{}: {}: {}", m_File, field, problem);
        return false;
    }

    // Copies one field into out. A missing optional field counts as success and leaves out
    // untouched, so the caller's initial value is the default. The type is tested first because
    // the JSON library throws on a mismatched get.
    template <typename T>
    bool Get(const Json& object, const char* key, const std::string& path, T& out, bool required)
    {
        const auto found = object.find(key);
        if (found == object.end())
        {
            return required ? Fail(path + "." + key, "missing") : true;
        }
        // bool has to be tested before the arithmetic case, as it is an arithmetic type too and
        // would otherwise demand a number. Whole and fractional numbers both pass for any numeric
        // T, so 8.5 read into an int becomes 8.
        const bool fits = std::is_same_v<T, bool>   ? found->is_boolean()
                          : std::is_arithmetic_v<T> ? found->is_number()
                                                    : found->is_string();
        if (!fits)
        {
            return Fail(path + "." + key, "wrong type");
        }
        out = found->get<T>();
        return true;
    }

private:
    std::string m_File;
};

bool ReadPlayers(Reader& reader, const Json& root, Parsed& parsed)
{
    const auto players = root.find("players");
    if (players == root.end())
    {
        return true;
    }
    if (!players->is_object())
    {
        return reader.Fail("players", "not an object");
    }
    auto& tuning = parsed.tuning;
    // The chain stops at the first bad field, so one bad file gives one error line. Absent fields
    // keep the defaults of Tuning.
    return reader.Get(*players, "musicVolumeMultiplier", "players", tuning.musicVolumeMultiplier, false) &&
           reader.Get(*players, "musicLooping", "players", tuning.musicLooping, false) &&
           reader.Get(*players, "effectsVolumeMultiplier", "players", tuning.effectsVolumeMultiplier,
                      false) &&
           reader.Get(*players, "effectsPoolSize", "players", tuning.effectsPoolSize, false) &&
           reader.Get(*players, "interfaceVolumeMultiplier", "players", tuning.interfaceVolumeMultiplier,
                      false);
}

bool ReadSpatial(Reader& reader, const Json& root, Parsed& parsed)
{
    const auto spatial = root.find("spatial");
    if (spatial == root.end())
    {
        return true;
    }
    if (!spatial->is_object())
    {
        return reader.Fail("spatial", "not an object");
    }
    return reader.Get(*spatial, "spatialBlend", "spatial", parsed.spatialBlend, false) &&
           reader.Get(*spatial, "minDistance", "spatial", parsed.minDistance, false) &&
           reader.Get(*spatial, "maxDistance", "spatial", parsed.maxDistance, false);
}

// Unlike the players and spatial sections, the effects list is required. Each entry is resolved
// right away to a clip name and a synthesized clip, so a wrong name or sound is reported with its
// position, such as "effects[3].sound".
bool ReadEffects(Reader& reader, const Json& root, Parsed& parsed)
{
    const auto effects = root.find("effects");
    if (effects == root.end() || !effects->is_array())
    {
        return reader.Fail("effects", "missing or not a list");
    }
    for (std::size_t i = 0; i < effects->size(); ++i)
    {
        const Json& entry = (*effects)[i];
        const std::string path = "effects[" + std::to_string(i) + "]";
        std::string title, name, sound;
        float gain = 1.0f;
        if (!entry.is_object())
        {
            return reader.Fail(path, "not an object");
        }
        if (!reader.Get(entry, "title", path, title, false) || !reader.Get(entry, "name", path, name, true) ||
            !reader.Get(entry, "sound", path, sound, true) || !reader.Get(entry, "gain", path, gain, false))
        {
            return false;
        }
        const auto clipName = Audio::ParseAudioClipName(name);
        if (!clipName)
        {
            return reader.Fail(path + ".name", "unknown clip name '" + name + "'");
        }
        Engine::AudioClipPtr clip = Audio::GameSounds::Make(sound, gain);
        if (!clip)
        {
            return reader.Fail(path + ".sound", "unknown sound '" + sound + "'");
        }
        parsed.effects.push_back(Audio::AudioFile{title, *clipName, std::move(clip)});
    }
    // Walks the clip names by number, which needs their values to run from 0 to AudioClipNameCount
    // - 1 without gaps. A name without an effect is only a warning and the file still loads.
    for (int value = 0; value < Audio::AudioClipNameCount; ++value)
    {
        const auto name = static_cast<Audio::AudioClipName>(value);
        const bool present = std::any_of(parsed.effects.begin(), parsed.effects.end(),
                                         [name](const Audio::AudioFile& file) { return file.name == name; });
        if (!present)
        {
            Engine::Log::Warning("audio: no effect for {}; it will play nothing", Audio::ToString(name));
        }
    }
    return true;
}

// Fills tracks and trackIndex together, and has to run before ReadPlaylists, which looks ids up
// there.
bool ReadTracks(Reader& reader, const Json& root, Parsed& parsed)
{
    const auto tracks = root.find("tracks");
    if (tracks == root.end() || !tracks->is_array())
    {
        return reader.Fail("tracks", "missing or not a list");
    }
    for (std::size_t i = 0; i < tracks->size(); ++i)
    {
        const Json& entry = (*tracks)[i];
        const std::string path = "tracks[" + std::to_string(i) + "]";
        std::string id, style;
        int seed = 1;
        int bars = 8;
        if (!entry.is_object())
        {
            return reader.Fail(path, "not an object");
        }
        if (!reader.Get(entry, "id", path, id, true) || !reader.Get(entry, "style", path, style, true) ||
            !reader.Get(entry, "seed", path, seed, false) || !reader.Get(entry, "bars", path, bars, false))
        {
            return false;
        }
        if (bars < 1 || bars > 64)
        {
            return reader.Fail(path + ".bars", "must be 1 to 64");
        }
        // The style list belongs to the composer; Load makes sure the styles are loaded before the
        // file is read, or names could not be checked here.
        const auto& styles = Audio::MusicComposer::Styles();
        if (std::find(styles.begin(), styles.end(), style) == styles.end())
        {
            return reader.Fail(path + ".style", "unknown style '" + style + "'");
        }
        // A repeated id names the later track, as it always has.
        const auto [known, added] = parsed.trackIndex.emplace(id, static_cast<int>(parsed.tracks.size()));
        // With ids A, B, A the third emplace adds nothing and finds index 0, so the new track
        // overwrites slot 0 and the list stays at two entries. Indices already handed out remain
        // valid.
        const MusicTracks::Track track{id, style, static_cast<std::uint32_t>(seed), bars};
        if (added)
        {
            parsed.tracks.push_back(track);
        }
        else
        {
            parsed.tracks[static_cast<std::size_t>(known->second)] = track;
        }
    }
    return true;
}

bool ReadPlaylists(Reader& reader, const Json& root, Parsed& parsed)
{
    const auto playlists = root.find("playlists");
    if (playlists == root.end() || !playlists->is_object())
    {
        return reader.Fail("playlists", "missing or not an object");
    }
    for (const auto& [world, ids] : playlists->items())
    {
        const std::string path = "playlists." + world;
        if (!ids.is_array())
        {
            return reader.Fail(path, "not a list");
        }
        // Creates the entry even for an empty list, so such a world gets its own empty playlist
        // and does not fall back to the main menu's.
        auto& list = parsed.playlists[world];
        for (const Json& id : ids)
        {
            // An id that is not a string is sent to end() as well, so it shares the error below;
            // dump() prints it as it stands in the file.
            const auto track =
                id.is_string() ? parsed.trackIndex.find(id.get<std::string>()) : parsed.trackIndex.end();
            if (track == parsed.trackIndex.end())
            {
                return reader.Fail(path, "unknown track " + id.dump());
            }
            // Repeats are kept: a track may fill several slots of one playlist and appear in
            // several worlds.
            list.push_back(track->second);
        }
    }
    return true;
}

std::optional<Parsed> ReadFile(const std::filesystem::path& file)
{
    Reader reader(file.string());
    std::ifstream stream(file);
    if (!stream)
    {
        reader.Fail("file", "cannot be read");
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which the next test
    // catches.
    const Json root = Json::parse(stream, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        reader.Fail("file", "not a JSON object");
        return std::nullopt;
    }
    Parsed parsed;
    // Tracks come before playlists because the playlists refer to them by id. Evaluation stops at
    // the first section that fails, after it has logged its error.
    if (!ReadPlayers(reader, root, parsed) || !ReadSpatial(reader, root, parsed) ||
        !ReadEffects(reader, root, parsed) || !ReadTracks(reader, root, parsed) ||
        !ReadPlaylists(reader, root, parsed))
    {
        return std::nullopt;
    }
    if (parsed.tuning.effectsPoolSize < 0)
    {
        reader.Fail("players.effectsPoolSize", "must not be negative");
        return std::nullopt;
    }
    return parsed;
}

// The first scene's music first: the main menu's tracks, then the others as authored.
std::vector<int> CompositionOrder(const Parsed& parsed)
{
    std::vector<int> order;
    if (const auto menu = parsed.playlists.find(DefaultWorld); menu != parsed.playlists.end())
    {
        for (int track : menu->second)
        {
            // Keeps each index once. With a menu list of 2, 0, 2 and four tracks the menu part
            // gives 2, 0 and the loop below adds 1 and 3.
            if (std::find(order.begin(), order.end(), track) == order.end())
            {
                order.push_back(track);
            }
        }
    }
    for (int track = 0; track < static_cast<int>(parsed.tracks.size()); ++track)
    {
        if (std::find(order.begin(), order.end(), track) == order.end())
        {
            order.push_back(track);
        }
    }
    return order;
}

} // namespace

AudioContent& AudioContent::Instance()
{
    static AudioContent content;
    return content;
}

// What the composing thread hands over goes through the dispatcher, which must outlive
// this (function-local statics go in the reverse order of their making).
AudioContent::AudioContent()
{
    Engine::MainThreadDispatcher::Instance();
}

AudioContent::~AudioContent() = default;

bool AudioContent::Load(ContentLibrary& owner, const std::filesystem::path& file,
                        MusicComposition composition)
{
    // A second call keeps what is there, whatever owner, file or composition mode it passes.
    if (Loaded())
    {
        return true;
    }
    // The tracks name the composer's styles.
    if (!MusicStyleContent::EnsureLoaded())
    {
        return false;
    }
    std::optional<Parsed> parsed = ReadFile(file);
    if (!parsed)
    {
        return false;
    }
    // No step from here on returns false, so the assets are added to the owner only for a file
    // that passed every check.
    m_Tuning = parsed->tuning;
    m_Library = &owner.Add(std::make_unique<Audio::AudioClipLibrary>());
    m_Library->SetName("Audio Clip Library");
    // Moves the effects out; the tracks and playlists of parsed are still read below.
    m_Library->library = std::move(parsed->effects);
    m_Settings = &owner.Add(std::make_unique<Audio::AudioSettings>());
    m_Settings->SetName("Audio Settings");
    m_Settings->library = m_Library;
    m_Settings->spatialBlend = parsed->spatialBlend;
    m_Settings->minDistance = parsed->minDistance;
    m_Settings->maxDistance = parsed->maxDistance;
    m_Music = std::make_unique<MusicTracks>(parsed->tracks);
    for (const auto& [world, tracks] : parsed->playlists)
    {
        Audio::MusicPlaylist& playlist = owner.Add(std::make_unique<Audio::MusicPlaylist>());
        playlist.SetName(world + " Playlist");
        // All slots must exist before Place is given their numbers. The size also fixes the
        // playlist's length while background music is still on its way.
        playlist.library.resize(tracks.size());
        for (std::size_t slot = 0; slot < tracks.size(); ++slot)
        {
            m_Music->Place(tracks[slot], playlist, static_cast<int>(slot));
        }
        m_Playlists[world] = &playlist;
    }
    // Starts only after every slot has been placed, so the composer knows where each finished
    // track belongs.
    m_Music->Compose(CompositionOrder(*parsed), composition == MusicComposition::InBackground);
    return true;
}

void AudioContent::FinishMusic()
{
    // Null before Load and after Unload, when there is nothing to wait for.
    if (m_Music)
    {
        m_Music->Finish();
    }
}

// ContentLibrary::Unload calls this before it clears its assets, so the music work is dropped
// while the playlists it fills still exist. Clearing m_Settings makes Loaded false, and a later
// Load starts afresh.
void AudioContent::Unload()
{
    m_Music.reset();
    m_Settings = nullptr;
    m_Library = nullptr;
    m_Playlists.clear();
    m_Tuning = Tuning{};
}

// The map's transparent comparison lets a string_view be looked up without building a string.
// Returns null only when the main menu's playlist is absent too, as it is before Load.
Audio::MusicPlaylist* AudioContent::Playlist(std::string_view world) const
{
    if (const auto found = m_Playlists.find(world); found != m_Playlists.end())
    {
        return found->second;
    }
    const auto fallback = m_Playlists.find(DefaultWorld);
    return fallback != m_Playlists.end() ? fallback->second : nullptr;
}

} // namespace Varnel::Content

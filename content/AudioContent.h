#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/MusicTracks.h"

namespace Varnel::Audio
{
class AudioClipLibrary;
class AudioSettings;
class MusicPlaylist;
} // namespace Varnel::Audio

namespace Varnel::Content
{

class ContentLibrary;

// The sound of the run, from content/audio.json: every effect and music track is
// synthesized once at load, the library and playlists are data assets owned by the
// content library, and the authored tuning of the scene's players is kept here.
class AudioContent
{
public:
    // Music takes most of the synthesis: in the background, the playlists' slots stay
    // empty until each track arrives (a scene's music starts then), the main menu's first.
    enum class MusicComposition
    {
        UpFront,
        InBackground
    };

    // What the scene's players are authored with.
    struct Tuning
    {
        float musicVolumeMultiplier = 1.0f;
        bool musicLooping = true;
        float effectsVolumeMultiplier = 1.0f;
        int effectsPoolSize = 8;
        float interfaceVolumeMultiplier = 1.0f;
    };

    AudioContent();
    ~AudioContent();
    AudioContent(const AudioContent&) = delete;
    AudioContent& operator=(const AudioContent&) = delete;

    static AudioContent& Instance();

    // Reads the file and adds the assets to `owner`. False with a log line naming the
    // file and the field when the file is bad; nothing is added then. Idempotent.
    bool Load(ContentLibrary& owner, const std::filesystem::path& file,
              MusicComposition composition = MusicComposition::UpFront);
    // Waits for music still being composed and fills its slots now (main thread).
    void FinishMusic();
    // Forgets the assets (their owner frees them); music still being composed is dropped.
    void Unload();
    bool Loaded() const { return m_Settings != nullptr; }

    Audio::AudioSettings* Settings() const { return m_Settings; }
    Audio::AudioClipLibrary* Library() const { return m_Library; }
    // The playlist of a world ("Main Menu", "Aqua", ...); the main menu's for any other key.
    Audio::MusicPlaylist* Playlist(std::string_view world) const;
    const Tuning& PlayerTuning() const { return m_Tuning; }

private:
    Audio::AudioSettings* m_Settings = nullptr;
    Audio::AudioClipLibrary* m_Library = nullptr;
    std::map<std::string, Audio::MusicPlaylist*, std::less<>> m_Playlists;
    std::unique_ptr<MusicTracks> m_Music;
    Tuning m_Tuning;
};

} // namespace Varnel::Content

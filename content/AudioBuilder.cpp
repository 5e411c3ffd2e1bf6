/*
 * Builds the sound objects of one scene under an "Audio" root: a music player, an interface
 * player, an inactive effect template with the pool that copies it, and a manager on the root
 * itself. Build works from the leaves up, because the spawner needs the template and the manager
 * needs both the spawner and the music player. Settings and tuning come from AudioContent, which
 * has to be loaded first. WorldOf turns the scene path into the key that picks the playlist.
 */
#include "content/AudioBuilder.h"

#include <array>

#include "content/AudioContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/audio/AudioClipPlayerSpawner.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSettings.h"

namespace Varnel::Content
{

namespace
{

// Adds the AudioSource along with the player, so each object made here carries both; Build relies
// on that when it fetches the template's source.
Audio::AudioClipPlayer& AddPlayer(Engine::GameObject& object, Audio::AudioSettings* settings,
                                  Audio::AudioChannel channel, float multiplier)
{
    object.AddComponent<Engine::AudioSource>();
    return object.AddConfigured<Audio::AudioClipPlayer>(
        [&](Audio::AudioClipPlayer& player)
        {
            player.settings = settings;
            player.channel = channel;
            player.volumeMultiplier = multiplier;
            player.playOnAwake = false;
        });
}

} // namespace

std::string AudioBuilder::WorldOf(std::string_view scenePath)
{
    static constexpr std::array<std::string_view, 5> Worlds = {"Aqua", "Hive", "Lava", "Sky", "Tutorial"};
    for (std::string_view world : Worlds)
    {
        // The suffix keeps a bare world name elsewhere in the path from matching: "Scenes/Sky
        // Scenes/Combat" gives "Sky", while "Scenes/Skyline" gives "Main Menu".
        if (scenePath.find(std::string(world) + " Scenes") != std::string_view::npos)
        {
            return std::string(world);
        }
    }
    return "Main Menu";
}

AudioBuilder::SceneAudio AudioBuilder::Build(std::string_view scenePath, Engine::GameObject* parent)
{
    const AudioContent& content = AudioContent::Instance();
    // Leaves before any object is created. Past this point settings is not null, since Loaded
    // tests that very pointer.
    if (!content.Loaded())
    {
        return {};
    }
    Audio::AudioSettings* settings = content.Settings();
    const AudioContent::Tuning& tuning = content.PlayerTuning();
    SceneAudio built;

    Engine::GameObject* root = Engine::GameObject::Create("Audio", parent);
    Engine::GameObject* music = Engine::GameObject::Create("Music Player", root);
    built.musicPlayer =
        &AddPlayer(*music, settings, Audio::AudioChannel::Music, tuning.musicVolumeMultiplier);
    built.musicPlayer->looping = tuning.musicLooping;
    built.musicPlayer->stopWhenPaused = false; // the music plays on under the pause menu

    Engine::GameObject* ui = Engine::GameObject::Create("Interface Sounds", root);
    built.interfacePlayer =
        &AddPlayer(*ui, settings, Audio::AudioChannel::Sfx, tuning.interfaceVolumeMultiplier);
    built.interfacePlayer->stopWhenPaused = false; // buttons of the pause menu still click

    // The pool copies this inactive object; it stays silent itself.
    Engine::GameObject* effect = Engine::GameObject::Create("Effect Player", root);
    effect->SetActive(false);
    Audio::AudioClipPlayer& effectPlayer =
        AddPlayer(*effect, settings, Audio::AudioChannel::Sfx, tuning.effectsVolumeMultiplier);
    // Set before the pool is created, so the template is complete by then. The music and interface
    // sources are left as they were added.
    effect->GetComponent<Engine::AudioSource>()->SetSpatial(
        Engine::SpatialSettings{settings->spatialBlend, settings->minDistance, settings->maxDistance});

    Engine::GameObject* pool = Engine::GameObject::Create("Effect Players", root);
    built.spawner = &pool->AddConfigured<Audio::AudioClipPlayerSpawner>(
        [&](Audio::AudioClipPlayerSpawner& spawner)
        {
            spawner.templates = {&effectPlayer};
            spawner.poolSize = tuning.effectsPoolSize;
            spawner.warmUpPool = true;
        });

    built.manager = &root->AddConfigured<Audio::AudioManager>(
        [&](Audio::AudioManager& manager)
        {
            manager.m_Spawner = built.spawner;
            manager.settings = settings;
            // Null when the file has neither this world nor a main menu playlist.
            manager.playlist = content.Playlist(WorldOf(scenePath));
            manager.musicPlayer1 = built.musicPlayer;
        });
    return built;
}

} // namespace Varnel::Content

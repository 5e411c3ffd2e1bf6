/*
 * Starts the scene's music and passes positioned effects to the pool. Start picks one playlist
 * slot and either plays it or subscribes to OnTrackReady for it. m_WaitingForTrack is true just
 * while that subscription stands, so the track's arrival or OnDestroy, whichever comes first, ends
 * it.
 */
#include "game/audio/AudioManager.h"

#include <utility>

#include "game/audio/AudioClipPlayer.h"
#include "game/audio/AudioClipPlayerSpawner.h"
#include "game/audio/MusicPlaylist.h"

namespace Varnel::Audio
{

void AudioManager::PlayClipAtPos(AudioClipName name, const glm::vec3& position, AudioChannel channel)
{
    if (m_Spawner)
    {
        m_Spawner->PlayClipAtPos(name, position, channel);
    }
}

void AudioManager::Awake()
{
    m_Instance = this;
}

void AudioManager::Start()
{
    if (!musicPlayer1)
    {
        return;
    }
    const int slot = playlist ? playlist->RandomIndex() : -1;
    Engine::AudioClipPtr clip = slot >= 0 ? playlist->library[static_cast<std::size_t>(slot)] : nullptr;
    if (slot >= 0 && !clip)
    {
        // Still being composed: it fades in when it arrives.
        m_WaitingForTrack = true;
        // The handler holds a bare this; naming this as owner lets RemoveOwner find it later.
        playlist->OnTrackReady.Add([this, slot](int ready) { HandleOnTrackReady(slot, ready); }, this);
        return;
    }
    musicPlayer1->Play(std::move(clip), true);
}

void AudioManager::HandleOnTrackReady(int wanted, int ready)
{
    // Other slots may become ready first; only the one picked in Start counts.
    if (ready != wanted || !m_WaitingForTrack)
    {
        return;
    }
    m_WaitingForTrack = false;
    playlist->OnTrackReady.RemoveOwner(this);
    musicPlayer1->Play(playlist->library[static_cast<std::size_t>(ready)], true);
}

void AudioManager::OnDestroy()
{
    if (m_WaitingForTrack)
    {
        m_WaitingForTrack = false;
        playlist->OnTrackReady.RemoveOwner(this);
    }
    // If another manager has become Instance meanwhile, it must stay.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

void AudioManager::RemapReferences(const Engine::ReferenceMap& map)
{
    // settings and playlist are not remapped and keep naming the same objects.
    map.Remap(m_Spawner);
    map.Remap(musicPlayer1);
}

} // namespace Varnel::Audio

#include "game/audio/AudioManager.h"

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
    if (musicPlayer1)
    {
        musicPlayer1->Play(playlist ? playlist->RandomClip() : nullptr, true);
    }
}

void AudioManager::OnDestroy()
{
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

void AudioManager::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(m_Spawner);
    map.Remap(musicPlayer1);
}

} // namespace Varnel::Audio

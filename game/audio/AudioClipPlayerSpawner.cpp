/*
 * Lends pooled players to positioned effects. PlayClipAtPos takes one, places and activates it,
 * plays, and leaves a sequence to put it back in instancePool.
 */
#include "game/audio/AudioClipPlayerSpawner.h"

#include "engine/audio/AudioClip.h"

namespace Varnel::Audio
{

void AudioClipPlayerSpawner::PlayClipAtPos(AudioClipName name, const glm::vec3& position,
                                           AudioChannel channel)
{
    PreparePool(); // an effect may come before this spawner's Start
    AudioClipPlayer* player = TakeFromPool(0);
    if (!player)
    {
        return;
    }
    player->GetTransform().SetPosition(position);
    player->GetGameObject().SetActive(true);
    player->Play(name, channel, false);
    // Read after Play, which is what turns the name into this player's clip. Without a clip the
    // wait is 0 s.
    const float seconds = player->Clip() ? player->Clip()->Length() : 0.0f;
    StartSequence(ReturnWhenDone(player, seconds));
}

void AudioClipPlayerSpawner::OnStart()
{
    Spawner<AudioClipPlayer>::OnStart();
    StartSequence(WarmUpPool());
}

Engine::Sequence AudioClipPlayerSpawner::ReturnWhenDone(AudioClipPlayer* player, float seconds)
{
    co_await Engine::WaitRealSeconds{seconds};
    player->GetGameObject().SetActive(false);
    std::erase(activePool, player);
    // A player already back in the pool must not be listed twice.
    if (std::find(instancePool.begin(), instancePool.end(), player) == instancePool.end())
    {
        instancePool.push_back(player);
    }
}

} // namespace Varnel::Audio

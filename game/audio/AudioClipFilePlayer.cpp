/*
 * Plays one authored effect by name, without looping logic of its own; the clip player used takes
 * on this component's channel.
 */
#include "game/audio/AudioClipFilePlayer.h"

#include "game/audio/AudioClipPlayer.h"

namespace Varnel::Audio
{

void AudioClipFilePlayer::Play()
{
    if (clipPlayer)
    {
        clipPlayer->Play(clipName, channel, false);
    }
}

void AudioClipFilePlayer::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(clipPlayer);
}

} // namespace Varnel::Audio

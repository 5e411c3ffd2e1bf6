/*
 * Finds an effect's clip by a front-to-back scan; a matching entry without a clip still ends the
 * search.
 */
#include "game/audio/AudioClipLibrary.h"

namespace Varnel::Audio
{

Engine::AudioClipPtr AudioClipLibrary::GetClipByFileName(AudioClipName name) const
{
    for (const AudioFile& file : library)
    {
        if (file.name == name)
        {
            return file.clip;
        }
    }
    return nullptr;
}

} // namespace Varnel::Audio

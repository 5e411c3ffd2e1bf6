#include "game/audio/MusicPlaylist.h"

#include "game/core/IListExtensions.h"

namespace Varnel::Audio
{

Engine::AudioClipPtr MusicPlaylist::RandomClip() const
{
    if (library.empty())
    {
        return nullptr;
    }
    return library[static_cast<std::size_t>(Utility::IListExtensions::RandomIndex(library))];
}

} // namespace Varnel::Audio

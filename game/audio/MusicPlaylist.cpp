/*
 * Picks random tracks from a list whose slots may still be empty, and fills those slots as tracks
 * arrive.
 */
#include "game/audio/MusicPlaylist.h"

#include "game/core/IListExtensions.h"

namespace Varnel::Audio
{

int MusicPlaylist::RandomIndex() const
{
    return library.empty() ? -1 : Utility::IListExtensions::RandomIndex(library);
}

Engine::AudioClipPtr MusicPlaylist::RandomClip() const
{
    const int slot = RandomIndex();
    return slot < 0 ? nullptr : library[static_cast<std::size_t>(slot)];
}

void MusicPlaylist::SetTrack(int slot, Engine::AudioClipPtr clip)
{
    if (slot < 0 || slot >= static_cast<int>(library.size()))
    {
        return;
    }
    library[static_cast<std::size_t>(slot)] = std::move(clip);
    // Raised after the store, so a handler that reads the slot finds the new clip.
    OnTrackReady.Raise(slot);
}

} // namespace Varnel::Audio

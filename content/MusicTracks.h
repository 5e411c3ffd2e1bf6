#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Varnel::Audio
{
class MusicPlaylist;
}

namespace Varnel::Content
{

// The music of the run: each track of the audio file composed once and put into every
// playlist slot that names it. Up front, or on a thread of its own so that nothing waits
// for it: finished tracks then reach the playlists on the main thread, through the
// dispatcher, one by one in the order given (the main menu's first).
class MusicTracks
{
public:
    struct Track
    {
        std::string id;
        std::string style;
        std::uint32_t seed = 1;
        int bars = 8;
    };

    explicit MusicTracks(std::vector<Track> tracks);
    // Stops composing: waits for the track being composed, drops the rest.
    ~MusicTracks();
    MusicTracks(const MusicTracks&) = delete;
    MusicTracks& operator=(const MusicTracks&) = delete;

    // The slot of `playlist` that track `track` fills (main thread, before composing starts).
    void Place(int track, Audio::MusicPlaylist& playlist, int slot);
    // Composes the tracks in this order of their indices, here and now or in the background.
    void Compose(const std::vector<int>& order, bool inBackground);
    // Main thread: waits until every track is composed and puts the ones not yet delivered
    // into their slots at once.
    void Finish();

private:
    struct Delivery;

    std::vector<Track> m_Tracks;
    std::shared_ptr<Delivery> m_Delivery;
    std::thread m_Composer;
};

} // namespace Varnel::Content

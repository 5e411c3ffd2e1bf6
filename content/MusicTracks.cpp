#include "content/MusicTracks.h"

#include <mutex>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/MainThreadDispatcher.h"
#include "game/audio/MusicComposer.h"
#include "game/audio/MusicPlaylist.h"

namespace Varnel::Content
{

// Shared with the composing thread, which only ever adds finished clips (under the lock).
// The slots and the playlists behind them are the main thread's alone.
struct MusicTracks::Delivery
{
    struct Slot
    {
        Audio::MusicPlaylist* playlist;
        int slot;
    };

    std::vector<std::vector<Slot>> slots; // per track

    std::mutex mutex;
    std::vector<std::pair<int, Engine::AudioClipPtr>> finished;
    bool stopped = false;

    // Composing thread: false once the owner has stopped listening.
    bool Add(int track, Engine::AudioClipPtr clip)
    {
        std::lock_guard lock(mutex);
        if (!stopped)
        {
            finished.emplace_back(track, std::move(clip));
        }
        return !stopped;
    }
    bool Stopped()
    {
        std::lock_guard lock(mutex);
        return stopped;
    }
    void Stop()
    {
        std::lock_guard lock(mutex);
        stopped = true;
    }
    // Main thread.
    void HandOver()
    {
        std::vector<std::pair<int, Engine::AudioClipPtr>> ready;
        {
            std::lock_guard lock(mutex);
            ready.swap(finished);
        }
        for (auto& [track, clip] : ready)
        {
            for (const Slot& place : slots[static_cast<std::size_t>(track)])
            {
                place.playlist->SetTrack(place.slot, clip);
            }
        }
    }
};

namespace
{
Engine::AudioClipPtr ComposeTrack(const MusicTracks::Track& track)
{
    return Audio::MusicComposer::Compose(track.style, track.seed, track.bars);
}
} // namespace

MusicTracks::MusicTracks(std::vector<Track> tracks)
    : m_Tracks(std::move(tracks)), m_Delivery(std::make_shared<Delivery>())
{
    m_Delivery->slots.resize(m_Tracks.size());
}

MusicTracks::~MusicTracks()
{
    m_Delivery->Stop();
    if (m_Composer.joinable())
    {
        m_Composer.join();
    }
}

void MusicTracks::Place(int track, Audio::MusicPlaylist& playlist, int slot)
{
    m_Delivery->slots[static_cast<std::size_t>(track)].push_back({&playlist, slot});
}

void MusicTracks::Compose(const std::vector<int>& order, bool inBackground)
{
    if (!inBackground)
    {
        for (int track : order)
        {
            m_Delivery->Add(track, ComposeTrack(m_Tracks[static_cast<std::size_t>(track)]));
        }
        m_Delivery->HandOver();
        return;
    }
    std::vector<std::pair<int, Track>> work;
    for (int track : order)
    {
        work.emplace_back(track, m_Tracks[static_cast<std::size_t>(track)]);
    }
    // Every hand-over is a dispatcher job holding the delivery weakly: one that runs after
    // the tracks were dropped (or after a frame reset the dispatcher) changes nothing.
    m_Composer = std::thread(
        [delivery = m_Delivery, work = std::move(work)]
        {
            for (const auto& [track, recipe] : work)
            {
                if (delivery->Stopped() || !delivery->Add(track, ComposeTrack(recipe)))
                {
                    return;
                }
                Engine::MainThreadDispatcher::Instance().Post(
                    [weak = std::weak_ptr<Delivery>(delivery)]
                    {
                        if (const auto alive = weak.lock())
                        {
                            alive->HandOver();
                        }
                    });
            }
        });
}

void MusicTracks::Finish()
{
    if (m_Composer.joinable())
    {
        m_Composer.join();
    }
    m_Delivery->HandOver();
}

} // namespace Varnel::Content

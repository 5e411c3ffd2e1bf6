/*
 * Drives the audio source on the same object. The Play forms that take a clip or a name narrow
 * down to Play(bool), which starts at once or through the Fade sequence. Awake subscribes to the
 * volume and pause events, Start tries the pause event again, and OnDestroy ends both. Volumes
 * come from the settings by channel and are scaled by volumeMultiplier in SetVolume.
 */
#include "game/audio/AudioClipPlayer.h"

#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/core/MainThreadDispatcher.h"
#include "game/audio/AudioSettings.h"
#include "game/core/GameManager.h"

namespace Varnel::Audio
{

namespace
{

constexpr float FadeStep = 0.1f;        // volume per step
constexpr float FadeStepSeconds = 0.1f; // real time per step

// The thread the scene's root recorded; before any root exists, the engine's.
bool OnMainThread()
{
    if (const GameManager* root = GameManager::Instance())
    {
        return std::this_thread::get_id() == root->mainThread;
    }
    return Engine::MainThreadDispatcher::Instance().IsMainThread();
}

} // namespace

// The source, the volume token and m_Alive are left out on purpose. A copy must find the source on
// its own object and make its own subscriptions; with a copied token it would remove the
// original's handler.
AudioClipPlayer::AudioClipPlayer(const AudioClipPlayer& other)
    : Component(other), channel(other.channel), volumeMultiplier(other.volumeMultiplier),
      settings(other.settings), stopWhenPaused(other.stopWhenPaused), looping(other.looping),
      playOnAwake(other.playOnAwake), m_Clip(other.m_Clip)
{
}

Engine::AudioSource* AudioClipPlayer::Source() const
{
    // A failed search is not remembered, so a source added later is still found.
    if (!m_Source)
    {
        m_Source = GetComponent<Engine::AudioSource>();
    }
    return m_Source;
}

void AudioClipPlayer::SetClip(Engine::AudioClipPtr clip)
{
    m_Clip = std::move(clip);
    if (Engine::AudioSource* source = Source())
    {
        source->SetClip(m_Clip);
    }
}

bool AudioClipPlayer::IsPlaying() const
{
    const Engine::AudioSource* source = Source();
    return source && source->IsPlaying();
}

void AudioClipPlayer::Play(bool fadeIn)
{
    Engine::AudioSource* source = Source();
    if (!source)
    {
        return;
    }
    source->SetLoop(looping);
    if (fadeIn)
    {
        StartSequence(Fade(true));
        return;
    }
    SetVolume(UsableVolume());
    source->Play();
}

void AudioClipPlayer::Play(Engine::AudioClipPtr clip, bool fadeIn)
{
    // Tested before SetClip, so a call from another thread leaves the clip and the source as they
    // were.
    if (!OnMainThread())
    {
        return;
    }
    SetClip(std::move(clip));
    Play(fadeIn);
}

void AudioClipPlayer::Play(Engine::AudioClipPtr clip, AudioChannel playChannel, bool fadeIn)
{
    // Set before playing, because the volume is worked out from the channel.
    channel = playChannel;
    Play(std::move(clip), fadeIn);
}

void AudioClipPlayer::Play(AudioClipName name, AudioChannel playChannel, bool fadeIn)
{
    // Without settings or a matching entry the clip is null, and it still replaces the current
    // one.
    Engine::AudioClipPtr clip = settings ? settings->GetClipByFileName(name) : nullptr;
    channel = playChannel;
    Play(std::move(clip), fadeIn);
}

void AudioClipPlayer::Stop(bool fadeOut)
{
    if (!OnMainThread())
    {
        return;
    }
    if (fadeOut)
    {
        StartSequence(Fade(false));
        return;
    }
    if (Engine::AudioSource* source = Source())
    {
        source->SetVolume(0.0f);
        source->Stop();
    }
}

void AudioClipPlayer::SetVolume(float volume)
{
    if (Engine::AudioSource* source = Source())
    {
        source->SetVolume(volumeMultiplier * volume);
    }
}

void AudioClipPlayer::HandleOnVolumeChanged(AudioChannel changed)
{
    // The master volume is a factor in every channel's volume, so its change concerns every
    // player.
    if (changed == AudioChannel::Master || changed == channel)
    {
        SetVolume(UsableVolume());
    }
}

void AudioClipPlayer::HandleOnGamePause(bool paused)
{
    // Only the start of a pause matters: the clip is stopped, and nothing here restarts it when
    // the pause ends.
    if (paused && stopWhenPaused)
    {
        Stop(false);
    }
}

void AudioClipPlayer::Awake()
{
    if (settings)
    {
        // The handler holds a bare this, so the token is kept for OnDestroy to remove it before
        // the player goes.
        m_VolumeToken =
            settings->OnVolumeChanged.Add([this](AudioChannel changed) { HandleOnVolumeChanged(changed); });
    }
    if (playOnAwake)
    {
        Play(false);
    }
    FollowGamePause();
}

void AudioClipPlayer::Start()
{
    FollowGamePause();
}

void AudioClipPlayer::FollowGamePause()
{
    // A set m_Alive also marks the subscription as made, so Start adds no second handler after
    // Awake has succeeded.
    if (m_Alive)
    {
        return;
    }
    Engine::Event<bool>* onGamePause = GamePauseEvent ? GamePauseEvent() : nullptr;
    if (!onGamePause)
    {
        return;
    }
    m_Alive = std::make_shared<AudioClipPlayer*>(this);
    onGamePause->Add(
        [alive = std::weak_ptr<AudioClipPlayer*>(m_Alive)](bool paused)
        {
            if (const auto player = alive.lock())
            {
                (*player)->HandleOnGamePause(paused);
            }
        });
}

void AudioClipPlayer::OnDestroy()
{
    // A new scene's Initialize may have replaced the list already; removing is harmless then.
    if (settings && m_VolumeToken != 0)
    {
        settings->OnVolumeChanged.Remove(m_VolumeToken);
    }
    // This drops the last lasting owner. The handler stays on the event, but its lock fails from
    // now on.
    m_Alive.reset();
}

float AudioClipPlayer::UsableVolume() const
{
    return settings ? settings->GetUsableVolume(channel) : 1.0f;
}

Engine::Sequence AudioClipPlayer::Fade(bool fadeIn)
{
    Engine::AudioSource* source = Source();
    if (!source)
    {
        co_return;
    }
    // Read once, so all steps of a fade work towards the same target.
    const float target = UsableVolume();
    if (fadeIn)
    {
        source->SetVolume(0.0f);
        source->Play();
    }
    else
    {
        source->SetVolume(target);
    }
    // Fading out from 0.25 sets 0.25, 0.15 and 0.05, each times volumeMultiplier and held for 0.1
    // s, and then stops. With a target of 0 the loop is skipped and a fade-out stops at once.
    for (float v = 0.0f; v < target; v += FadeStep)
    {
        SetVolume(fadeIn ? v : target - v);
        co_await Engine::WaitRealSeconds{FadeStepSeconds};
    }
    if (!fadeIn)
    {
        source->Stop();
    }
}

} // namespace Varnel::Audio

/*
 * Opens the default SDL audio device and lets SDL's audio thread call Pull, which has the
 * AudioMixer fill each buffer. The device, its rate and whether the subsystem was started here are
 * file-level state, so the process has one output. Open gives the mixer its rate before playback
 * starts, and Close also cleans up after an Open that fails halfway.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace Engine
{

namespace
{

SDL_AudioDeviceID g_Device = 0;
bool g_InitialisedSubsystem = false;
int g_SampleRate = 0;

void Pull(void* /*userData*/, Uint8* stream, int bytes)
{
    // A frame is one float for each of the two channels, 8 bytes, so a buffer of 8192 bytes is
    // 1024 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    AudioMixer::Instance().Mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace

bool SdlAudio::Open()
{
    if (g_Device != 0)
    {
        return true;
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        {
            Log::Warning("No sound: the audio system did not start ({})", SDL_GetError());
            return false;
        }
        g_InitialisedSubsystem = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024; // about 23 ms: short enough for effects to feel immediate
    wanted.callback = &Pull;
    SDL_AudioSpec obtained{};
    // Only the rate may differ from what was asked: SDL converts the rest, so Pull can count on
    // stereo floats.
    g_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (g_Device == 0)
    {
        Log::Warning("No sound: no audio device opened ({})", SDL_GetError());
        Close();
        return false;
    }
    g_SampleRate = obtained.freq;
    AudioMixer::Instance().SetOutputSampleRate(obtained.freq);
    // A device opens paused, so no Pull runs before the mixer knows its rate.
    SDL_PauseAudioDevice(g_Device, 0);
    Log::Info("Sound: {} at {} Hz", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "unknown",
              obtained.freq);
    return true;
}

void SdlAudio::Close()
{
    if (g_Device != 0)
    {
        SDL_CloseAudioDevice(g_Device);
        g_Device = 0;
    }
    g_SampleRate = 0;
    if (g_InitialisedSubsystem)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_InitialisedSubsystem = false;
    }
}

bool SdlAudio::IsOpen()
{
    return g_Device != 0;
}

int SdlAudio::SampleRate()
{
    return g_SampleRate;
}

} // namespace Engine

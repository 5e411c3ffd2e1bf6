#pragma once

namespace Engine
{

// Sound output through the SDL audio device: the device's callback pulls the
// AudioMixer. Without a usable device (no sound card, SDL_AUDIODRIVER=dummy that
// refuses, a broken driver) Open logs one line and returns false, and the game runs
// on silently: sources and the mixer behave the same either way.
class SdlAudio
{
public:
    // Initialises SDL's audio subsystem if needed and opens the default device
    // (stereo 32-bit float, 44.1 kHz asked for; the mixer follows what the device gives).
    static bool Open();
    // Closes the device and the audio subsystem if Open initialised it. Safe to repeat.
    static void Close();
    static bool IsOpen();
    // Frames per second of the open device, 0 when closed.
    static int SampleRate();
};

} // namespace Engine

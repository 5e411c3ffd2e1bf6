#pragma once

#include <array>
#include <string>

#include "engine/audio/Synth.h"

namespace Varnel::Audio
{

// What the composer makes a track of: tempo, key and mode, a chord progression, the voices
// of the bass, pad, arpeggio and lead parts, and the drums.
struct MusicStyle
{
    std::string name;
    float bpm = 120.0f;
    int root = 48;                    // midi note of the key's tonic, bass octave
    std::array<int, 7> scale{};       // semitones above the root
    std::array<int, 4> progression{}; // scale degree (0-based) of each bar's chord, repeated
    Engine::Synth::Instrument bass;
    Engine::Synth::Instrument pad;
    Engine::Synth::Instrument arp;
    Engine::Synth::Instrument lead;
    int arpPerBeat = 0;          // 0: no arpeggio
    bool fourOnTheFloor = false; // kick on every beat, else on 1 and 3
    float hatLevel = 0.0f;       // 0: no snare or hi-hat
    float echoSeconds = 0.0f;    // 0: no echo on the arpeggio and lead
};

} // namespace Varnel::Audio

#pragma once

#include <cstddef>

namespace Engine
{

// Keeps the mixed output under full scale without hard clipping. A stereo-linked gain rides
// down quickly (about a millisecond) when the louder channel passes the threshold, holds for
// 50 ms and comes back slowly (about a fifth of a second), so a busy moment is turned down rather than
// squared off; what the gain lets through on the way down is bent by a soft knee that never
// reaches the ceiling. Signals under the threshold, with the gain at rest, pass unchanged.
// Device thread only; no allocation.
class SoftLimiter
{
public:
    static constexpr float Threshold = 0.8f;
    static constexpr float Ceiling = 0.98f;

    explicit SoftLimiter(int framesPerSecond = 44100);

    void SetSampleRate(int framesPerSecond);
    // Interleaved stereo, in place.
    void Process(float* stereo, std::size_t frames);
    // Back to unity gain, as after silence.
    void Reset();
    float Gain() const { return m_Gain; }

    // The soft knee alone: identity up to Threshold, then bending towards Ceiling.
    static float Knee(float sample);

private:
    float m_Gain = 1.0f;
    float m_Attack = 1.0f;  // share of the way to a lower gain covered per frame
    float m_Release = 1.0f; // share of the way back up per frame
    int m_HoldFrames = 0;
    int m_Holding = 0; // frames left before the gain may rise
};

} // namespace Engine

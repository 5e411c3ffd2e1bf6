#include "engine/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

constexpr float AttackSeconds = 0.001f;
constexpr float ReleaseSeconds = 0.2f;
// The gain waits this long after the last loud peak before it rises: longer than the period
// of a low note, so it does not creep up between the peaks of one wave.
constexpr float HoldSeconds = 0.05f;
// Release aims a little past unity so the gain arrives there (and quiet sound is untouched
// again) in a finite time instead of approaching it for ever.
constexpr float ReleaseAim = 1.01f;

float PerFrame(float seconds, int framesPerSecond)
{
    return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(std::max(framesPerSecond, 1))));
}

} // namespace

SoftLimiter::SoftLimiter(int framesPerSecond)
{
    SetSampleRate(framesPerSecond);
}

void SoftLimiter::SetSampleRate(int framesPerSecond)
{
    m_Attack = PerFrame(AttackSeconds, framesPerSecond);
    m_Release = PerFrame(ReleaseSeconds, framesPerSecond);
    m_HoldFrames = static_cast<int>(HoldSeconds * static_cast<float>(std::max(framesPerSecond, 1)));
}

void SoftLimiter::Reset()
{
    m_Gain = 1.0f;
    m_Holding = 0;
}

float SoftLimiter::Knee(float sample)
{
    const float magnitude = std::abs(sample);
    if (magnitude <= Threshold)
    {
        return sample;
    }
    if (!std::isfinite(sample))
    {
        return std::isnan(sample) ? 0.0f : std::copysign(Ceiling, sample);
    }
    // Slope 1 at the threshold (no kink), approaching the ceiling without reaching it.
    constexpr float Room = Ceiling - Threshold;
    const float bent = Threshold + Room * std::tanh((magnitude - Threshold) / Room);
    return std::copysign(std::min(bent, Ceiling), sample);
}

void SoftLimiter::Process(float* stereo, std::size_t frames)
{
    float gain = m_Gain;
    int holding = m_Holding;
    for (std::size_t frame = 0; frame < frames; ++frame)
    {
        float& left = stereo[frame * 2];
        float& right = stereo[frame * 2 + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        const float target = peak > Threshold ? Threshold / peak : 1.0f;
        if (target < gain)
        {
            gain += (target - gain) * m_Attack;
            holding = m_HoldFrames;
        }
        else if (holding > 0)
        {
            --holding;
        }
        else if (gain < 1.0f)
        {
            gain = std::min(1.0f, gain + (ReleaseAim - gain) * m_Release);
        }
        if (gain < 1.0f)
        {
            left *= gain;
            right *= gain;
        }
        left = Knee(left);
        right = Knee(right);
    }
    m_Gain = gain;
    m_Holding = holding;
}

} // namespace Engine

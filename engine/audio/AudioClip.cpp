/*
 * Holds a clip's samples and derives its length and peak from them.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

// A rate of zero or less becomes DefaultSampleRate, so Length never divides by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : m_Name(std::move(name)), m_Samples(std::move(samples)),
      m_SampleRate(sampleRate > 0 ? sampleRate : DefaultSampleRate)
{
}

float AudioClip::Length() const
{
    return static_cast<float>(m_Samples.size()) / static_cast<float>(m_SampleRate);
}

float AudioClip::Peak() const
{
    float peak = 0.0f;
    for (float sample : m_Samples)
    {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

} // namespace Engine

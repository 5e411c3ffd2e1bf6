#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

// A mono sound in memory: samples in [-1, 1] at SampleRate() frames per second.
// Clips are immutable once made and shared between the sources that play them and
// the mixer thread, so they travel as AudioClipPtr.
class AudioClip
{
public:
    static constexpr int DefaultSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = DefaultSampleRate);

    const std::string& Name() const { return m_Name; }
    const std::vector<float>& Samples() const { return m_Samples; }
    std::size_t SampleCount() const { return m_Samples.size(); }
    int SampleRate() const { return m_SampleRate; }
    // Seconds.
    float Length() const;
    // Largest absolute sample value.
    float Peak() const;

private:
    std::string m_Name;
    std::vector<float> m_Samples;
    int m_SampleRate;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine

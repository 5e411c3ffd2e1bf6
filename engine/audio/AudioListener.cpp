/*
 * Tracks one current listener; disabling a superseded one leaves the newer in place.
 */
#include "engine/audio/AudioListener.h"

namespace Engine
{

void AudioListener::OnEnable()
{
    m_Current = this;
}

void AudioListener::OnDisable()
{
    if (m_Current == this)
    {
        m_Current = nullptr;
    }
}

} // namespace Engine

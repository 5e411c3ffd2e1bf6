#pragma once

#include "engine/core/Component.h"

namespace Engine
{

// The ears of the scene, usually on the camera: spatial sources are panned and
// attenuated relative to the most recently enabled listener. With none, spatial
// sources play as if they were at the listener.
class AudioListener : public Component
{
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) : Component(other) {}

    // The listener in use, or null.
    static AudioListener* Current() { return m_Current; }

    // OnEnable: this listener takes over from any other.
    void OnEnable() override;
    // OnDisable: the scene has no listener until another one is enabled.
    void OnDisable() override;

private:
    inline static AudioListener* m_Current = nullptr;
};

} // namespace Engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"
#include "game/audio/AudioChannel.h"
#include "game/audio/AudioClipName.h"

namespace Varnel::Audio
{

class AudioClipPlayer;

// Plays one named effect through a clip player.
class AudioClipFilePlayer : public Engine::Component
{
public:
    // Authored.
    AudioClipName clipName = AudioClipName::MenuButton;
    AudioChannel channel = AudioChannel::Sfx;
    bool useLocalPosition = false; // kept for the authored data; playback does not use it
    AudioClipPlayer* clipPlayer = nullptr;

    // Through clipPlayer, without fade; nothing when there is none.
    virtual void Play();

    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel::Audio

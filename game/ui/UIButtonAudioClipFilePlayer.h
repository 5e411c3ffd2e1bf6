#pragma once

#include "engine/core/Event.h"
#include "game/audio/AudioClipFilePlayer.h"

namespace Engine
{
class Button;
}

namespace Varnel::Audio
{

// The click sound of a user-interface button, played through the scene's interface
// clip player.
class UIButtonAudioClipFilePlayer : public AudioClipFilePlayer
{
public:
    UIButtonAudioClipFilePlayer() = default;
    UIButtonAudioClipFilePlayer(const UIButtonAudioClipFilePlayer& other) : AudioClipFilePlayer(other) {}

    // The button on the same object, found on first use; null when there is none.
    Engine::Button* Btn();

    // Without fade, through the UIManager's clip player; nothing when the scene has none.
    void Play() override;

    // Awake: every click of the button plays the sound.
    void Awake() override;
    // OnDestroy: the button forgets this player.
    void OnDestroy() override;

private:
    Engine::Button* m_Btn = nullptr;
    Engine::EventToken m_ClickToken = 0;
};

} // namespace Varnel::Audio

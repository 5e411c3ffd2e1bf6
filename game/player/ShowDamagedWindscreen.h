#pragma once

#include "engine/core/Sequence.h"
#include "game/player/PlayerPoolWatcher.h"

namespace Engine
{
class Image;
} // namespace Engine

namespace Varnel
{

// Flashes the cracked windscreen on every health update while the jet is damaged and
// fades it out over game time; a revive to full health shows nothing.
class ShowDamagedWindscreen : public PlayerPoolWatcher
{
public:
    ShowDamagedWindscreen() : PlayerPoolWatcher(Pool::Health) {}

    // Authored.
    Engine::Image* brokenWindscreen = nullptr; // shown by enabling it, hidden by disabling it
    float windscreenHideTime = 1.5f;           // opacity lost per fade step is a tenth of it
    float visibility = 0.0f;                   // the crack's opacity, 0..1
    bool done = true;                          // no fade is running

    static constexpr float FadeStepSeconds = 0.1f; // game seconds

    // OnDisable: a fade cut short by the stop of the sequences leaves the crack hidden
    // and the next damage free to start a new one.
    void OnDisable() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnPlayerHealthUpdated(float current, float full);

protected:
    void HandleOnPoolUpdated(float current, float full) override
    {
        HandleOnPlayerHealthUpdated(current, full);
    }

private:
    Engine::Sequence Fade();
    void ApplyVisibility();
    void Hide();
};

} // namespace Varnel

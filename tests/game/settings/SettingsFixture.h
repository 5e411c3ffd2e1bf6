#pragma once

#include "game/audio/AudioFixture.h"
#include "game/audio/AudioSettings.h"
#include "game/levels/ShipMovementSettings.h"
#include "game/settings/PerformanceSettings.h"
#include "game/settings/SettingsManager.h"

namespace VarnelTest
{

// A settings manager over fresh audio, flight and performance settings, with preferences
// in a folder of the test's own; nothing is loaded until the test calls SceneAwake.
class SettingsFixture : public AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        manager.audioSettings = &audio;
        manager.shipMovementSettings = &flight;
        manager.performanceSettings = &performance;
    }

    Varnel::Audio::AudioSettings audio;
    Varnel::ShipMovementSettings flight;
    Varnel::Performance::PerformanceSettings performance;
    Varnel::SettingsManager manager;
};

} // namespace VarnelTest

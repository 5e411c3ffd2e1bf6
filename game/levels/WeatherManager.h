#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"

namespace Engine
{
class ParticleSystem;
}

namespace Varnel
{

// Switches on one of the mission scene's weather effects. With a level manager the
// choice follows the selected scene and level, so a level always shows the same weather.
class WeatherManager : public Engine::Component
{
public:
    std::vector<Engine::ParticleSystem*> particleSystems; // authored

    static constexpr float SettleSeconds = 0.3f; // game time for the scene to set up

    void Start() override { StartSequence(ChooseWeather()); }
    void RemapReferences(const Engine::ReferenceMap& map) override;

    // The effect to show: -1 for none.
    int WeatherIndex() const;
    void Show(int index);

private:
    Engine::Sequence ChooseWeather();
};

} // namespace Varnel

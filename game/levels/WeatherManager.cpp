/*
 * Waits a moment after start, picks an effect index and leaves at most that effect's object
 * active. The index is worked out from scene and level when a level manager exists, and is random
 * otherwise.
 */
#include "game/levels/WeatherManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/LevelManager.h"

namespace Varnel
{

void WeatherManager::RemapReferences(const Engine::ReferenceMap& map)
{
    for (Engine::ParticleSystem*& system : particleSystems)
    {
        map.Remap(system);
    }
}

int WeatherManager::WeatherIndex() const
{
    const int count = static_cast<int>(particleSystems.size());
    // One value past the effects means clear skies.
    int index = Engine::Random::Range(0, count + 1);
    if (LevelManager* levels = LevelManager::Instance())
    {
        if (count == 0)
        {
            Engine::Log::Error("The weather manager of this scene has no effects");
            return -1;
        }
        const LevelScene* scene = levels->ActiveScene();
        const int level = scene ? scene->CurrentLevelIndex() : 0;
        const int position = std::max(0, levels->ActiveLevelSceneIndex());
        // Scene position 2 and level index 3 with 4 effects give 5 % 4 = 1. The remainder is
        // always a valid index, so clear skies come up only in the random case.
        index = (level + position) % count;
    }
    return index < count ? index : -1;
}

void WeatherManager::Show(int index)
{
    // Everything goes off first, so -1 or a null entry leaves no effect showing.
    for (Engine::ParticleSystem* system : particleSystems)
    {
        if (system)
        {
            system->GetGameObject().SetActive(false);
        }
    }
    if (index >= 0 && index < static_cast<int>(particleSystems.size()) && particleSystems[index])
    {
        particleSystems[static_cast<std::size_t>(index)]->GetGameObject().SetActive(true);
    }
}

Engine::Sequence WeatherManager::ChooseWeather()
{
    co_await Engine::WaitSeconds{SettleSeconds};
    Show(WeatherIndex());
}

} // namespace Varnel

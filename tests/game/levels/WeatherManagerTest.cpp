/*
 * Checks how a WeatherManager settles on which of its particle effects stays visible. MakeWeather
 * builds a manager over a given number of child effects, and Shown reads their active flags back
 * in the same order. One test lets a LevelManager's scene and level decide; the other has no
 * LevelManager, so the choice comes from the seeded random generator.
 */
#include <vector>

#include <gtest/gtest.h>

#include "LevelCatalogueFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/LevelManager.h"
#include "game/levels/WeatherManager.h"

namespace VarnelTest
{
namespace
{

using Engine::GameObject;
using Varnel::WeatherManager;

class WeatherManagerTest : public LevelCatalogueFixture
{
protected:
    WeatherManager& MakeWeather(int effects)
    {
        GameObject* root = GameObject::Create("Weather");
        std::vector<Engine::ParticleSystem*> systems;
        for (int i = 0; i < effects; ++i)
        {
            GameObject* effect = GameObject::Create("Effect " + std::to_string(i), root);
            systems.push_back(&effect->AddComponent<Engine::ParticleSystem>());
        }
        return root->AddConfigured<WeatherManager>([&](WeatherManager& w) { w.particleSystems = systems; });
    }
    static std::vector<bool> Shown(const WeatherManager& weather)
    {
        std::vector<bool> shown;
        for (const Engine::ParticleSystem* system : weather.particleSystems)
        {
            shown.push_back(system->GetGameObject().ActiveSelf());
        }
        return shown;
    }
};

TEST_F(WeatherManagerTest, WithALevelManagerTheSceneAndLevelPickTheEffectAfterTheSceneSettles)
{
    AddScene("zero", 2);
    Varnel::LevelScene& scene = AddScene("one", 6);
    Varnel::LevelManager& levels = GameObject::Create("Levels")->AddConfigured<Varnel::LevelManager>(
        [&](Varnel::LevelManager& m) { m.levelLibrary = &library; });
    levels.SetScene(&scene, 4);
    WeatherManager& weather = MakeWeather(3);
    Frames(10, 0.02); // 0.2 s
    EXPECT_EQ(Shown(weather), (std::vector<bool>{true, true, true}));
    // After 0.2 s every effect is still on; by 0.4 s the choice has been applied. The scene is the
    // second one added, index 1, and the level is 4, so 5 mod 3 = 2 leaves the third effect.
    Frames(10, 0.02);
    EXPECT_EQ(Shown(weather), (std::vector<bool>{false, false, true})) << "(4 + 1) mod 3";
}

TEST_F(WeatherManagerTest, WithoutALevelManagerClearSkiesAreOneOfTheChances)
{
    Engine::Random::InitState(99);
    WeatherManager& weather = MakeWeather(2);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i)
    {
        const int index = weather.WeatherIndex();
        ASSERT_GE(index, -1);
        ASSERT_LT(index, 2);
        // Clear skies are index -1, so the slots are shifted by one: -1, 0 and 1 count in 0, 1 and
        // 2. The asserts above keep the subscript in range.
        ++seen[static_cast<std::size_t>(index + 1)];
    }
    for (const int count : seen)
    {
        EXPECT_GT(count, 60) << "each of none, first and second about a third of the time";
    }
    weather.Show(-1);
    EXPECT_EQ(Shown(weather), (std::vector<bool>{false, false}));
}

} // namespace
} // namespace VarnelTest

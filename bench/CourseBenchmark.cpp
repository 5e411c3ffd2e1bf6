// The generated course: setting a world's course up in a fresh scene (templates already
// made, as from the second mission of a run on) and one frame of flight through it with
// the trigger checks, spawns and floating origin.
#include <benchmark/benchmark.h>

#include "content/course/CourseBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LocalPlayer.h"
#include "game/levels/ResetZ.h"
#include "game/levels/ScenePieceSpawner.h"

namespace
{

// What the player's controller does for the spawner.
class TagRelay : public Engine::Component
{
public:
    Varnel::ScenePieceSpawner* spawner = nullptr;
    void OnTriggerEnter(Engine::Collider& other) override
    {
        spawner->HandleOnPlayerTriggerEnter(other.GetGameObject().Tag());
    }
};

Engine::GameObject* Jet(Varnel::ScenePieceSpawner* spawner)
{
    Engine::GameObject* jet = Engine::GameObject::Create("Jet");
    jet->SetTag("Player");
    jet->AddComponent<Engine::Rigidbody>();
    jet->AddComponent<Varnel::ResetZ>();
    Engine::Collider::AddBox(*jet, {2.0f, 1.0f, 6.0f});
    jet->AddConfigured<TagRelay>([&](TagRelay& relay) { relay.spawner = spawner; });
    jet->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    Varnel::LocalPlayer::Register(&jet->GetTransform());
    return jet;
}

void CourseSetup(benchmark::State& state)
{
    Engine::Log::SetQuiet(true);
    Engine::Runtime::Reset();
    const auto world = static_cast<Varnel::LevelSceneType>(state.range(0));
    Varnel::ScenePieceSpawner* spawner = nullptr;
    Engine::SceneManager::Register("Course", [&] { spawner = Varnel::Content::BuildCourse(world).spawner; });
    Engine::SceneManager::LoadScene("Course"); // the run's first course makes the templates
    Engine::Runtime::Step(1.0 / 60.0);
    for (auto _ : state)
    {
        Engine::SceneManager::LoadScene("Course"); // the previous scene's objects go first
        Engine::Runtime::Step(1.0 / 60.0);         // starts: the pool is instantiated here
        benchmark::DoNotOptimize(spawner->instancePool.size());
    }
    Engine::Runtime::Reset();
}
BENCHMARK(CourseSetup)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void CourseFlightFrame(benchmark::State& state)
{
    Engine::Log::SetQuiet(true);
    Engine::Runtime::Reset();
    const Varnel::Content::Course course = Varnel::Content::BuildCourse(Varnel::LevelSceneType::Volcanic);
    Engine::GameObject* jet = Jet(course.spawner);
    Engine::Runtime::Step(1.0 / 60.0);
    for (auto _ : state)
    {
        jet->GetTransform().Translate({0.0f, 0.0f, 1.0f}); // 60 units per second
        Engine::Runtime::Step(1.0 / 60.0);
    }
    state.counters["z"] = jet->GetTransform().Position().z;
    Varnel::LocalPlayer::Register(nullptr);
    Engine::Runtime::Reset();
}
BENCHMARK(CourseFlightFrame)->Unit(benchmark::kMicrosecond);

} // namespace

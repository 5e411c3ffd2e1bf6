// A running pooled scene allocates nothing per frame.
#include <gtest/gtest.h>

#include "AllocationCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Spawner.h"



namespace
{

using namespace Engine;

// A missile-like object: flies forward, switches itself off after a while.
class Dart : public Component
{
public:
    float lifetime = 0.0f;
    void OnEnable() override { lifetime = 1.5f; }
    void Update() override
    {
        GetTransform().Translate({0.0f, 0.0f, 30.0f * 0.016f});
        lifetime -= 1.0f / 60.0f;
        if (lifetime <= 0.0f)
        {
            GetGameObject().SetActive(false);
        }
    }
};

class DartSpawner : public Varnel::Spawner<Dart>
{
};

class Counter : public Component
{
public:
    int contacts = 0;
    void OnTriggerEnter(Collider&) override { ++contacts; }
    void OnTriggerExit(Collider&) override { --contacts; }
};

// Waits in game time forever, like a door cycle.
class Blinker : public Component
{
public:
    bool on = false;
    void Start() override { StartSequence(Blink()); }
    Sequence Blink()
    {
        for (;;)
        {
            on = !on;
            co_await WaitSeconds{0.25f};
            co_await WaitUntil{[this] { return !on || on; }};
        }
    }
};

TEST(FrameAllocationTest, ASteadyStateFrameOfAPooledSceneAllocatesNothing)
{
    Log::SetQuiet(true);
    Runtime::Reset();
    Runtime::SetFixedStep(true);

    GameObject* dartTemplate = GameObject::CreateTemplate("Dart");
    dartTemplate->AddComponent<Rigidbody>();
    Collider::AddSphere(*dartTemplate, 0.5f);
    Dart& dart = dartTemplate->AddComponent<Dart>();
    dartTemplate->AddComponent<Counter>();

    GameObject::Create("Spawner")->AddConfigured<DartSpawner>([&](DartSpawner& spawner) {
        spawner.templates = {&dart};
        spawner.poolSize = 40;
        spawner.autoSpawn = true;
        spawner.spawnFrequency = 0.05f;
    });
    for (int i = 0; i < 30; ++i)
    {
        GameObject* gate = GameObject::Create("Gate");
        gate->GetTransform().SetPosition({0.0f, 0.0f, 5.0f + 2.0f * static_cast<float>(i)});
        Collider::AddBox(*gate, {4.0f, 4.0f, 0.5f});
        gate->AddComponent<Counter>();
        gate->AddComponent<Blinker>();
    }

    for (int i = 0; i < 240; ++i)
    {
        Runtime::Step(1.0 / 60.0);
    }
    const long long before = AllocationCounter::Count();
    AllocationCounter::SetWatching(true);
    for (int i = 0; i < 600; ++i)
    {
        Runtime::Step(1.0 / 60.0);
    }
    AllocationCounter::SetWatching(false);
    EXPECT_EQ(AllocationCounter::Count() - before, 0);
    Runtime::Reset();
}

// A completion that arrives in the middle of a mission (a late answer, a timer of the save
// pipeline) costs the frame no allocation once the dispatcher has run work before.
TEST(FrameAllocationTest, AFrameInWhichWorkIsDueAllocatesNothingAfterTheFirst)
{
    Log::SetQuiet(true);
    Runtime::Reset();
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    int ran = 0;
    for (int i = 0; i < 4; ++i)
    {
        dispatcher.Post([&ran] { ++ran; }, 0.5 * i);
    }
    dispatcher.RunDue(0.0); // the first run makes room for its batch
    const long long before = AllocationCounter::Count();
    for (int frame = 1; frame <= 120; ++frame)
    {
        dispatcher.RunDue(frame / 60.0);
    }
    EXPECT_EQ(AllocationCounter::Count() - before, 0);
    EXPECT_EQ(ran, 4);
    Runtime::Reset();
}

} // namespace

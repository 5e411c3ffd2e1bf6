// Counts every global operator new, to show that a running pooled scene allocates
// nothing per frame. A program of its own: the replacement applies to everything in it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Spawner.h"

namespace
{
std::atomic<long long> g_Allocations{0};
std::atomic<bool> g_Watching{false};
// A place for a debugger breakpoint: called for every allocation while watching.
[[gnu::noinline]] void AllocatedWhileWatching() { asm volatile(""); }
} // namespace

void* operator new(std::size_t size)
{
    ++g_Allocations;
    if (g_Watching)
    {
        AllocatedWhileWatching();
    }
    if (void* memory = std::malloc(size ? size : 1))
    {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++g_Allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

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
    const long long before = g_Allocations.load();
    g_Watching = true;
    for (int i = 0; i < 600; ++i)
    {
        Runtime::Step(1.0 / 60.0);
    }
    g_Watching = false;
    EXPECT_EQ(g_Allocations.load() - before, 0);
    Runtime::Reset();
}

} // namespace

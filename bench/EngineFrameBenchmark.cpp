// Cost of one engine frame, trigger detection at scale, and Instantiate.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace
{

// Each Update adds speed * 0.016 to the local z. The factor is a constant, not the elapsed time,
// so the work per call stays the same whatever step the frame is given. The template in
// InstantiateFiftyNodeTemplate carries it too, to give the copied nodes a component.
class Spinner : public Engine::Component
{
public:
    float speed = 1.0f;
    void Update() override
    {
        Engine::Transform& transform = GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.0f, 0.0f, speed * 0.016f));
    }
};

// Sways x by up to 20 units either side of base. The trigger grid has columns 6 units apart, so a
// mover sweeps across several neighbours and pairs begin and end touching while the loop runs. At
// 0.05 radians a step, one full swing takes about 126 steps.
class Mover : public Engine::Component
{
public:
    float phase = 0.0f;
    void FixedUpdate() override
    {
        phase += 0.05f;
        Engine::Transform& transform = GetTransform();
        glm::vec3 position = transform.LocalPosition();
        position.x = std::sin(phase) * 20.0f + base;
        transform.SetLocalPosition(position);
    }
    float base = 0.0f;
};

void FrameWithUpdatingComponents(benchmark::State& state)
{
    Engine::Runtime::Reset();
    Engine::Runtime::SetFixedStep(true);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
    {
        Engine::GameObject::Create("spinner")->AddComponent<Spinner>().speed = 1.0f + static_cast<float>(i % 7);
    }
    // A first step outside the timed loop, so that the new objects' start-up work is not measured.
    Engine::Runtime::Step(0.0);
    for (auto _ : state)
    {
        Engine::Runtime::Step(1.0 / 60.0);
    }
    state.counters["components"] = count;
    Engine::Runtime::Reset();
}
BENCHMARK(FrameWithUpdatingComponents)->Arg(2000)->Unit(benchmark::kMicrosecond);

void TriggerDetection(benchmark::State& state)
{
    Engine::Runtime::Reset();
    Engine::Runtime::SetFixedStep(true);
    const int count = static_cast<int>(state.range(0));
    // Side of the smallest square grid that holds count objects: 1000 gives 31.6, rounded up to
    // 32. Object 33 then stands in column 1, row 1, at x = 6 and z = 6.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i)
    {
        const float x = static_cast<float>(i % side) * 6.0f;
        const float z = static_cast<float>(i / side) * 6.0f;
        Engine::GameObject* moving = Engine::GameObject::Create("moving");
        moving->GetTransform().SetPosition({x, 0.0f, z});
        moving->AddComponent<Engine::Rigidbody>();
        Engine::Collider::AddBox(*moving, {1.0f, 1.0f, 1.0f});
        Mover& mover = moving->AddComponent<Mover>();
        mover.base = x;
        // Starting phases one radian apart keep neighbours from swaying in step, which would leave
        // their distances unchanged.
        mover.phase = static_cast<float>(i);
        // Every fourth mover gets a still box halfway to the next column, without a Rigidbody: 100
        // movers come with 25 obstacles.
        if (i % 4 == 0)
        {
            Engine::GameObject* still = Engine::GameObject::Create("obstacle");
            still->GetTransform().SetPosition({x + 3.0f, 0.0f, z});
            Engine::Collider::AddBox(*still, {2.0f, 2.0f, 2.0f});
        }
    }
    Engine::Runtime::Step(0.0);
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Instance();
    for (auto _ : state)
    {
        // Called directly instead of through Runtime::Step, to leave the rest of a frame out of
        // the figure. The movers must write their positions first, so that the physics step works
        // on this iteration's places.
        Engine::World::Instance().RunFixedUpdate();
        physics.Step();
    }
    state.counters["volumes"] = count;
    state.counters["touching"] = static_cast<double>(physics.TouchingPairCount());
    state.SetComplexityN(count);
    Engine::Runtime::Reset();
}
BENCHMARK(TriggerDetection)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

void InstantiateFiftyNodeTemplate(benchmark::State& state)
{
    Engine::Runtime::Reset();
    Engine::GameObject* root = Engine::GameObject::CreateTemplate("Course Piece");
    Engine::GameObject* parent = root;
    for (int i = 1; i < 50; ++i)
    {
        // Every fifth node hangs from the root and the others from the node before, so the tree is
        // both wide and deep: node 5 is a child of the root, and 6 to 9 form a chain below it.
        // With the root that makes 50 nodes, 16 of them with a box.
        Engine::GameObject* node = Engine::GameObject::Create("node " + std::to_string(i), i % 5 == 0 ? root : parent);
        node->GetTransform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
        if (i % 3 == 0)
        {
            Engine::Collider::AddBox(*node, {1.0f, 1.0f, 1.0f});
        }
        node->AddComponent<Spinner>();
        parent = node;
    }
    for (auto _ : state)
    {
        Engine::GameObject* copy = Engine::GameObject::Instantiate(*root);
        benchmark::DoNotOptimize(copy);
        // Removing the copy is not timed, but it happens in each iteration so that copies do not
        // pile up in the world and slow later ones.
        state.PauseTiming();
        Engine::GameObject::Destroy(copy);
        Engine::World::Instance().FlushDestroyed();
        state.ResumeTiming();
    }
    Engine::Runtime::Reset();
}
BENCHMARK(InstantiateFiftyNodeTemplate)->Unit(benchmark::kMicrosecond);

} // namespace

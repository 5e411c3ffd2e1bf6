// Frames per second of a representative scene in the window backend: a course of a
// few hundred low-poly meshes, the sky, fog, three particle effects, a trail and a UI
// panel with text, at 720 x 1280. Run with SDL_VIDEODRIVER=offscreen on a machine
// without a display.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace
{

// Owns what the scene draws with. The renderers and the skybox setting are given raw pointers to
// these materials, so an Assets must outlive the scene built from it: RenderScene resets the
// runtime while its Assets is still in scope.
struct Assets
{
    Material sky{"Skybox"};
    Material rock;
    Material paint;
    Material glass;
    MeshPtr box = MeshBuilder::Box({4.0f, 12.0f, 4.0f});
    MeshPtr pillar = MeshBuilder::Cylinder(2.0f, 1.5f, 20.0f, 10, Color::White(), Shading::Smooth);
    MeshPtr arch = MeshBuilder::Arch(14.0f, 17.0f, 3.0f, 12, 10.0f, Color(0.8f, 0.8f, 0.85f));
    MeshPtr ground = MeshBuilder::TerrainStrip(240.0f, 400.0f, 24, 40, 6.0f, 60.0f, 3,
                                               Color(0.25f, 0.45f, 0.3f), Color(0.8f, 0.8f, 0.75f));
    MeshPtr jet = MeshBuilder::Jet();
};

// Many objects share one mesh and one material. The material may be null, as it is for the ground,
// whose colours are given to the mesh builder instead.
void AddRenderer(const char* name, const MeshPtr& mesh, Material* material, const glm::vec3& position)
{
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->AddConfigured<MeshRenderer>(
        [&](MeshRenderer& renderer)
        {
            renderer.mesh = mesh;
            renderer.material = material;
        });
}

// At 100 particles a second living 3 seconds each, an effect levels off at about 300 live
// particles.
void AddEffect(const glm::vec3& position, const Color& color, bool additive)
{
    GameObject* object = GameObject::Create("Effect");
    object->GetTransform().SetPosition(position);
    object->AddConfigured<ParticleSystem>(
        [&](ParticleSystem& particles)
        {
            particles.main.startColor = color;
            particles.main.startLifetime = 3.0f;
            particles.main.startSize = 1.5f;
            particles.emission.rateOverTime = 100.0f;
            particles.additive = additive;
        });
}

// Fills the current scene. The post-processing flag is the one thing that differs between the two
// runs, so their difference is the cost of that pass. Positions come from the loop index rather
// than from random numbers, which keeps the picture the same from run to run.
void BuildScene(Assets& assets, bool postProcessing)
{
    assets.rock.SetMainColor(Color(0.55f, 0.5f, 0.45f));
    assets.paint.SetMainColor(Color(0.9f, 0.3f, 0.2f));
    // The alpha of 0.5 makes this the see-through material of the scene.
    assets.glass.SetMainColor(Color(0.6f, 0.8f, 1.0f, 0.5f));
    RenderSettings::SetSkybox(&assets.sky);
    RenderSettings::fog = true;
    RenderSettings::SetGlobalFloat("_CurveStrength", 0.2f);

    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0.0f, 8.0f, -20.0f});
    camera->GetTransform().SetEulerAngles({8.0f, 0.0f, 0.0f});
    camera->AddConfigured<Camera>([&](Camera& c) { c.postProcessing = postProcessing; });
    GameObject::Create("Sun")->AddConfigured<Light>([](Light&) {});
    GameObject::Find("Sun")->GetTransform().SetEulerAngles({45.0f, -30.0f, 0.0f});

    AddRenderer("Ground", assets.ground, nullptr, {0.0f, -20.0f, 0.0f});
    // A hundred rows 12 units apart, from z = 20 to z = 1208, with three meshes each: a rock on
    // the left, a pillar on the right and a box overhead.
    for (int i = 0; i < 100; ++i)
    {
        const float z = 20.0f + i * 12.0f;
        AddRenderer("Rock", assets.box, &assets.rock, {-30.0f - (i % 5) * 6.0f, -6.0f, z});
        AddRenderer("Pillar", assets.pillar, &assets.rock, {30.0f + (i % 4) * 6.0f, -8.0f, z});
        // The overhead boxes sit half a row further on, spread by remainders: i = 13 gives x = 18,
        // y = 18, z = 182. Every tenth one is glass, ten in all, so transparent meshes are
        // scattered along the whole course.
        AddRenderer(i % 10 == 0 ? "Glass" : "Rock", assets.box, i % 10 == 0 ? &assets.glass : &assets.rock,
                    {(i % 7) * 6.0f - 18.0f, 10.0f + (i % 3) * 8.0f, z + 6.0f});
    }
    // The gates span the course up to z = 1140, while the enemies stay nearer, from z = 80 to z =
    // 440, in three lanes at x = -12, 0 and 12. With the ground, the rows and the player this
    // brings the scene to 322 mesh renderers.
    for (int i = 0; i < 10; ++i)
    {
        AddRenderer("Gate", assets.arch, &assets.rock, {0.0f, -10.0f, 60.0f + i * 120.0f});
        AddRenderer("Enemy", assets.jet, &assets.paint, {(i % 3 - 1) * 12.0f, 4.0f, 80.0f + i * 40.0f});
    }
    AddRenderer("Player", assets.jet, &assets.paint, {0.0f, 2.0f, 0.0f});
    // One additive effect and two that are not, so both kinds of particle are drawn.
    AddEffect({-4.0f, 2.0f, 10.0f}, Color(1.0f, 0.6f, 0.2f), true);
    AddEffect({4.0f, 2.0f, 30.0f}, Color(0.5f, 0.5f, 0.5f), false);
    AddEffect({0.0f, 12.0f, 60.0f}, Color(0.8f, 0.9f, 1.0f), false);
    GameObject::Create("Trail")->AddComponent<TrailRenderer>();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas);
    panel->AddComponent<RectTransform>().Place({0.5f, 1.0f}, {680.0f, 120.0f}, {0.0f, -80.0f});
    panel->AddConfigured<Image>(
        [](Image& image)
        {
            image.color = Color(0.0f, 0.0f, 0.0f, 0.5f);
            image.cornerRadius = 20.0f;
        });
    GameObject* label = GameObject::Create("Score", panel);
    label->AddComponent<RectTransform>().Stretch();
    label->AddConfigured<Text>([](Text& text) { text.SetText("SCORE 12 345   KILLS 7"); });
}

void RenderScene(benchmark::State& state)
{
    // The last argument of 0 keeps a driver the caller has already set. This has to come before
    // the backend opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Log::SetQuiet(true);
    Runtime::Reset();
    Screen::SetResolution(720, 1280, false);
    // With vertical sync on, the frame rate would be capped by the display instead of showing the
    // cost of the frame.
    Screen::SetVSyncCount(0);
    auto backend = std::make_unique<SdlBackend>();
    if (!backend->Open())
    {
        state.SkipWithError("the window backend does not open");
        return;
    }
    Assets assets;
    BuildScene(assets, state.range(0) != 0);
    Runtime::SetFixedStep(true);
    // Particles fill up, meshes upload, shader variants compile. Each frame waits for the
    // rasteriser: frames left queued would be paid for by the first measured one.
    for (int i = 0; i < 30; ++i)
    {
        Runtime::Step(0.0);
        backend->Render();
        backend->Finish();
    }
    // Taken after the warm-up, so that the processor time below covers the measured frames and not
    // the uploads and shader compilation.
    const std::clock_t processStart = std::clock();
    for (auto _ : state)
    {
        backend->PollEvents();
        Runtime::Step(0.0);
        backend->Render();
        // Waiting here charges each frame with its own rasterising; otherwise the loop would time
        // little more than the queuing of commands.
        backend->Finish();
    }
    // kIsRate divides the iteration count by the elapsed time, which is real time for this
    // benchmark, and so gives frames per second.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Every thread of the process: the software rasteriser's workers shade the pixels.
    const double processMs = 1000.0 * static_cast<double>(std::clock() - processStart) / CLOCKS_PER_SEC;
    // Processor time summed over threads, so it can exceed the frame time: four threads busy for
    // 10 ms count as 40 ms. The lower bound of 1 guards the division when no iteration ran.
    state.counters["all_threads_ms"] =
        processMs / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["meshes"] = backend->DrawnMeshes();
    // To compare the look before and after a change: VARNEL_BENCH_SCREENSHOT=/tmp/scene
    // writes /tmp/scene-post0.png and /tmp/scene-post1.png.
    if (const char* prefix = std::getenv("VARNEL_BENCH_SCREENSHOT"))
    {
        backend->SaveScreenshot(std::string(prefix) + "-post" + std::to_string(state.range(0)) + ".png");
    }
    // The scene goes first, then the backend, and the assets last when the function returns, so
    // neither is torn down after the materials and meshes it was using.
    Runtime::Reset();
    backend.reset();
}

} // namespace

// Real time, because the shading is done by worker threads whose work the main thread's CPU time
// would miss. The argument turns post-processing off (0) or on (1).
BENCHMARK(RenderScene)->Arg(0)->Arg(1)->ArgName("post")->Unit(benchmark::kMillisecond)->UseRealTime();

/*
 * Puts a world's course into the scene: gate, opening piece, spawner, look and weather.
 * BuildCourse first gets the world's kit from KitFor, which makes materials and piece templates on
 * demand and keeps them in a static table indexed by world. Scene objects then borrow the kit's
 * pointers, so the kit has to be complete before anything is instantiated. A guard component on
 * the opening template empties the template part of the kit when that template is destroyed, and
 * the next BuildCourse makes it anew.
 */
#include "content/course/CourseBuilder.h"

#include <array>
#include <memory>

#include "content/combat/CombatLayers.h"
#include "content/course/CourseContent.h"
#include "content/course/CoursePieces.h"
#include "content/course/LevelCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/combat/SpawnManager.h"
#include "game/levels/ResetZ.h"
#include "game/levels/ScenePieceLibrary.h"
#include "game/levels/ScenePieceSpawner.h"
#include "game/levels/WeatherAnchor.h"
#include "game/levels/WeatherManager.h"
#include "game/levels/WorldCurver.h"

namespace Varnel::Content
{

namespace
{

// Made once per world: the materials for the whole process, the piece templates for as
// long as the engine keeps them (a reset of the engine destroys every template).
struct WorldKit
{
    // Owns the materials that the raw pointers below refer to. Nothing here removes an entry, so
    // those pointers stay good after the templates are gone.
    std::vector<std::unique_ptr<Engine::Material>> owned;
    WorldMaterials materials;
    Engine::Material* sky = nullptr;
    std::vector<ScenePiece*> pieces;
    // Also the sign that the templates exist: null makes KitFor build both this piece and the list
    // above.
    ScenePiece* open = nullptr;
};

// One kit per world, indexed by the enum's value, so the size has to cover each LevelSceneType.
// BuildCourse checks the index against it.
std::array<WorldKit, 5>& Kits()
{
    static std::array<WorldKit, 5> kits{};
    return kits;
}

// Sits on a world's opening template; its end means the engine dropped every template of
// the run. Pieces made from the template carry inert copies.
class CourseKitGuard : public Engine::Component
{
public:
    explicit CourseKitGuard(LevelSceneType world) : m_World(world), m_OnTemplate(true) {}
    // Leaves m_OnTemplate at its default of false, so destroying a piece copied from the template
    // does not empty the kit.
    CourseKitGuard(const CourseKitGuard& other) : Component(other), m_World(other.m_World) {}
    ~CourseKitGuard() override
    {
        if (!m_OnTemplate)
        {
            return;
        }
        // Only the template pointers are dropped, since they are about to dangle. The materials
        // stay and serve the next set of templates.
        WorldKit& kit = Kits()[static_cast<std::size_t>(m_World)];
        kit.pieces.clear();
        kit.open = nullptr;
        // The catalogue's library holds copies of the same pointers, so it has to be emptied
        // together with the kit.
        if (ScenePieceLibrary* library = LevelCatalogue::Instance().PieceLibrary(m_World))
        {
            library->pieces.clear();
        }
    }

private:
    LevelSceneType m_World;
    bool m_OnTemplate = false;
};

// Returns a plain pointer to a material the kit owns. It survives growth of the vector, because
// only the unique_ptr moves and not the material.
Engine::Material* NewMaterial(WorldKit& kit, const std::string& name, const Engine::Color& color,
                              bool unlit = false)
{
    auto material = std::make_unique<Engine::Material>();
    material->SetName(name);
    material->SetMainColor(color);
    material->unlit = unlit;
    kit.owned.push_back(std::move(material));
    return kit.owned.back().get();
}

// Materials and templates are tested separately because they live for different times: after an
// engine reset the first block is skipped and the second runs again.
WorldKit& KitFor(LevelSceneType world, const CourseContent& content)
{
    WorldKit& kit = Kits()[static_cast<std::size_t>(world)];
    const std::string folder = LevelSceneTypeExtension::Folder(world);
    const CourseContent::World& look = content.WorldLook(world);
    if (!kit.materials.ground)
    {
        // Colours live in the vertices; the materials stay white so the scene tint shows.
        kit.materials.ground = NewMaterial(kit, folder + " Ground", Engine::Color::White());
        kit.materials.obstacle = NewMaterial(kit, folder + " Obstacle", Engine::Color::White());
        kit.materials.pole = NewMaterial(kit, folder + " Pole", Engine::Color::White());
        kit.materials.accent = NewMaterial(kit, folder + " Accent", Engine::Color::White());
        kit.materials.glow = NewMaterial(kit, folder + " Glow", Engine::Color::White(), true);
        kit.sky = NewMaterial(kit, folder + " Sky", look.sky);
    }
    if (!kit.open)
    {
        // Runs after the materials are made, because the pieces' renderers take these pointers
        // while being built.
        CoursePieces builder(world, content.CourseTuning(), look, kit.materials);
        kit.pieces = builder.BuildLibrary();
        kit.open = builder.BuildOpen();
        // The guard goes on the opening template alone; one per world is enough to notice that the
        // templates are gone.
        kit.open->GetGameObject().AddComponent<CourseKitGuard>(world);
    }
    // The level scenes of this world see the same templates through the catalogue.
    if (ScenePieceLibrary* library = LevelCatalogue::Instance().PieceLibrary(world))
    {
        // Assigned on each call, not just after a build, so a library that was filled or emptied
        // elsewhere matches the kit again.
        library->pieces = kit.pieces;
    }
    return kit;
}

// The root carries the position and ResetZ; arch and trigger are children and move with it.
Engine::GameObject* BuildGate(const WorldKit& kit, const CourseContent::World& look, float z)
{
    Engine::GameObject* gate = Engine::GameObject::Create("Start Stop Gate");
    gate->GetTransform().SetPosition({0.0f, 0.0f, z});
    gate->AddComponent<ResetZ>();
    Engine::GameObject* arch = Engine::GameObject::Create("Gate Arch", gate);
    arch->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    arch->AddConfigured<Engine::MeshRenderer>(
        [&](Engine::MeshRenderer& renderer)
        {
            renderer.mesh = Engine::MeshBuilder::Arch(36.0f, 39.0f, 3.0f, 16, 3.0f, look.accent);
            renderer.material = kit.materials.glow;
        });
    Engine::GameObject* trigger = Engine::GameObject::Create("Gate Trigger", gate);
    trigger->SetTag("Start Stop");
    trigger->SetLayer(CombatLayers::CourseTrigger);
    // 40 high and centred at 18, the box reaches from -2 to 38, so it covers the whole flight band
    // from 2 to 10.
    Engine::Collider::AddBox(*trigger, {76.0f, 40.0f, 3.0f}, {0.0f, 18.0f, 0.0f});
    return gate;
}

// The render settings are static, so each course has to set all of them or it would show values
// left by the previous world.
void ApplyLook(const WorldKit& kit, const CourseContent::World& look)
{
    Engine::RenderSettings::fog = true;
    Engine::RenderSettings::fogColor = look.fog;
    Engine::RenderSettings::fogStart = look.fogStart;
    Engine::RenderSettings::fogEnd = look.fogEnd;
    Engine::RenderSettings::ambientLight = look.ambient;
    Engine::RenderSettings::SetSkybox(kit.sky);
    Engine::GameObject* sun = Engine::GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddConfigured<Engine::Light>(
        [&](Engine::Light& light)
        {
            light.type = Engine::LightType::Directional;
            // White shifted 30 percent towards the sky colour, so the light takes on a tint of the
            // world but stays bright.
            light.color = Engine::Color::Lerp(Engine::Color::White(), look.sky, 0.3f);
            light.intensity = 1.0f;
        });
}

// Makes one particle system per authored effect and hands them to the manager in the order of the
// content file.
WeatherManager* BuildWeather(const CourseContent::World& look)
{
    Engine::GameObject* root = Engine::GameObject::Create("Weather");
    root->AddComponent<WeatherAnchor>();
    std::vector<Engine::ParticleSystem*> systems;
    for (const CourseContent::Weather& weather : look.weather)
    {
        Engine::GameObject* effect = Engine::GameObject::Create(weather.name, root);
        // Emitted across a box ahead of and above the jet, drifting back towards it.
        effect->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        Engine::ParticleSystem& system = effect->AddConfigured<Engine::ParticleSystem>(
            [&](Engine::ParticleSystem& p)
            {
                p.main.startColor = weather.color;
                p.main.startSpeed = weather.speed;
                p.main.startSize = weather.size;
                p.main.startLifetime = 4.0f;
                p.main.gravityModifier = weather.gravity;
                // Bounds the live particles. With a lifetime of 4 seconds, a rate of 50 keeps
                // about 200 alive, and rates above 200 per second run into this limit.
                p.main.maxParticles = 800;
                p.emission.rateOverTime = weather.rate;
                p.shape.shape = Engine::ParticleShape::Box;
                p.shape.boxSize = {90.0f, 30.0f, 120.0f};
                p.additive = weather.additive;
            });
        // Each effect starts switched off, so none shows until it is activated.
        effect->SetActive(false);
        systems.push_back(&system);
    }
    return &root->AddConfigured<WeatherManager>([&](WeatherManager& manager)
                                                { manager.particleSystems = systems; });
}

} // namespace

Course BuildCourse(LevelSceneType world)
{
    CourseContent& content = CourseContent::Instance();
    // An index past the table gives an empty Course too. The check is needed here because
    // WorldLook would quietly fall back to world 0 while Kits() would be read out of bounds.
    if (!content.EnsureLoaded() || static_cast<std::size_t>(world) >= Kits().size())
    {
        return {};
    }
    const CourseContent::Course& tuning = content.CourseTuning();
    const CourseContent::World& look = content.WorldLook(world);
    WorldKit& kit = KitFor(world, content);

    Course course;
    course.gateZ = tuning.gateZ;
    course.gate = BuildGate(kit, look, tuning.gateZ);
    // The opening piece starts behind the jet: with a defaultPieceZ of -30 and a length of 160 it
    // covers z -30 to 130, which includes the jet at 0 and a gate at 15.
    Engine::GameObject* opening = Engine::GameObject::Instantiate(
        kit.open->GetGameObject(), {0.0f, 0.0f, tuning.defaultPieceZ}, glm::quat(1, 0, 0, 0));
    ScenePiece* first = opening->GetComponent<ScenePiece>();

    course.root = Engine::GameObject::Create("Spawn Manager");
    course.spawnManager = &course.root->AddConfigured<Combat::SpawnManager>(
        [&](Combat::SpawnManager& manager) { manager.maxZPosition = tuning.maxZPosition; });
    course.spawner = &course.root->AddConfigured<ScenePieceSpawner>(
        [&](ScenePieceSpawner& spawner)
        {
            spawner.templates = kit.pieces;
            spawner.poolSize = tuning.poolSize;
            spawner.spawnRandom = tuning.spawnRandom;
            // The piece already placed in the scene is handed over as the spawner's starting
            // piece; it is an instance, unlike the entries of `templates`.
            spawner.defaultPieces = {first};
            spawner.startStop = course.gate;
        });
    course.curver = &course.root->AddConfigured<WorldCurver>(
        [&](WorldCurver& curver)
        {
            curver.curveStrength = look.curveStrength;
            curver.tiltStrength = look.tiltStrength;
        });
    ApplyLook(kit, look);
    course.weather = BuildWeather(look);
    return course;
}

} // namespace Varnel::Content

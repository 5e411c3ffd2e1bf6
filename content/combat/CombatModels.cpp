/*
 * Assembles the visible parts of air combat as child objects under a parent that the caller
 * supplies. Each builder composes a mesh from primitives or configures an effect, then attaches it
 * through AddMesh with a material from NewMaterial. Small repeated shapes come from one set of
 * shared meshes filled on first use, and materials pile up in a list that is not emptied here, so
 * plain pointers to them stay valid. Lock markers, ready lights, explosions and impacts are
 * returned switched off, and it is up to the caller's components to show them.
 */
#include "content/combat/CombatModels.h"

#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace Varnel::Content
{

namespace
{

// Scales the three colour channels and leaves alpha alone, so a translucent colour keeps its
// opacity. Nothing is clamped: a channel of 0.9 with k = 1.2 becomes 1.08.
Engine::Color Scaled(const Engine::Color& c, float k)
{
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// The matrix applies right to left: a vertex is scaled about the mesh's own origin first and moved
// afterwards, so the position is not affected by the scale. With position y = 0.9 and scale y =
// 0.55, a vertex at y = 2 lands at 1.1 + 0.9 = 2.0.
glm::mat4 At(const glm::vec3& position, const glm::vec3& scale = glm::vec3(1.0f))
{
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

// Scales along the mesh's own axes, then turns by an angle in degrees, then moves. The callers
// depend on the direction of the turn: +90 about x carries +y to +z, the nose end, and -90 carries
// it to -z, the tail.
glm::mat4 RotatedAt(const glm::vec3& position, float degrees, const glm::vec3& axis,
                    const glm::vec3& scale = glm::vec3(1.0f))
{
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(degrees), axis),
                      scale);
}

// Meshes shared by every template that uses them, made once per run.
struct SharedMeshes
{
    Engine::MeshPtr reticle, light, pod, missile, bar;
};

// Fills the set on the first call and returns the same one afterwards. The reticle alone is
// tested, so it stands for the whole set: a further shared mesh has to be made inside the same
// block, or it stays null.
SharedMeshes& Shared()
{
    static SharedMeshes meshes;
    if (!meshes.reticle)
    {
        // Four L-shaped corner brackets in the x-y plane, one unit across, open in the middle.
        auto reticle = std::make_shared<Engine::Mesh>();
        reticle->name = "Lock Reticle";
        // Corners lie at plus and minus 0.5, which makes the reticle exactly one unit across;
        // AddLockMarker bases its scale on that.
        const float half = 0.5f;
        const float arm = 0.22f;
        const float thick = 0.05f;
        const Engine::Color white = Engine::Color::White();
        for (int sx : {-1, 1})
        {
            for (int sy : {-1, 1})
            {
                // The offsets carry the opposite sign of the corner, so both arms run inwards. For
                // sx = sy = 1 the corner is (0.5, 0.5), the horizontal arm reaches x = 0.28 and
                // its lower edge is at y = 0.45.
                const glm::vec3 corner(sx * half, sy * half, 0.0f);
                const glm::vec3 alongX(-sx * arm, 0.0f, 0.0f);
                const glm::vec3 alongY(0.0f, -sy * arm, 0.0f);
                const glm::vec3 inX(0.0f, -sy * thick, 0.0f);
                const glm::vec3 inY(-sx * thick, 0.0f, 0.0f);
                // Mirroring by sx and sy flips the winding between neighbouring corners: it is
                // anticlockwise at (1, 1) and clockwise at (-1, 1). A material that culls back
                // faces would therefore drop two of the four brackets, so the lock material is
                // double-sided.
                reticle->AddQuad(corner, corner + alongX, corner + alongX + inX, corner + inX, white);
                reticle->AddQuad(corner, corner + inY, corner + inY + alongY, corner + alongY, white);
            }
        }
        // A small diamond in the centre so a locked target reads at a glance.
        const float d = 0.06f;
        reticle->AddQuad({0, d, 0}, {d, 0, 0}, {0, -d, 0}, {-d, 0, 0}, white);
        meshes.reticle = reticle;
        meshes.light = Engine::MeshBuilder::Sphere(0.35f, 8, 5, Engine::Color::White());
        // One unit wide and high, so a bar's local scale is directly its size.
        meshes.bar = Engine::MeshBuilder::Box({1.0f, 1.0f, 0.05f}, Engine::Color::White());
    }
    return meshes;
}

// Creates one short, non-looping particle effect as a child of the holder. Playback is left at the
// system's defaults, and the caller controls it by switching the holder on or off.
Engine::ParticleSystem& Burst(Engine::GameObject& holder, const char* name, const Engine::Color& color,
                              float speed, float size, float lifetime, int count, float gravity,
                              bool additive)
{
    Engine::GameObject* effect = Engine::GameObject::Create(name, &holder);
    return effect->AddConfigured<Engine::ParticleSystem>(
        [&](Engine::ParticleSystem& p)
        {
            p.main.duration = 0.12f;
            p.main.loop = false;
            p.main.startLifetime = lifetime;
            p.main.startSpeed = speed;
            p.main.startSize = size;
            p.main.startColor = color;
            p.main.gravityModifier = gravity;
            p.main.maxParticles = count;
            // Spreads the whole count over the emission time: 40 particles give about 333 per
            // second, and 0.12 seconds of that is 40 again. Changing the duration means changing
            // the divisor too, or the burst comes out short or runs into maxParticles.
            p.emission.rateOverTime = static_cast<float>(count) / 0.12f;
            p.shape.shape = Engine::ParticleShape::Sphere;
            p.shape.radius = size * 0.5f;
            p.endSizeMultiplier = additive ? 1.8f : 1.4f;
            p.additive = additive;
        });
}

} // namespace

// Makes a fresh material on each call, with no lookup by name. Builders with a fixed colour
// therefore keep the result in a static local, while those whose colour depends on the content
// call this each time and add another entry. The list owns the material, so callers must not
// delete the returned pointer.
Engine::Material* CombatModels::NewMaterial(const std::string& name, const Engine::Color& color, bool unlit,
                                            bool doubleSided)
{
    auto material = std::make_unique<Engine::Material>();
    material->SetName(name);
    material->SetMainColor(color);
    material->unlit = unlit;
    material->doubleSided = doubleSided;
    // Kept for the whole run, like the meshes: templates are rebuilt after a reset, and a
    // renderer must never outlive its material.
    static std::vector<std::unique_ptr<Engine::Material>> materials;
    // When the vector grows it moves the owning pointers and not the materials, so addresses
    // handed out earlier remain good.
    materials.push_back(std::move(material));
    return materials.back().get();
}

// The renderer shares ownership of the mesh but holds the material by plain pointer. A material
// passed here has to outlive the object, which those from NewMaterial do.
void CombatModels::AddMesh(Engine::GameObject& object, const Engine::MeshPtr& mesh,
                           Engine::Material* material)
{
    object.AddConfigured<Engine::MeshRenderer>(
        [&](Engine::MeshRenderer& renderer)
        {
            renderer.mesh = mesh;
            renderer.material = material;
        });
}

// Copies the look into the mesh parameters; settings that the look does not cover keep their
// defaults. The scale sits on the Model node, so the exhaust below it grows along, while the
// parent stays unscaled and callers must multiply their own colliders and offsets by the scale.
Engine::GameObject* CombatModels::AddJetModel(Engine::GameObject& parent, const CombatContent::JetLook& look,
                                              float scale)
{
    Engine::JetParameters jet;
    jet.length = look.length;
    jet.radius = look.radius;
    jet.wingSpan = look.wingSpan;
    jet.wingSweep = look.wingSweep;
    jet.engineCount = look.engineCount;
    jet.bodyColor = look.body;
    jet.wingColor = look.wing;
    jet.accentColor = look.accent;
    jet.canopyColor = Scaled(look.accent, 0.35f);
    // The jet's colours go into the mesh itself, so a single white material serves all jets.
    static Engine::Material* plain = NewMaterial("Combat Jet", Engine::Color::White(), false);
    Engine::GameObject* model = Engine::GameObject::Create("Model", &parent);
    model->GetTransform().SetLocalScale(glm::vec3(scale));
    AddMesh(*model, Engine::MeshBuilder::Jet(jet), plain);
    // A glowing exhaust so the jet reads against dark skies and grounds.
    Engine::GameObject* exhaust = Engine::GameObject::Create("Exhaust", model);
    // Measured in the unscaled jet, since the Model node's scale applies on top. A length of 6
    // puts the glow at z = -3.2, just behind the tail, and a scale of 2 makes that -6.4 in the
    // parent.
    exhaust->GetTransform().SetLocalPosition({0.0f, 0.0f, -look.length * 0.5f - 0.2f});
    exhaust->GetTransform().SetLocalScale({0.8f, 0.8f, 1.4f});
    // The shared light mesh is white, so the accent has to come from the material, and each look
    // needs its own.
    AddMesh(*exhaust, Shared().light, NewMaterial("Exhaust", Scaled(look.accent, 1.0f), true));
    return model;
}

// Appends all pieces to one mesh, so a hull costs a single renderer however many shapes it has.
// The style wraps round by remainder: 0, 1 and 2 are the three looks, and a fourth boss with style
// 3 is a manta again. The nose points along +z in all three.
void CombatModels::AddBossHull(Engine::GameObject& parent, const CombatContent::Boss& boss, int style)
{
    static Engine::Material* plain = NewMaterial("Boss Hull", Engine::Color::White(), false);
    Engine::GameObject* hull = Engine::GameObject::Create("Hull", &parent);
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = "Boss Hull";
    const Engine::Color dark = Scaled(boss.hull, 0.7f);
    switch (style % 3)
    {
    case 0:
    {
        // A manta: a wide, flat delta with a dome and two long fins.
        Engine::JetParameters body;
        body.length = 12.0f;
        body.radius = 1.3f;
        body.noseLength = 3.5f;
        body.wingSpan = 18.0f;
        body.wingChord = 7.5f;
        body.wingSweep = 5.0f;
        body.wingThickness = 0.5f;
        body.tailHeight = 2.6f;
        body.tailChord = 3.0f;
        body.stabilizerSpan = 6.0f;
        body.engineCount = 2;
        body.engineRadius = 0.8f;
        body.bodyColor = boss.hull;
        body.wingColor = dark;
        body.accentColor = boss.trim;
        body.canopyColor = boss.trim;
        mesh->Append(*Engine::MeshBuilder::Jet(body));
        mesh->Append(*Engine::MeshBuilder::Sphere(2.0f, 10, 6, Scaled(boss.hull, 1.2f)),
                     At({0, 0.9f, 0.5f}, {1, 0.55f, 1.4f}));
        break;
    }
    case 1:
    {
        // A hornet: a striped body of segments, a stinger and four thin wings.
        for (int i = 0; i < 4; ++i)
        {
            const Engine::Color stripe = i % 2 == 0 ? boss.hull : boss.trim;
            // The segments shrink towards the tail: for i = 0 to 3 the sizes are 1.9, 1.65, 1.4
            // and 1.15, at z = 3.0, 0.6, -1.8 and -4.2. Even ones take the hull colour and odd
            // ones the trim, which gives the stripes.
            mesh->Append(*Engine::MeshBuilder::Sphere(1.9f - 0.25f * i, 10, 7, stripe),
                         At({0, 0, 3.0f - 2.4f * i}, {1.1f, 0.9f, 0.85f}));
        }
        mesh->Append(*Engine::MeshBuilder::Cone(0.7f, 3.0f, 8, boss.trim),
                     RotatedAt({0, 0, -7.6f}, -90, {1, 0, 0}));
        mesh->Append(*Engine::MeshBuilder::Sphere(1.4f, 10, 7, boss.trim), At({0, 0.2f, 5.4f}));
        const Engine::Color membrane{0.85f, 0.9f, 1.0f, 1.0f};
        for (int side : {-1, 1})
        {
            // Both the offset and the angle take the sign of the side, which makes the wings
            // mirror images with both tips raised. With the same angle on both sides one wing
            // would rise and the other droop.
            mesh->Append(*Engine::MeshBuilder::Box({9.0f, 0.15f, 3.2f}, membrane),
                         RotatedAt({side * 5.0f, 1.2f, 1.5f}, side * 12.0f, {0, 0, 1}));
            mesh->Append(*Engine::MeshBuilder::Box({7.0f, 0.15f, 2.4f}, Scaled(membrane, 0.85f)),
                         RotatedAt({side * 4.2f, 0.9f, -1.2f}, side * 8.0f, {0, 0, 1}));
        }
        break;
    }
    default:
    {
        // A titan: a heavy armoured block with side sponsons and glowing vents.
        mesh->Append(*Engine::MeshBuilder::Box({6.0f, 3.2f, 12.0f}, boss.hull), At({0, 0, 0}));
        mesh->Append(*Engine::MeshBuilder::Box({4.4f, 2.0f, 4.0f}, dark), At({0, 1.9f, -2.0f}));
        mesh->Append(*Engine::MeshBuilder::Cone(2.2f, 4.0f, 6, dark), RotatedAt({0, 0, 8.0f}, 90, {1, 0, 0}));
        for (int side : {-1, 1})
        {
            // Centred at 5.2 and 5 wide, a sponson spans x = 2.7 to 7.7 and sinks 0.3 into the
            // body, whose side is at 3.0, so no gap shows.
            mesh->Append(*Engine::MeshBuilder::Box({5.0f, 1.8f, 8.0f}, dark),
                         At({side * 5.2f, -0.4f, -0.5f}));
            // The sponson's top is at -0.4 + 0.9 = 0.5 and this strip reaches 0.85, so it stands
            // out instead of being buried.
            mesh->Append(*Engine::MeshBuilder::Box({2.2f, 0.5f, 5.5f}, boss.trim),
                         At({side * 5.2f, 0.6f, -0.5f}));
        }
        mesh->Append(*Engine::MeshBuilder::Box({4.0f, 0.4f, 1.0f}, boss.trim), At({0, 0.5f, -6.2f}));
        break;
    }
    }
    AddMesh(*hull, mesh, plain);
}

// Expects the same style number as the hull, so that the parts match it. The shell's renderer goes
// on the part itself and not on a child, which means that scaling the part scales its look as
// well.
void CombatModels::AddBossPartModel(Engine::GameObject& part, const CombatContent::Boss& boss, int style)
{
    static Engine::Material* plain = NewMaterial("Boss Part", Engine::Color::White(), false);
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = "Boss Part";
    const Engine::Color armour = Scaled(boss.hull, 0.85f);
    switch (style % 3)
    {
    case 0: // a turret dome with a twin barrel
        mesh->Append(*Engine::MeshBuilder::Sphere(1.3f, 10, 6, armour), At({0, 0, 0}, {1, 0.8f, 1}));
        for (int side : {-1, 1})
        {
            // A quarter turn about x lays the barrels along z, pointing ahead.
            mesh->Append(*Engine::MeshBuilder::Cylinder(0.18f, 0.18f, 2.4f, 6, boss.trim),
                         RotatedAt({side * 0.4f, 0.2f, 1.2f}, 90, {1, 0, 0}));
        }
        break;
    case 1: // a venom pod
        mesh->Append(*Engine::MeshBuilder::Sphere(1.2f, 10, 7, boss.hull), At({0, 0, 0}, {1, 1, 1.3f}));
        mesh->Append(*Engine::MeshBuilder::Cone(0.5f, 1.4f, 6, boss.trim),
                     RotatedAt({0, 0, 1.8f}, 90, {1, 0, 0}));
        break;
    default: // a cannon block with a glowing core
        mesh->Append(*Engine::MeshBuilder::Box({2.2f, 1.8f, 2.2f}, armour), At({0, 0, 0}));
        mesh->Append(*Engine::MeshBuilder::Cylinder(0.45f, 0.35f, 2.6f, 6, Scaled(armour, 0.7f)),
                     RotatedAt({0, 0, 1.9f}, 90, {1, 0, 0}));
        break;
    }
    AddMesh(part, mesh, plain);
    // Every part shows a glowing core in the boss's trim: the thing to shoot at.
    Engine::GameObject* core = Engine::GameObject::Create("Core", &part);
    // Lifted above the middle of the shell so that the glow is not swallowed by it. The core is an
    // object of its own because it needs an unlit material while the shell uses a lit one.
    core->GetTransform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    core->GetTransform().SetLocalScale(glm::vec3(1.2f));
    AddMesh(*core, Shared().light, NewMaterial("Boss Core", boss.trim, true));
}

// Uses two nodes: the inner one holds the size and the outer one keeps a scale of 1, leaving it
// free for an animation to change without losing the size. Switching the holder off hides the
// reticle too.
Engine::GameObject* CombatModels::AddLockMarker(Engine::GameObject& parent, float size)
{
    static Engine::Material* amber =
        NewMaterial("Lock Reticle", Engine::Color(1.0f, 0.3f, 0.15f, 1.0f), true, true);
    Engine::GameObject* holder = Engine::GameObject::Create("Target Lock", &parent);
    Engine::GameObject* reticle = Engine::GameObject::Create("Reticle", holder);
    // The mesh is one unit across, so a size of 4 gives about 0.67 units while the holder's scale
    // is 1; the holder's scale multiplies that.
    reticle->GetTransform().SetLocalScale(glm::vec3(size / 6.0f));
    AddMesh(*reticle, Shared().reticle, amber);
    holder->SetActive(false);
    return holder;
}

Engine::GameObject* CombatModels::AddReadyIndicator(Engine::GameObject& parent, const glm::vec3& position)
{
    static Engine::Material* red = NewMaterial("Ready To Fire", Engine::Color(1.0f, 0.15f, 0.1f, 1.0f), true);
    Engine::GameObject* light = Engine::GameObject::Create("Ready Indicator", &parent);
    light->GetTransform().SetLocalPosition(position);
    AddMesh(*light, Shared().light, red);
    light->SetActive(false);
    return light;
}

// Four bursts hang under one node, so a single switch sets them all going. The scale enlarges
// speed and particle size but not lifetime or count: at scale 3 the fireball has speed 27 and size
// 6.6, yet still 40 particles living 0.7 seconds.
Engine::GameObject* CombatModels::AddExplosion(Engine::GameObject& parent, float scale)
{
    Engine::GameObject* explosion = Engine::GameObject::Create("Explosion", &parent);
    Burst(*explosion, "Fireball", Engine::Color(1.0f, 0.62f, 0.2f, 1.0f), 9.0f * scale, 2.2f * scale, 0.7f,
          40, 0.0f, true);
    Burst(*explosion, "Flash", Engine::Color(1.0f, 0.95f, 0.8f, 1.0f), 2.0f * scale, 5.0f * scale, 0.25f, 6,
          0.0f, true);
    // Debris and smoke are not additive, because dark colours added to the picture would hardly
    // show. Debris falls with a positive gravity factor, while the smoke's slightly negative one
    // lets it rise.
    Burst(*explosion, "Debris", Engine::Color(0.18f, 0.16f, 0.15f, 1.0f), 14.0f * scale, 0.6f * scale, 1.3f,
          24, 1.5f, false);
    Burst(*explosion, "Smoke", Engine::Color(0.35f, 0.33f, 0.32f, 0.8f), 3.0f * scale, 2.6f * scale, 1.6f, 14,
          -0.1f, false);
    explosion->SetActive(false);
    return explosion;
}

Engine::ParticleSystem* CombatModels::AddSmoke(Engine::GameObject& parent, float scale)
{
    Engine::GameObject* smoke = Engine::GameObject::Create("Damage Smoke", &parent);
    // Half a turn about x makes the node's forward axis point to the parent's rear.
    smoke->GetTransform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    return &smoke->AddConfigured<Engine::ParticleSystem>(
        [&](Engine::ParticleSystem& p)
        {
            p.main.startLifetime = 1.2f;
            p.main.startSpeed = 4.0f;
            p.main.startSize = 1.2f * scale;
            p.main.startColor = Engine::Color(0.3f, 0.3f, 0.3f, 0.7f);
            p.main.gravityModifier = -0.05f;
            // With a lifetime of 1.2 seconds, 60 particles are reached at a steady 50 per second;
            // a higher rate set by the owner runs into this cap.
            p.main.maxParticles = 60;
            p.emission.rateOverTime = 0.0f;
            p.shape.angle = 15.0f;
            p.shape.radius = 0.3f * scale;
            p.endSizeMultiplier = 2.5f;
        });
}

// Returns the pivot, not the visible fill and not the whole bar. The caller sets the pivot's x
// scale to the remaining fraction, and has to move the pivot's parent to place track and fill
// together.
Engine::Transform* CombatModels::AddHealthBar(Engine::GameObject& parent, float width, float height,
                                              const Engine::Color& fill)
{
    static Engine::Material* back =
        NewMaterial("Health Bar Back", Engine::Color(0.05f, 0.05f, 0.06f, 0.75f), true, true);
    Engine::GameObject* bar = Engine::GameObject::Create("Health Bar", &parent);
    Engine::GameObject* track = Engine::GameObject::Create("Track", bar);
    // The extra 0.2 leaves a rim of 0.1 on each side of the full fill.
    track->GetTransform().SetLocalScale({width + 0.2f, height + 0.2f, 1.0f});
    AddMesh(*track, Shared().bar, back);
    // The fill grows from the left edge: its mesh sits in a holder placed at that edge.
    Engine::GameObject* pivot = Engine::GameObject::Create("Fill Pivot", bar);
    // With width 4 the pivot is at x = -2 and the fill's centre 2 to its right. An x scale of 0.25
    // brings that centre to 0.5 and the width to 1, so the fill covers -2 to -1 and the left edge
    // stays put. The z offset exceeds the bar's thickness of 0.05, which keeps the faces of fill
    // and track from coinciding.
    pivot->GetTransform().SetLocalPosition({-width * 0.5f, 0.0f, -0.08f});
    Engine::GameObject* mesh = Engine::GameObject::Create("Fill", pivot);
    mesh->GetTransform().SetLocalPosition({width * 0.5f, 0.0f, 0.0f});
    mesh->GetTransform().SetLocalScale({width, height, 1.0f});
    AddMesh(*mesh, Shared().bar, NewMaterial("Health Bar Fill", fill, true, true));
    return &pivot->GetTransform();
}

void CombatModels::AddMissileModel(Engine::GameObject& missile, const CombatContent::Missile& look)
{
    Engine::GameObject* body = Engine::GameObject::Create("Body", &missile);
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = "Missile";
    mesh->Append(*Engine::MeshBuilder::Cylinder(0.16f, 0.16f, 1.1f, 6, look.body),
                 RotatedAt({0, 0, 0}, 90, {1, 0, 0}));
    // The tip's centre is at half the body's length plus half its own, 0.55 + 0.2 = 0.75, so it
    // sits flush on the front. Changing either length means moving this too.
    mesh->Append(*Engine::MeshBuilder::Cone(0.16f, 0.4f, 6, look.body),
                 RotatedAt({0, 0, 0.75f}, 90, {1, 0, 0}));
    mesh->Append(*Engine::MeshBuilder::Sphere(0.3f, 6, 4, look.trail), At({0, 0, -0.6f}));
    AddMesh(*body, mesh, NewMaterial("Missile", Engine::Color::White(), true));
}

// The trail starts at the tail glow of the missile model, which shares the offset of -0.6. It is a
// separate object, returned so that the projectile can handle it apart from the body.
Engine::GameObject* CombatModels::AddTrail(Engine::GameObject& missile, const CombatContent::Missile& look)
{
    Engine::GameObject* trail = Engine::GameObject::Create("Trail", &missile);
    trail->GetTransform().SetLocalPosition({0.0f, 0.0f, -0.6f});
    trail->AddConfigured<Engine::TrailRenderer>(
        [&](Engine::TrailRenderer& t)
        {
            t.time = look.trailTime;
            t.startWidth = look.trailWidth;
            t.endWidth = look.trailWidth * 0.15f;
            t.startColor = look.trail;
            // Keeps the colour and drops only alpha to zero, so the tail fades out without
            // shifting in hue.
            t.endColor = Engine::Color(look.trail.r, look.trail.g, look.trail.b, 0.0f);
            t.minVertexDistance = 0.6f;
            t.additive = true;
        });
    return trail;
}

Engine::GameObject* CombatModels::AddImpact(Engine::GameObject& missile, const Engine::Color& color)
{
    Engine::GameObject* impact = Engine::GameObject::Create("Impact", &missile);
    Engine::ParticleSystem& flash = impact->AddConfigured<Engine::ParticleSystem>(
        [&](Engine::ParticleSystem& p)
        {
            p.main.duration = 0.08f;
            p.main.loop = false;
            p.main.startLifetime = 0.35f;
            p.main.startSpeed = 7.0f;
            p.main.startSize = 0.8f;
            p.main.startColor = color;
            // The cap decides the count here: 200 per second for 0.08 seconds would be 16
            // particles, and 12 are allowed.
            p.main.maxParticles = 12;
            // Burst leaves this setting alone, but the impact turns it off, so switching the node
            // on is not meant to start the flash by itself; its user has to play it.
            p.main.playOnAwake = false;
            p.emission.rateOverTime = 200.0f;
            p.shape.shape = Engine::ParticleShape::Sphere;
            p.shape.radius = 0.3f;
            p.endSizeMultiplier = 1.6f;
            p.additive = true;
        });
    (void)flash;
    impact->SetActive(false);
    return impact;
}

} // namespace Varnel::Content

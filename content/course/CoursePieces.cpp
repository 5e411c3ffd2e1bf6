/*
 * Builds the course piece templates of one world out of generated meshes and box colliders. Each
 * Build method calls NewPiece for the parts common to all pieces, then adds its own obstacles.
 * Positions along a piece are fractions of m_Length, with z 0 at the near end, so the layouts
 * stretch with the authored length. Solids carry a mesh, a collider and a tag, while volumes are
 * invisible boxes on the CourseTrigger layer. The world changes the shapes and colours, and in
 * Aerial also the height of the pillars, but not the layout.
 */
#include "content/course/CoursePieces.h"

#include <cstdint>

#include "content/combat/CombatLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/SystemStrings.h"
#include "game/levels/Door.h"
#include "game/levels/OneDirectionObstacle.h"
#include "game/levels/ResetZ.h"
#include "game/levels/ScenePiece.h"
#include "game/levels/ScenePieceSet.h"

namespace Varnel::Content
{

namespace
{

constexpr const char* ObstacleTag = "Obstacle";
constexpr const char* PoleTag = "Pole";
constexpr const char* AutocontrolTag = "Audocontrol";
constexpr float GroundY = -1.0f;        // below the lowest flight height (2)
// Standing on GroundY, a pillar of this height reaches from -1 to 17, so the jet has to go round
// it and cannot pass over.
constexpr float ObstacleHeight = 18.0f; // above the highest flight height (10)

void AddMesh(Engine::GameObject& object, const Engine::MeshPtr& mesh, Engine::Material* material)
{
    object.AddConfigured<Engine::MeshRenderer>(
        [&](Engine::MeshRenderer& renderer)
        {
            renderer.mesh = mesh;
            renderer.material = material;
        });
}

// Unlike AddSolid this adds no mesh and sets the layer; the tag tells the volumes apart.
// `position` is the centre of the box, relative to the parent.
Engine::GameObject& AddVolume(Engine::GameObject& parent, const char* name, const char* tag,
                              const glm::vec3& size, const glm::vec3& position)
{
    Engine::GameObject* volume = Engine::GameObject::Create(name, &parent);
    volume->SetTag(tag);
    volume->SetLayer(CombatLayers::CourseTrigger);
    volume->GetTransform().SetLocalPosition(position);
    Engine::Collider::AddBox(*volume, size);
    return *volume;
}

} // namespace

CoursePieces::CoursePieces(LevelSceneType world, const CourseContent::Course& course,
                           const CourseContent::World& look, const WorldMaterials& materials)
    : m_World(world), m_Course(course), m_Look(look), m_Materials(materials), m_Length(course.pieceLength)
{
}

// Makes new templates on each call, so the caller has to keep the result. The open piece is left
// out, which keeps it from the spawner's choice.
std::vector<ScenePiece*> CoursePieces::BuildLibrary()
{
    return {BuildPillars(), BuildSlalom(), BuildDoor(), BuildConvoy(), BuildTunnel()};
}

// Returns the template's root for adding obstacles and hands its ScenePiece back through `piece`,
// which is what the Build methods return.
Engine::GameObject& CoursePieces::NewPiece(const char* name, ScenePiece*& piece)
{
    Engine::GameObject* root =
        Engine::GameObject::CreateTemplate(LevelSceneTypeExtension::Folder(m_World) + " " + name);
    // Marks the far end of the piece. With a length of 160 it lies at z 160, where a following
    // piece joins without gap or overlap.
    Engine::GameObject* next = Engine::GameObject::Create("Next Spawn Point", root);
    next->GetTransform().SetLocalPosition({0.0f, 0.0f, m_Length});
    piece =
        &root->AddConfigured<ScenePiece>([&](ScenePiece& p) { p.nextSpawnPoint = &next->GetTransform(); });
    root->AddComponent<ResetZ>();
    // 240 wide and 120 high, reaching from y -50 to 70, so a jet cannot get past the middle of the
    // piece without crossing it.
    AddVolume(*root, "Midpoint",
              SystemStringsExtension::ToValueString(SystemStrings::ScenePieceMidpointTag).c_str(),
              {240.0f, 120.0f, 2.0f}, {0.0f, 10.0f, m_Length * 0.5f});
    // The same name gives the same seed within a run, so terrain and scenery differ between pieces
    // yet come out alike when templates are rebuilt. std::hash may give other values with another
    // standard library.
    const auto seed = static_cast<std::uint32_t>(std::hash<std::string>{}(root->Name()));
    AddTerrain(*root, seed);
    AddScenery(*root, seed);
    return *root;
}

void CoursePieces::AddTerrain(Engine::GameObject& piece, std::uint32_t seed)
{
    Engine::GameObject* terrain = Engine::GameObject::Create("Terrain", &piece);
    // Lowered by the amplitude to keep bumps out of the flight band: with an amplitude of 3 the
    // strip sits at -4, and a bump of the full 3 units just reaches GroundY.
    terrain->GetTransform().SetLocalPosition({0.0f, GroundY - m_Look.terrainAmplitude, 0.0f});
    AddMesh(*terrain,
            Engine::MeshBuilder::TerrainStrip(200.0f, m_Length, 14, 12, m_Look.terrainAmplitude,
                                              m_Look.edgeRise, seed, m_Look.groundLow, m_Look.groundHigh),
            m_Materials.ground);
}

// Big shapes well outside the corridor that tell the worlds apart at a glance.
void CoursePieces::AddScenery(Engine::GameObject& piece, std::uint32_t seed)
{
    Engine::GameObject* scenery = Engine::GameObject::Create("Scenery", &piece);
    for (int i = 0; i < 4; ++i)
    {
        const float side = (i % 2 == 0) ? -1.0f : 1.0f;
        // Alternates sides at a distance of 55 to 74 from the centre line. Each shape shifts the
        // seed by another amount, so the four do not share one offset.
        const float x = side * (55.0f + static_cast<float>((seed >> (i * 3)) % 20u));
        // The shapes stand at 0.15, 0.37, 0.59 and 0.81 of the length; for a length of 160 that is
        // z 24, 59.2, 94.4 and 129.6.
        const float z = m_Length * (0.15f + 0.22f * static_cast<float>(i));
        // Between 30 and 54 units. Aerial does not use it, as its spheres have a fixed size.
        const float height = 30.0f + static_cast<float>((seed >> (i * 5)) % 25u);
        Engine::MeshPtr mesh;
        Engine::Material* material = m_Materials.obstacle;
        switch (m_World)
        {
        case LevelSceneType::Aquatic: // coral heads on stalks
            mesh = Engine::MeshBuilder::Cylinder(3.0f, 9.0f, height, 7, m_Look.obstacle);
            break;
        case LevelSceneType::Terrenial: // hive towers
            mesh = Engine::MeshBuilder::Cylinder(9.0f, 7.0f, height, 6, m_Look.obstacle);
            break;
        case LevelSceneType::Volcanic: // smoking cones
            mesh = Engine::MeshBuilder::Cone(14.0f, height, 7, m_Look.obstacle);
            break;
        case LevelSceneType::Aerial: // cloud banks
            mesh = Engine::MeshBuilder::Sphere(12.0f, 8, 5, m_Look.groundHigh, Engine::Shading::Smooth);
            material = m_Materials.ground;
            break;
        case LevelSceneType::Tutorial:
            mesh = Engine::MeshBuilder::Box({10.0f, height, 10.0f}, m_Look.obstacle);
            break;
        }
        Engine::GameObject* shape = Engine::GameObject::Create("Scenery Shape", scenery);
        // Half the height above GroundY puts the foot on the ground: a height of 30 is centred at
        // 14. The Aerial shapes sit at a fixed depth below the flight band.
        const float y = m_World == LevelSceneType::Aerial ? -18.0f : GroundY + height * 0.5f;
        shape->GetTransform().SetLocalPosition({x, y, z});
        AddMesh(*shape, mesh, material);
    }
}

// The collider is a box whatever the mesh looks like, and nothing ties the two sizes together, so
// a caller that changes one has to change the other. `position` is the centre of both.
Engine::GameObject& CoursePieces::AddSolid(Engine::GameObject& parent, const char* name,
                                           const Engine::MeshPtr& mesh, Engine::Material* material,
                                           const char* tag, const glm::vec3& colliderSize,
                                           const glm::vec3& position)
{
    Engine::GameObject* solid = Engine::GameObject::Create(name, &parent);
    solid->SetTag(tag);
    solid->GetTransform().SetLocalPosition(position);
    AddMesh(*solid, mesh, material);
    Engine::Collider::AddBox(*solid, colliderSize);
    return *solid;
}

// Changes only what is seen; the collider comes from AddPillar. A width of 6 gives r = 3, so the
// Aquatic pillar has end radii of 2.1 and 3.
Engine::MeshPtr CoursePieces::PillarMesh(float width, float height) const
{
    const float r = width * 0.5f;
    switch (m_World)
    {
    case LevelSceneType::Aquatic:
        return Engine::MeshBuilder::Cylinder(r * 0.7f, r, height, 7, m_Look.obstacle);
    case LevelSceneType::Terrenial:
        return Engine::MeshBuilder::Cylinder(r, r, height, 6, m_Look.obstacle);
    case LevelSceneType::Volcanic:
        return Engine::MeshBuilder::Cylinder(r, r * 0.55f, height, 5, m_Look.obstacle);
    case LevelSceneType::Aerial:
        // The factor 0.6 has to match solidHeight in AddPillar, or the visible block and its
        // collider differ.
        return Engine::MeshBuilder::Box({width, height * 0.6f, width}, m_Look.obstacle);
    case LevelSceneType::Tutorial:
        break;
    }
    return Engine::MeshBuilder::Box({width, height, width}, m_Look.obstacle);
}

Engine::GameObject& CoursePieces::AddPillar(Engine::GameObject& parent, float x, float z, float width)
{
    // Sky pillars float: a shorter block centred on the flight band.
    const float height = m_World == LevelSceneType::Aerial ? ObstacleHeight * 1.2f : ObstacleHeight;
    // For Aerial, 18 * 1.2 * 0.6 is a block 12.96 high; centred on 6 it spans about -0.5 to 12.5
    // and still closes the band from 2 to 10.
    const float y = m_World == LevelSceneType::Aerial ? 6.0f : GroundY + height * 0.5f;
    const float solidHeight = m_World == LevelSceneType::Aerial ? height * 0.6f : height;
    return AddSolid(parent, "Pillar", PillarMesh(width, height), m_Materials.obstacle, ObstacleTag,
                    {width, solidHeight, width}, {x, y, z});
}

// 22 high from GroundY, so it ends at 21. The collider's 1.2 is twice the larger radius, a square
// box round the round pole.
Engine::GameObject& CoursePieces::AddPole(Engine::GameObject& parent, float x, float z)
{
    const float height = 22.0f;
    return AddSolid(parent, "Pole", Engine::MeshBuilder::Cylinder(0.6f, 0.45f, height, 6, m_Look.pole),
                    m_Materials.pole, PoleTag, {1.2f, height, 1.2f}, {x, GroundY + height * 0.5f, z});
}

// Three rows of pillars with staggered gaps; the group turns round at random.
ScenePiece* CoursePieces::BuildPillars()
{
    ScenePiece* piece = nullptr;
    Engine::GameObject& root = NewPiece("Pillars", piece);
    Engine::GameObject* group = Engine::GameObject::Create("Pillar Set", &root);
    // The set's origin lies mid-piece so that turning it keeps the rows inside. For a length of
    // 160 the farthest pillar centre is 52 units from the pivot, less than the 80 to either end.
    group->GetTransform().SetLocalPosition({0.0f, 0.0f, m_Length * 0.5f});
    group->AddConfigured<ScenePieceSet>([&](ScenePieceSet& set) { set.obstacles = group; });
    // Sideways positions per row. The 99 only fills the array: the middle row has two pillars, and
    // the test for x below 90 skips the third.
    const float rows[3][3] = {{-20.0f, 0.0f, 20.0f}, {-10.0f, 10.0f, 99.0f}, {-25.0f, -5.0f, 15.0f}};
    // Relative to the middle of the piece: for a length of 160 the rows are at -48, -8 and 40,
    // which is z 32, 72 and 120 before any turn.
    const float rowZ[3] = {-m_Length * 0.3f, -m_Length * 0.05f, m_Length * 0.25f};
    for (int row = 0; row < 3; ++row)
    {
        for (const float x : rows[row])
        {
            if (x < 90.0f)
            {
                AddPillar(*group, x, rowZ[row], 6.0f);
            }
        }
    }
    return piece;
}

// Poles in a zig-zag across the corridor.
ScenePiece* CoursePieces::BuildSlalom()
{
    ScenePiece* piece = nullptr;
    Engine::GameObject& root = NewPiece("Slalom", piece);
    Engine::GameObject* group = Engine::GameObject::Create("Pole Set", &root);
    group->GetTransform().SetLocalPosition({0.0f, 0.0f, m_Length * 0.5f});
    group->AddConfigured<ScenePieceSet>([&](ScenePieceSet& set) { set.obstacles = group; });
    for (int i = 0; i < 7; ++i)
    {
        // Seven steps from -0.4 to 0.38 of the length around the set's origin, so for a length of
        // 160 from -64 to 60.8, 20.8 apart.
        const float z = -m_Length * 0.4f + static_cast<float>(i) * m_Length * 0.13f;
        // The sign alternates and the distance cycles through 6, 12 and 18, which gives -6, 12,
        // -18, 6, -12, 18 and -6.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (6.0f + static_cast<float>(i % 3) * 6.0f);
        AddPole(*group, x, z);
        // A second pole 9 units further out on the same side: -6 is paired with -15, and 12 with
        // 21.
        AddPole(*group, x + (x < 0.0f ? -9.0f : 9.0f), z);
    }
    // These two hang on the root and not on the set, so they stay in place when the poles turn.
    AddPillar(root, -36.0f, m_Length * 0.2f, 8.0f);
    AddPillar(root, 36.0f, m_Length * 0.8f, 8.0f);
    return piece;
}

// A wall across the corridor whose middle panel slides up as the jet comes near.
ScenePiece* CoursePieces::BuildDoor()
{
    ScenePiece* piece = nullptr;
    Engine::GameObject& root = NewPiece("Door", piece);
    const float doorZ = m_Length * 0.7f;
    const float half = 8.0f; // half the doorway's width
    const float wall = 40.0f;
    for (const float side : {-1.0f, 1.0f})
    {
        // Each wall starts at the doorway's edge: its centre is 8 + 20 = 28 from the middle, so it
        // covers 8 to 48 and leaves only the panel's gap.
        AddSolid(root, "Wall", Engine::MeshBuilder::Box({wall, 24.0f, 3.0f}, m_Look.obstacle),
                 m_Materials.obstacle, ObstacleTag, {wall, 24.0f, 3.0f},
                 {side * (half + wall * 0.5f), GroundY + 12.0f, doorZ});
        AddSolid(root, "Door Post", Engine::MeshBuilder::Box({1.5f, 26.0f, 4.0f}, m_Look.accent),
                 m_Materials.accent, ObstacleTag, {1.5f, 26.0f, 4.0f},
                 {side * (half + 0.75f), GroundY + 13.0f, doorZ});
    }
    Engine::GameObject* door = Engine::GameObject::Create("Door", &root);
    door->GetTransform().SetLocalPosition({0.0f, 0.0f, doorZ});
    door->SetLayer(CombatLayers::CourseTrigger);
    const float depth = m_Course.doorTriggerDepth;
    // The box lies wholly on the approach side. With a length of 160 and a depth of 70 it runs
    // from z 42 to the door at 112, so the depth sets how early a jet enters it.
    Engine::Collider::AddBox(*door, {120.0f, 40.0f, depth}, {0.0f, 10.0f, -depth * 0.5f});
    // A child of the door object, so its positions are relative to the door. It is 16 wide, fills
    // the gap from -8 to 8, and spans y -1 to 15 when closed.
    Engine::GameObject& panel =
        AddSolid(*door, "Door Panel", Engine::MeshBuilder::Box({half * 2.0f, 16.0f, 2.0f}, m_Look.accent),
                 m_Materials.glow, ObstacleTag, {half * 2.0f, 16.0f, 2.0f}, {0.0f, GroundY + 8.0f, 0.0f});
    const glm::vec3 closed = panel.GetTransform().LocalPosition();
    door->AddConfigured<Door>(
        [&](Door& d)
        {
            d.actionTime = m_Course.doorActionTime;
            DoorSegments segment;
            segment.frame = &panel;
            segment.closedLocalPosition = closed;
            // The rise has to lift the panel clear of the flight band: closed it is centred at 7,
            // and a rise of 14 puts it at 21 with its lower edge at 13, above the highest flight
            // height of 10.
            segment.openLocalPosition = closed + glm::vec3(0.0f, m_Course.doorRise, 0.0f);
            segment.smoothTime = m_Course.doorSmoothTime;
            d.segments.push_back(segment);
        });
    return piece;
}

// Blocks that travel forward in their lanes until the disabler at the piece's far end.
ScenePiece* CoursePieces::BuildConvoy()
{
    ScenePiece* piece = nullptr;
    Engine::GameObject& root = NewPiece("Convoy", piece);
    // Sideways position and start as a fraction of the length. For a length of 160 the blocks
    // start at z 24, 56 and 88.
    const float lanes[3][2] = {{-18.0f, 0.15f}, {18.0f, 0.35f}, {0.0f, 0.55f}};
    for (const auto& lane : lanes)
    {
        Engine::GameObject& block = AddSolid(
            root, "Moving Block", Engine::MeshBuilder::Box({8.0f, 14.0f, 8.0f}, m_Look.accent),
            m_Materials.accent, ObstacleTag, {8.0f, 14.0f, 8.0f}, {lane[0], 6.0f, m_Length * lane[1]});
        // Unlike the fixed solids these blocks travel, so each gets a body of its own before the
        // mover is added.
        block.AddComponent<Engine::Rigidbody>();
        block.AddConfigured<OneDirectionObstacle>(
            [&](OneDirectionObstacle& mover)
            {
                mover.axis = {0.0f, 0.0f, 1.0f};
                mover.speed = m_Course.oneWaySpeed;
            });
    }
    // Covers z 154 to 158 of a 160 long piece, so blocks meet it before they leave the piece. Its
    // 80 units of width span all three lanes.
    AddVolume(root, "Disabler", OneDirectionObstacle::DisablerTag, {80.0f, 40.0f, 4.0f},
              {0.0f, 6.0f, m_Length - 4.0f});
    // At 30 to either side and 6 wide, these pillars begin at 27, clear of the outer lanes, whose
    // blocks reach 22.
    AddPillar(root, -30.0f, m_Length * 0.75f, 6.0f);
    AddPillar(root, 30.0f, m_Length * 0.9f, 6.0f);
    return piece;
}

// Arches over the corridor; flying under them is an autocontrol zone.
ScenePiece* CoursePieces::BuildTunnel()
{
    ScenePiece* piece = nullptr;
    Engine::GameObject& root = NewPiece("Tunnel", piece);
    // Built once and given to each ring, as the arches differ only in where they stand.
    const Engine::MeshPtr arch = Engine::MeshBuilder::Arch(32.0f, 36.0f, 4.0f, 10, 4.0f, m_Look.accent);
    const float start = m_Length * 0.3f;
    const float end = m_Length * 0.8f;
    // For a length of 160 this runs from 48 to 128 and places seven arches, the last at 120. A
    // longer piece gets more arches, not wider spacing.
    for (float z = start; z <= end; z += 12.0f)
    {
        Engine::GameObject* ring = Engine::GameObject::Create("Arch", &root);
        ring->GetTransform().SetLocalPosition({0.0f, GroundY + 4.0f, z});
        AddMesh(*ring, arch, m_Materials.accent);
    }
    // Reaches exactly from `start` to `end`, so the zone follows the arches when the fractions
    // change. The same text serves as name and tag.
    AddVolume(root, AutocontrolTag, AutocontrolTag, {60.0f, 30.0f, end - start},
              {0.0f, 10.0f, (start + end) * 0.5f});
    // The poles before the tunnel and the pillar behind it stand outside the zone: for a length of
    // 160 at z 24 and 147.2, against 48 to 128.
    AddPole(root, -12.0f, m_Length * 0.15f);
    AddPole(root, 12.0f, m_Length * 0.15f);
    AddPillar(root, 0.0f, m_Length * 0.92f, 6.0f);
    return piece;
}

// Only the common parts, with no obstacles, which suits the start of a run. KitFor puts its guard
// on this template.
ScenePiece* CoursePieces::BuildOpen()
{
    ScenePiece* piece = nullptr;
    NewPiece("Open", piece);
    return piece;
}

} // namespace Varnel::Content

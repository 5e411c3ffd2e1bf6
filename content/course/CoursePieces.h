#pragma once

#include <vector>

#include "content/course/CourseContent.h"
#include "engine/render/Mesh.h"
#include "game/levels/LevelSceneType.h"

namespace Engine
{
class GameObject;
class Material;
} // namespace Engine

namespace Varnel
{
class ScenePiece;
}

namespace Varnel::Content
{

// The shared look of one world's pieces: one material per role, shared by every copy.
struct WorldMaterials
{
    Engine::Material* ground = nullptr;
    Engine::Material* obstacle = nullptr;
    Engine::Material* pole = nullptr;
    Engine::Material* accent = nullptr;
    Engine::Material* glow = nullptr; // unlit: gates, markers
};

// Builds the course-piece templates of one world. Every piece runs along +z from 0 to the
// piece length, has its nextSpawnPoint at the far end, its midpoint trigger half way and
// a ResetZ, and keeps a free way through the flyable corridor (x -30..30, y 2..10).
class CoursePieces
{
public:
    CoursePieces(LevelSceneType world, const CourseContent::Course& course, const CourseContent::World& look,
                 const WorldMaterials& materials);

    // The library's templates, in a fixed order: pillars, slalom, door, convoy, tunnel.
    std::vector<ScenePiece*> BuildLibrary();
    // A piece with terrain and scenery only: the start of every course.
    ScenePiece* BuildOpen();

private:
    Engine::GameObject& NewPiece(const char* name, ScenePiece*& piece);
    void AddTerrain(Engine::GameObject& piece, std::uint32_t seed);
    void AddScenery(Engine::GameObject& piece, std::uint32_t seed);
    Engine::GameObject& AddSolid(Engine::GameObject& parent, const char* name, const Engine::MeshPtr& mesh,
                                 Engine::Material* material, const char* tag, const glm::vec3& colliderSize,
                                 const glm::vec3& position);
    // A tall obstacle in the world's own shape, standing on the ground at (x, z).
    Engine::GameObject& AddPillar(Engine::GameObject& parent, float x, float z, float width);
    Engine::GameObject& AddPole(Engine::GameObject& parent, float x, float z);

    ScenePiece* BuildPillars();
    ScenePiece* BuildSlalom();
    ScenePiece* BuildDoor();
    ScenePiece* BuildConvoy();
    ScenePiece* BuildTunnel();

    Engine::MeshPtr PillarMesh(float width, float height) const;

    LevelSceneType m_World;
    const CourseContent::Course& m_Course;
    const CourseContent::World& m_Look;
    WorldMaterials m_Materials;
    float m_Length;
};

} // namespace Varnel::Content

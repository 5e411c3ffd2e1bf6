#pragma once

#include "game/levels/LevelSceneType.h"

namespace Engine
{
class GameObject;
}

namespace Varnel
{
class ScenePieceSpawner;
class WeatherManager;
class WorldCurver;
namespace Combat
{
class SpawnManager;
}
} // namespace Varnel

namespace Varnel::Content
{

// What BuildCourse put in the scene.
struct Course
{
    Engine::GameObject* root = nullptr; // "Spawn Manager"
    Combat::SpawnManager* spawnManager = nullptr;
    ScenePieceSpawner* spawner = nullptr;
    Engine::GameObject* gate = nullptr; // start/finish, trigger tagged "Start Stop"
    WeatherManager* weather = nullptr;
    WorldCurver* curver = nullptr;
    float gateZ = 0.0f; // where the gate stands at start; the jet starts at z 0
};

// For a mission scene builder: the world's course (piece templates made once per run,
// the opening piece, the spawn manager with its course spawner, the gate), its look (fog,
// sky, ambient light, sun, world bending) and its weather. Empty, with a log line, when
// the course content is bad.
Course BuildCourse(LevelSceneType world);

} // namespace Varnel::Content

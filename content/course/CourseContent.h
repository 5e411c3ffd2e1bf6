#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/levels/LevelSceneType.h"

namespace Varnel::Content
{

// The authored tuning of the generated courses, from content/course/course.json.
class CourseContent
{
public:
    struct Weather
    {
        std::string name;
        Engine::Color color;
        float rate = 50.0f;   // particles per second
        float speed = 2.0f;   // units per second
        float size = 0.4f;    // units
        float gravity = 0.0f; // times g, negative rises
        bool additive = false;
    };
    struct World
    {
        Engine::Color fog, sky, ambient, groundLow, groundHigh, obstacle, pole, accent;
        float fogStart = 150.0f;
        float fogEnd = 600.0f;
        float terrainAmplitude = 3.0f;
        float edgeRise = 20.0f;
        float curveStrength = 0.005f;
        float tiltStrength = 0.005f;
        std::vector<Weather> weather;
    };
    struct Course
    {
        float pieceLength = 160.0f;
        int poolSize = 1;
        bool spawnRandom = true;
        float defaultPieceZ = -30.0f;
        float gateZ = 15.0f;
        float maxZPosition = 3600.0f;
        float doorActionTime = 2.0f;
        float doorSmoothTime = 0.6f;
        float doorRise = 14.0f;
        float doorTriggerDepth = 70.0f;
        float oneWaySpeed = 10.0f;
    };

    static CourseContent& Instance();
    static std::filesystem::path DefaultFile();

    // False with a log line naming the file and field; the previous values stay then.
    bool Load(const std::filesystem::path& file);
    // Loads the default file on first use.
    bool EnsureLoaded();
    bool Loaded() const { return m_Loaded; }

    const Course& CourseTuning() const { return m_Course; }
    const World& WorldLook(LevelSceneType world) const;

private:
    bool m_Loaded = false;
    Course m_Course;
    std::array<World, 5> m_Worlds{};
};

} // namespace Varnel::Content

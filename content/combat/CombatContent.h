#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "game/combat/ProjectileName.h"

namespace Varnel::Content
{

// The authored tuning of air combat, from content/combat/combat.json: how the player
// locks on, the missiles, the enemy, friendly and boss jets, and the enemy waves.
class CombatContent
{
public:
    struct Targeting
    {
        glm::vec2 minMaxShootingRange{3.0f, 35.0f}; // world units ahead of the jet
        float targetCheckFrequency = 0.1f;          // seconds
        // The lock rectangle as fractions of the view, centred horizontally.
        float rectangleWidth = 0.6f;
        float rectangleHeight = 0.5f;
        float rectangleCentreY = 0.55f;
        Engine::Color inFocusColor{1.0f, 0.3f, 0.2f, 0.9f};
        Engine::Color notInFocusColor{1.0f, 1.0f, 1.0f, 0.3f};
        float lockTime = 0.25f;
        glm::vec2 lockScaleRange{3.0f, 6.0f};
    };
    struct Missile
    {
        Combat::ProjectileName id = Combat::ProjectileName::DefaultMissile;
        std::string tag;
        float speed = 40.0f;
        float lifeTime = 2.0f;
        float seekMinRange = 5.0f;
        int count = 8; // in the scene's pool
        Engine::Color body, trail;
        float trailTime = 0.4f;
        float trailWidth = 0.6f;
    };
    struct JetLook
    {
        float length = 6.0f, radius = 0.45f, wingSpan = 5.6f, wingSweep = 1.4f;
        int engineCount = 1;
        Engine::Color body, wing, accent;
    };
    struct Jet
    {
        std::string name;
        float fireRate = 5.0f; // seconds between shots, before the random extra
        float healthMultiplier = 1.0f;
        float damageMultiplier = 1.0f;
        float switchPositionTime = 4.0f;
        glm::vec2 minMaxDistanceFromPlayer{20.0f, 30.0f};
        float offsetSpeedCompensationMultiplier = 1.0f;
        float scale = 1.0f;
        float offsetX = 0.0f; // friendlies: sideways place in formation
        JetLook look;
    };
    struct Boss
    {
        std::string name;
        float fireRate = 5.0f;
        float burstRate = 2.0f;
        int burstAmountMultiplier = 1;
        float damageMultiplier = 1.0f;
        float partHealthMultiplier = 1.0f;
        glm::vec2 minMaxDistanceFromPlayer{24.0f, 30.0f};
        float switchPositionTime = 6.0f;
        Engine::Color hull, trim;
        std::vector<glm::vec3> parts; // local positions on the hull
    };
    struct Wave
    {
        int groupSize = 3;
        glm::vec2 spawnDistanceFromPlayer{-200.0f, 200.0f};
        int pool = 0; // minions only
    };
    struct Spawning
    {
        int enemyPoolPerType = 4;
        Wave combat, survival, coop, minions;
    };
    struct Airstrike
    {
        float lifeTime = 5.0f;
        float fireFrequency = 0.5f;
        glm::vec2 xAxisFireRange{-15.0f, 15.0f};
        glm::vec2 zAxisFireRange{-15.0f, 15.0f};
    };

    // The ship flown until ships can be chosen: full values of its four stats.
    struct Ship
    {
        float energy = 5.0f, health = 100.0f, shield = 100.0f, damage = 1.0f;
    };

    static CombatContent& Instance();
    static std::filesystem::path DefaultFile();

    // False with a log line naming the file and field; the previous values stay then.
    bool Load(const std::filesystem::path& file);
    bool EnsureLoaded();
    bool Loaded() const { return m_Loaded; }

    Ship defaultShip;
    glm::vec3 friendlySpawn{0.0f}; // where the co-op wingman appears
    glm::vec3 bossSpawn{0.0f};     // where a boss appears, ahead of the jet's start
    Targeting targeting;
    std::vector<Missile> missiles;
    std::vector<Jet> enemies;
    Jet friendly;
    std::vector<Boss> bosses;
    Spawning spawning;
    Airstrike airstrike;

private:
    bool m_Loaded = false;
};

} // namespace Varnel::Content

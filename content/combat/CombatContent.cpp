/*
 * Reads the air combat tuning from JSON into a fresh CombatContent and replaces the shared
 * instance with it once everything has passed. Load walks the top-level sections and hands the
 * larger ones to the local Reader, whose methods each fill one struct and check its ranges. All of
 * them report into the same ContentReader, so failures gather there and are judged at the end.
 * EnsureLoaded reads the default file unless a load has already succeeded.
 */
#include "content/combat/CombatContent.h"

#include <nlohmann/json.hpp>

#include "content/course/ContentReader.h"
#include "engine/core/Paths.h"

namespace Varnel::Content
{

namespace
{

using Json = nlohmann::json;

// Wraps the ContentReader by reference, so a failure in any section is visible to the later ones.
// Range checks first ask whether something has already failed, because after a failed read a field
// may hold a value the file never gave.
struct Reader
{
    ContentReader& reader;

    // The first bound goes to x and the second to y.
    bool Range(const Json& node, const std::string& path, const char* key, glm::vec2& out)
    {
        return reader.GetRange(node, path, key, out.x, out.y);
    }

    void Targeting(const Json& root, CombatContent::Targeting& out)
    {
        const Json* node = reader.Member(root, "", "targeting");
        if (!node)
        {
            return;
        }
        const std::string at = "targeting";
        Range(*node, at, "minMaxShootingRange", out.minMaxShootingRange);
        reader.Get(*node, at, "targetCheckFrequency", out.targetCheckFrequency);
        reader.Get(*node, at, "rectangleWidth", out.rectangleWidth);
        reader.Get(*node, at, "rectangleHeight", out.rectangleHeight);
        reader.Get(*node, at, "rectangleCentreY", out.rectangleCentreY);
        reader.GetColor(*node, at, "inFocusColor", out.inFocusColor);
        reader.GetColor(*node, at, "notInFocusColor", out.notInFocusColor);
        reader.Get(*node, at, "lockTime", out.lockTime);
        Range(*node, at, "lockScaleRange", out.lockScaleRange);
        // Zero is refused for the frequency and the rectangle's size but accepted as the near end
        // of the shooting range.
        if (!reader.Failed() && (out.targetCheckFrequency <= 0.0f || out.rectangleWidth <= 0.0f ||
                                 out.rectangleHeight <= 0.0f || out.minMaxShootingRange.x < 0.0f))
        {
            reader.Fail(at, "check frequency and rectangle must be positive, the range not negative");
        }
    }

    void Missile(const Json& node, const std::string& at, CombatContent::Missile& out)
    {
        std::string id;
        reader.Get(node, at, "id", id);
        // Names are compared exactly, including case. A new projectile kind that should be usable
        // in the file needs a row here.
        static const std::pair<const char*, Combat::ProjectileName> names[] = {
            {"DefaultMissile", Combat::ProjectileName::DefaultMissile},
            {"EnemyMissile", Combat::ProjectileName::EnemyMissile},
            {"PlayerMissile", Combat::ProjectileName::PlayerMissile},
            {"FriendlyMissile", Combat::ProjectileName::FriendlyMissile},
            {"BossMissile", Combat::ProjectileName::BossMissile},
        };
        bool known = false;
        for (const auto& [name, value] : names)
        {
            if (id == name)
            {
                out.id = value;
                known = true;
            }
        }
        // A missing or unreadable id has already failed by now and is not reported a second time
        // as an unknown kind.
        if (!reader.Failed() && !known)
        {
            reader.Fail(at + ".id", "unknown missile kind \"" + id + "\"");
        }
        reader.Get(node, at, "tag", out.tag);
        reader.Get(node, at, "speed", out.speed);
        reader.Get(node, at, "lifeTime", out.lifeTime);
        reader.Get(node, at, "seekMinRange", out.seekMinRange);
        reader.Get(node, at, "count", out.count);
        reader.GetColor(node, at, "body", out.body);
        reader.GetColor(node, at, "trail", out.trail);
        reader.Get(node, at, "trailTime", out.trailTime);
        reader.Get(node, at, "trailWidth", out.trailWidth);
        // A count of 1 is the smallest accepted; 0 fails.
        if (!reader.Failed() && (out.speed <= 0.0f || out.lifeTime <= 0.0f || out.count < 1))
        {
            reader.Fail(at, "speed, lifeTime and count must be positive");
        }
    }

    void Look(const Json& node, const std::string& at, CombatContent::JetLook& out)
    {
        reader.Get(node, at, "length", out.length);
        reader.Get(node, at, "radius", out.radius);
        reader.Get(node, at, "wingSpan", out.wingSpan);
        reader.Get(node, at, "wingSweep", out.wingSweep);
        reader.Get(node, at, "engineCount", out.engineCount);
        reader.GetColor(node, at, "body", out.body);
        reader.GetColor(node, at, "wing", out.wing);
        reader.GetColor(node, at, "accent", out.accent);
    }

    // Serves both the entries of the enemies list and the single friendly section, which is why
    // offsetX is optional. The look sits in a nested object, so for the third enemy its path is
    // enemies[2].jet.
    void Jet(const Json& node, const std::string& at, CombatContent::Jet& out)
    {
        reader.Get(node, at, "name", out.name);
        reader.Get(node, at, "fireRate", out.fireRate);
        reader.Get(node, at, "healthMultiplier", out.healthMultiplier);
        reader.Get(node, at, "damageMultiplier", out.damageMultiplier);
        reader.Get(node, at, "switchPositionTime", out.switchPositionTime);
        Range(node, at, "minMaxDistanceFromPlayer", out.minMaxDistanceFromPlayer);
        reader.Get(node, at, "offsetSpeedCompensationMultiplier", out.offsetSpeedCompensationMultiplier);
        reader.Get(node, at, "scale", out.scale);
        reader.Optional(node, at, "offsetX", out.offsetX);
        if (const Json* look = reader.Member(node, at, "jet"))
        {
            Look(*look, at + ".jet", out.look);
        }
        if (!reader.Failed() && (out.fireRate <= 0.0f || out.healthMultiplier <= 0.0f || out.scale <= 0.0f))
        {
            reader.Fail(at, "fireRate, healthMultiplier and scale must be positive");
        }
    }

    void Boss(const Json& node, const std::string& at, CombatContent::Boss& out)
    {
        reader.Get(node, at, "name", out.name);
        reader.Get(node, at, "fireRate", out.fireRate);
        reader.Get(node, at, "burstRate", out.burstRate);
        reader.Get(node, at, "burstAmountMultiplier", out.burstAmountMultiplier);
        reader.Get(node, at, "damageMultiplier", out.damageMultiplier);
        reader.Get(node, at, "partHealthMultiplier", out.partHealthMultiplier);
        Range(node, at, "minMaxDistanceFromPlayer", out.minMaxDistanceFromPlayer);
        reader.Get(node, at, "switchPositionTime", out.switchPositionTime);
        reader.GetColor(node, at, "hull", out.hull);
        reader.GetColor(node, at, "trim", out.trim);
        const Json* parts = nullptr;
        if (reader.GetArray(node, at, "parts", parts))
        {
            out.parts.clear();
            for (std::size_t i = 0; i < parts->size(); ++i)
            {
                // GetVector looks its value up by key, but a part is a bare array element. It is
                // wrapped in a one-key object first: [1, 0, 2] becomes {"at": [1, 0, 2]} and ends
                // as the position (1, 0, 2).
                const Json holder = {{"at", (*parts)[i]}};
                float v[3] = {0.0f, 0.0f, 0.0f};
                reader.GetVector(holder, at + ".parts[" + std::to_string(i) + "]", "at", v);
                // Added even if the read failed, which has no effect because Load then discards
                // the whole result.
                out.parts.emplace_back(v[0], v[1], v[2]);
            }
        }
        // A boss with an empty parts list is refused, as is one with a zero or negative rate.
        if (!reader.Failed() && (out.parts.empty() || out.fireRate <= 0.0f || out.burstRate <= 0.0f))
        {
            reader.Fail(at, "a boss needs parts, and a positive fireRate and burstRate");
        }
    }

    // Shared by the four kinds of wave. Pool is optional, so waves without one keep its initial
    // value of 0.
    void Wave(const Json& node, const std::string& at, CombatContent::Wave& out)
    {
        reader.Get(node, at, "groupSize", out.groupSize);
        Range(node, at, "spawnDistanceFromPlayer", out.spawnDistanceFromPlayer);
        reader.Optional(node, at, "pool", out.pool);
    }
};

} // namespace

CombatContent& CombatContent::Instance()
{
    // Created on the first call with the values from the header; no file is read until Load or
    // EnsureLoaded is called.
    static CombatContent content;
    return content;
}

std::filesystem::path CombatContent::DefaultFile()
{
    return Engine::Paths::ContentFolder() / "combat" / "combat.json";
}

bool CombatContent::EnsureLoaded()
{
    // After a failed load the flag is still false, so the next call tries the file again.
    return m_Loaded || Load(DefaultFile());
}

bool CombatContent::Load(const std::filesystem::path& file)
{
    ContentReader reader(file.string());
    Json root;
    if (!reader.ReadFile(root))
    {
        return false;
    }
    // Starting from a new object keeps the lists empty, so the emplace_back calls below cannot
    // append to entries of an earlier load.
    CombatContent loaded;
    Reader read{reader};
    if (const Json* ship = reader.Member(root, "", "defaultShip"))
    {
        reader.Get(*ship, "defaultShip", "energy", loaded.defaultShip.energy);
        reader.Get(*ship, "defaultShip", "health", loaded.defaultShip.health);
        reader.Get(*ship, "defaultShip", "shield", loaded.defaultShip.shield);
        reader.Get(*ship, "defaultShip", "damage", loaded.defaultShip.damage);
        const CombatContent::Ship& s = loaded.defaultShip;
        // An energy of 0 is accepted, while 0 for health, shield or damage fails.
        if (!reader.Failed() && (s.energy < 0.0f || s.health <= 0.0f || s.shield <= 0.0f || s.damage <= 0.0f))
        {
            reader.Fail("defaultShip", "health, shield and damage must be positive, energy not negative");
        }
    }
    // Used for both spawn points. It is copied out only when GetVector succeeds, so the friendly
    // position cannot end up as the boss position.
    float at[3] = {0.0f, 0.0f, 0.0f};
    if (reader.GetVector(root, "", "friendlySpawn", at))
    {
        loaded.friendlySpawn = {at[0], at[1], at[2]};
    }
    if (reader.GetVector(root, "", "bossSpawn", at))
    {
        loaded.bossSpawn = {at[0], at[1], at[2]};
    }
    read.Targeting(root, loaded.targeting);
    const Json* list = nullptr;
    if (reader.GetArray(root, "", "projectiles", list))
    {
        for (std::size_t i = 0; i < list->size(); ++i)
        {
            // The element is added first and filled in place. The reference lasts just for this
            // call, so it does not matter that the vector may move its elements when it grows.
            read.Missile((*list)[i], "projectiles[" + std::to_string(i) + "]",
                         loaded.missiles.emplace_back());
        }
    }
    if (reader.GetArray(root, "", "enemies", list))
    {
        for (std::size_t i = 0; i < list->size(); ++i)
        {
            read.Jet((*list)[i], "enemies[" + std::to_string(i) + "]", loaded.enemies.emplace_back());
        }
    }
    if (const Json* friendly = reader.Member(root, "", "friendly"))
    {
        read.Jet(*friendly, "friendly", loaded.friendly);
    }
    if (reader.GetArray(root, "", "bosses", list))
    {
        for (std::size_t i = 0; i < list->size(); ++i)
        {
            read.Boss((*list)[i], "bosses[" + std::to_string(i) + "]", loaded.bosses.emplace_back());
        }
    }
    if (const Json* spawning = reader.Member(root, "", "spawning"))
    {
        reader.Get(*spawning, "spawning", "enemyPoolPerType", loaded.spawning.enemyPoolPerType);
        // Ties each key to the wave it fills, so the loop below can treat all four alike. The key
        // also forms the error path, such as spawning.coop.
        const std::pair<const char*, Wave*> waves[] = {{"combat", &loaded.spawning.combat},
                                                       {"survival", &loaded.spawning.survival},
                                                       {"coop", &loaded.spawning.coop},
                                                       {"minions", &loaded.spawning.minions}};
        for (const auto& [key, wave] : waves)
        {
            if (const Json* node = reader.Member(*spawning, "spawning", key))
            {
                read.Wave(*node, std::string("spawning.") + key, *wave);
            }
        }
    }
    if (const Json* strike = reader.Member(root, "", "airstrike"))
    {
        reader.Get(*strike, "airstrike", "lifeTime", loaded.airstrike.lifeTime);
        reader.Get(*strike, "airstrike", "fireFrequency", loaded.airstrike.fireFrequency);
        read.Range(*strike, "airstrike", "xAxisFireRange", loaded.airstrike.xAxisFireRange);
        read.Range(*strike, "airstrike", "zAxisFireRange", loaded.airstrike.zAxisFireRange);
    }
    // An empty list reads without error, yet combat needs at least one projectile, enemy and boss,
    // so that is checked separately.
    if (!reader.Failed() && (loaded.enemies.empty() || loaded.bosses.empty() || loaded.missiles.empty()))
    {
        reader.Fail("", "needs projectiles, enemies and bosses");
    }
    if (reader.Failed())
    {
        return false;
    }
    // Set before the move because the assignment replaces the whole object, flag included. The
    // instance keeps its address, but its lists are replaced, so pointers to single missiles,
    // enemies or bosses from before a reload must not be kept.
    loaded.m_Loaded = true;
    *this = std::move(loaded);
    return true;
}

} // namespace Varnel::Content

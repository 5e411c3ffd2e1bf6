/*
 * Turns a mission's combat kit and tuning into live scene parts. BuildCombat sets the collision
 * layers, fetches the kit for the mission's movement, and then adds spawners to the course root,
 * targeting to the jet and a sight to the HUD. The objectives and boosters are shared between
 * runs, so their template pointers are overwritten with this run's kit each time. The mission type
 * decides just the enemy spawner; the missile pool, the targeting and the wiring are the same for
 * each type.
 */
#include "content/scenes/CombatSceneBuild.h"

#include <vector>

#include "content/ItemCatalogue.h"
#include "content/combat/CombatContent.h"
#include "content/combat/CombatLayers.h"
#include "content/combat/CombatTemplates.h"
#include "content/course/CourseBuilder.h"
#include "content/scenes/MissionContent.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/combat/AIManager.h"
#include "game/combat/BossMinionSpawner.h"
#include "game/combat/EnemySpawner.h"
#include "game/combat/ProjectileSpawner.h"
#include "game/combat/SpawnManager.h"
#include "game/combat/SurvivalEnemySpawner.h"
#include "game/economy/BomberBooster.h"
#include "game/economy/SupportShipBooster.h"
#include "game/mission/BossLevelObjective.h"
#include "game/mission/CoopLevelObjective.h"
#include "game/mission/ObjectiveLibrary.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombatController.h"
#include "game/player/ViewportAnchor.h"

namespace Varnel::Content
{

namespace
{

// Collects the Destructible of each template in the given order. A template without one is left
// out, so the result can be shorter than the input and its indices need not match. The pointers
// themselves must not be null.
std::vector<Combat::Destructible*> Jets(const std::vector<const Engine::GameObject*>& templates)
{
    std::vector<Combat::Destructible*> jets;
    for (const Engine::GameObject* each : templates)
    {
        if (Combat::Destructible* jet = each->GetComponent<Combat::Destructible>())
        {
            jets.push_back(jet);
        }
    }
    return jets;
}

// S is the spawner class, and each class used here has to offer these same five fields. The values
// are set inside the configure step, so the spawner has its templates and pool size before it
// starts working.
template <typename S>
S& AddEnemySpawner(Engine::GameObject& holder, const std::vector<const Engine::GameObject*>& templates,
                   int pool, const CombatContent::Wave& wave)
{
    return holder.AddConfigured<S>(
        [&](S& spawner)
        {
            spawner.templates = Jets(templates);
            spawner.poolSize = pool;
            spawner.warmUpPool = true;
            spawner.groupSize = wave.groupSize;
            spawner.spawnDistanceFromPlayer = wave.spawnDistanceFromPlayer;
        });
}

void BuildSpawners(LevelType type, const Course& course, const CombatKit& kit, const CombatContent& tuning)
{
    Engine::GameObject& holder = *course.root;
    // Each kind of missile as often as its pool should hold it.
    holder.AddConfigured<Combat::ProjectileSpawner>(
        [&](Combat::ProjectileSpawner& spawner)
        {
            // One instance per list entry; the number of missiles of a kind comes from how often
            // it is repeated in the list below.
            spawner.poolSize = 1;
            spawner.refreshLists = false; // missiles are never handed out, only fired
            spawner.warmUpPool = true;
            // The two kit lists run in parallel, so missileCounts needs an entry for each missile
            // and none may be negative. With counts 3 and 1 the list becomes A, A, A, B, which at
            // a pool size of 1 gives three of A and one of B.
            for (std::size_t i = 0; i < kit.missiles.size(); ++i)
            {
                Combat::Projectile* missile = kit.missiles[i]->GetComponent<Combat::Projectile>();
                spawner.templates.insert(spawner.templates.end(),
                                         static_cast<std::size_t>(kit.missileCounts[i]), missile);
            }
        });
    const int pool = tuning.spawning.enemyPoolPerType;
    switch (type)
    {
    case LevelType::Combat:
        AddEnemySpawner<Combat::EnemySpawner>(holder, kit.enemies, pool, tuning.spawning.combat);
        break;
    case LevelType::CoOp:
        AddEnemySpawner<Combat::EnemySpawner>(holder, kit.enemies, pool, tuning.spawning.coop);
        break;
    case LevelType::Survival:
        AddEnemySpawner<Combat::SurvivalEnemySpawner>(holder, kit.enemies, pool, tuning.spawning.survival);
        break;
    case LevelType::Boss:
        // Boss missions draw from the kit's minions and take the pool size from the minion tuning,
        // not from the shared size per type used by the other cases.
        AddEnemySpawner<Combat::BossMinionSpawner>(holder, kit.minions, tuning.spawning.minions.pool,
                                                   tuning.spawning.minions);
        break;
    // No enemy spawner here, but the missile pool above has already been added.
    case LevelType::Exploration:
        break;
    }
}

// Sets up the aiming rectangle twice from the same tuning: as two anchored corner objects that the
// controller measures with, and as a frame drawn on the HUD. Both must come from the same numbers,
// or the sight would show a different area from the one that counts.
void BuildTargeting(Engine::GameObject& jet, Engine::GameObject& hud,
                    const CombatContent::Targeting& targeting)
{
    // Sizes are fractions of the view. A width of 0.4 gives a half width of 0.2, so the corners
    // lie at x 0.3 and 0.7.
    const float halfWidth = targeting.rectangleWidth * 0.5f;
    const float halfHeight = targeting.rectangleHeight * 0.5f;
    const auto corner = [&](const char* name, float x, float y)
    {
        Engine::GameObject* node = Engine::GameObject::Create(name);
        node->AddConfigured<ViewportAnchor>(
            [&](ViewportAnchor& anchor) {
                // Both corners use the same depth, so they span a flat rectangle facing the view.
                anchor.viewportPoint = {x, y, 30.0f};
            });
        return &node->GetTransform();
    };
    Engine::Transform* bottomLeft =
        corner("Target Bottom Left", 0.5f - halfWidth, targeting.rectangleCentreY - halfHeight);
    Engine::Transform* topRight =
        corner("Target Top Right", 0.5f + halfWidth, targeting.rectangleCentreY + halfHeight);
    // Turns view fractions into canvas units on a 720 by 1280 layout. A width of 0.4 becomes 288
    // units, and a centre at 0.6 lies 0.1 above the middle, which is 128 units up.
    Engine::Image* frame =
        Ui::Box(hud, "Target Frame", {0.5f, 0.5f},
                {targeting.rectangleWidth * 720.0f, targeting.rectangleHeight * 1280.0f},
                {0.0f, (targeting.rectangleCentreY - 0.5f) * 1280.0f}, targeting.notInFocusColor);
    frame->sprite = "frame";
    // The frame covers a large part of the screen, so it must not catch the touches meant for the
    // controls beneath it.
    frame->raycastTarget = false;
    auto& controller = jet.AddConfigured<PlayerCombatController>(
        [&](PlayerCombatController& c)
        {
            c.topRight = topRight;
            c.bottomLeft = bottomLeft;
            c.minMaxShootingRange = {targeting.minMaxShootingRange.x, targeting.minMaxShootingRange.y};
            c.targetCheckFrequency = targeting.targetCheckFrequency;
            c.targetBorders = frame;
            c.targetInFocusColor = targeting.inFocusColor;
            c.targetNotInFocusColor = targeting.notInFocusColor;
            c.projectileId = Combat::ProjectileName::PlayerMissile;
        });
    // A jet without a Player still gets the controller, but nobody is told about it.
    if (Player* player = jet.GetComponent<Player>())
    {
        player->SetCombatController(&controller);
    }
}

// The objectives that bring jets into the sky are shared assets: point them at this
// run's templates before the mission starts them.
void WireObjectives(const MissionContent& content, const CombatKit& kit)
{
    if (!content.objectives)
    {
        return;
    }
    for (const auto& objective : content.objectives->Objectives())
    {
        // Objectives of other kinds match neither cast and are left as they are.
        if (auto* coop = dynamic_cast<ObjectiveSystem::CoopLevelObjective*>(objective.get()))
        {
            // Assigned, not appended, so a template from an earlier run does not stay in the list.
            coop->friendlyTemplates = {kit.friendly};
            coop->spawnPosition = CombatContent::Instance().friendlySpawn;
        }
        else if (auto* boss = dynamic_cast<ObjectiveSystem::BossLevelObjective*>(objective.get()))
        {
            boss->library = kit.bosses;
            boss->spawnPosition = CombatContent::Instance().bossSpawn;
        }
    }
}

// The boosters that call help into the sky are shared assets too: this run's templates.
void WireBoosters(const CombatKit& kit)
{
    // The boosters live in the item catalogue, which is used beyond one mission, so they would
    // otherwise keep pointing at the previous run's kit.
    for (const auto& booster : ItemCatalogue::Instance().boosters)
    {
        if (auto* bomber = dynamic_cast<BomberBooster*>(booster.get()))
        {
            bomber->airstrike = kit.airstrike;
        }
        else if (auto* support = dynamic_cast<SupportShipBooster*>(booster.get()))
        {
            support->supportShip = kit.supportJet;
        }
    }
}

} // namespace

void BuildCombat(LevelType type, const Course& course, Engine::GameObject& jet, Engine::GameObject& hud,
                 const MissionContent& content)
{
    // The layers are set before the checks below, so the jet has its layer even when the mission
    // ends up without any combat.
    CombatLayers::Apply();
    jet.SetLayer(CombatLayers::Player);
    const CombatKit* kit = CombatTemplates::Get(content.movement);
    // Without a kit there is nothing to copy, and without a course root nothing to hang the
    // spawners on. The objectives and boosters then keep whatever templates they had.
    if (!kit || !course.root)
    {
        return;
    }
    Engine::GameObject::Create("AI Manager")->AddComponent<Combat::AIManager>();
    BuildSpawners(type, course, *kit, CombatContent::Instance());
    BuildTargeting(jet, hud, CombatContent::Instance().targeting);
    WireObjectives(content, *kit);
    WireBoosters(*kit);
}

} // namespace Varnel::Content

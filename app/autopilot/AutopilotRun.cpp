/*
 * Plays one mission as a state machine that moves through at most one phase step per Tick: wait
 * for the game, load a level or adopt the current one, dismiss the briefing, fly, finish. In
 * flight, one enemy is chosen per frame, a grid of positions is scored against the hazard boxes
 * ahead, and the cheapest position becomes a finger, key or stick movement. The result is gathered
 * from event callbacks, which record damage and completion as they happen, and from counters read
 * in Finish. Hazards and panels are collected once when the mission opens, so WatchMission has to
 * run before the briefing and flight steps.
 */
#include "app/autopilot/AutopilotRun.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "content/scenes/MissionContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/AIManager.h"
#include "game/combat/Destructible.h"
#include "game/core/GameManager.h"
#include "game/data/PlayerShipDataController.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelScene.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/IObjective.h"
#include "game/mission/ObjectiveLibrary.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombatController.h"
#include "game/player/PlayerHealth.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipLibrary.h"

namespace Varnel
{

namespace
{
constexpr int FingerId = 1;
constexpr float LookAhead = 140.0f;      // world units ahead of the jet
constexpr float Clearance = 2.6f;        // half the jet's width plus a margin
constexpr float PixelsPerUnitX = 100.0f; // pan pixels per world unit sideways at the default gains
constexpr float PixelsPerUnitY = 1000.0f;
// With the gains above, the sideways step reaches its cap at 0.9 world units of error and the
// vertical one at 0.14, so height is corrected at full speed almost at once.
constexpr float MaxStepX = 90.0f; // pixels per frame
constexpr float MaxStepY = 140.0f;
constexpr int FireEveryFrames = 9; // at most about six missiles a second
constexpr float EngageMin = 3.0f;  // the lock window ahead of the jet, world units
constexpr float EngageMax = 35.0f;

// Encloses the collider in an axis-aligned world box by transforming its eight local corners. A
// rotated collider therefore gets a box larger than itself, and a sphere is treated as a cube with
// half-side equal to its radius.
AutopilotRun::Box WorldBox(const Engine::Collider& collider)
{
    const Engine::Transform& t = collider.GetTransform();
    glm::vec3 half =
        collider.shape == Engine::ColliderShape::Box ? collider.size * 0.5f : glm::vec3(collider.radius);
    // A capsule is taken as standing along its local y axis: x and z keep the radius, y gets half
    // the full height.
    if (collider.shape == Engine::ColliderShape::Capsule)
    {
        half.y = collider.height * 0.5f;
    }
    // Starts inside out, so the first corner replaces both bounds.
    AutopilotRun::Box box{glm::vec3(std::numeric_limits<float>::max()),
                          glm::vec3(std::numeric_limits<float>::lowest())};
    for (int i = 0; i < 8; ++i)
    {
        // Bits 0, 1 and 2 of i pick the sign on x, y and z: i = 5 gives +x, -y, +z.
        const glm::vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        const glm::vec3 world = t.TransformPoint(collider.center + corner);
        box.min = glm::min(box.min, world);
        box.max = glm::max(box.max, world);
    }
    return box;
}

// Only these two tags count. A collider under another tag is never steered around, so new kinds of
// obstacle need one of them or an entry here.
bool IsHazard(const Engine::GameObject& object)
{
    return object.CompareTag("Obstacle") || object.CompareTag("Pole");
}

// The objective that makes a level of each type, by its id in the objective content.
const char* MainObjectiveId(LevelType type)
{
    switch (type)
    {
    case LevelType::Combat:
        return "combat-level";
    case LevelType::Survival:
        return "survive-level";
    case LevelType::CoOp:
        return "coop-level";
    case LevelType::Boss:
        return "boss-level";
    case LevelType::Exploration:
        break;
    }
    return "explore-level";
}

// The nearest live, active enemy in or near the lock window ahead of the jet; none without.
const Combat::Destructible* NearestEnemy(const glm::vec3& jet)
{
    const Combat::AIManager* ai = Combat::AIManager::Instance();
    if (!ai)
    {
        return nullptr;
    }
    const Combat::Destructible* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& handle : ai->EnemyAi())
    {
        const Combat::Destructible* enemy = handle.Get();
        if (!enemy || enemy->IsDead() || !enemy->GetGameObject().ActiveInHierarchy())
        {
            continue;
        }
        const glm::vec3 at = enemy->GetTransform().Position();
        const float ahead = at.z - jet.z;
        // Accepts enemies up to 70 units ahead, twice the range CanFire allows, so the jet can
        // already line up with a target before it may shoot. Anything closer than 3 units, or
        // behind, is dropped.
        if (ahead < EngageMin || ahead > EngageMax * 2.0f)
        {
            continue;
        }
        // Sideways offset counts in full, depth only a fifth of its difference from 17.5, the
        // middle of the range. An enemy 5 aside at 17.5 ahead scores 5 and beats one 2 aside at
        // 37.5 ahead, which scores 2 + 20 * 0.2 = 6.
        const float distance = std::fabs(at.x - jet.x) + std::fabs(ahead - EngageMax * 0.5f) * 0.2f;
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = enemy;
        }
    }
    return best;
}
} // namespace

AutopilotRun::AutopilotRun(int sceneIndex, int level, std::optional<LevelType> missionType)
    : m_SceneIndex(sceneIndex), m_Level(level), m_MissionType(missionType)
{
    // ChooseTarget clears this list every frame but keeps its capacity, so it allocates again only
    // when a frame has more than 64 boxes.
    m_Ahead.reserve(64);
}

// The health and shield callbacks capture this, so they have to leave the player's events before
// the object goes away.
AutopilotRun::~AutopilotRun()
{
    Unwatch();
}

const char* AutopilotRun::PhaseName() const
{
    switch (m_Phase)
    {
    case Phase::WaitReady:
        return "ready";
    case Phase::WaitMission:
        return "loading";
    case Phase::Briefing:
        return "briefing";
    case Phase::Fly:
        return "flying";
    case Phase::Done:
        break;
    }
    return "done";
}

// Skips WaitReady and SelectAndLoad, so the scene index, level and mission type given to the
// constructor are not applied; the result's labels come from the scene that is already active.
void AutopilotRun::TakeOverMission()
{
    LevelManager* levels = LevelManager::Instance();
    if (const LevelScene* scene = levels ? levels->ActiveScene() : nullptr)
    {
        m_Result.scene = scene->Name();
        m_Result.level = scene->CurrentLevelIndex();
        if (const Level* active = scene->CurrentLevel())
        {
            m_Result.type = LevelTypeExtension::Name(active->type);
        }
    }
    m_Waited = 0.0;
    m_Phase = Phase::WaitMission;
}

// Runs the handler of the current phase only; a phase set by that handler is acted on in the next
// Tick. The input frame is advanced last, after the handler has fed its events.
void AutopilotRun::Tick(float realDeltaSeconds, bool driveInputFrame)
{
    switch (m_Phase)
    {
    case Phase::WaitReady:
        m_Waited += realDeltaSeconds;
        // A game manager that exists but is not ready is used anyway once the timeout has passed;
        // only a missing one ends the run.
        if (GameManager* root = GameManager::Instance(); root && (root->Ready() || m_Waited > readyTimeout))
        {
            SelectAndLoad();
        }
        else if (!root && m_Waited > readyTimeout)
        {
            Finish(false); // no game scene came up: there is nothing to fly
        }
        break;
    case Phase::WaitMission:
        m_Waited += realDeltaSeconds;
        WaitMission();
        break;
    case Phase::Briefing:
        PressBriefing();
        break;
    case Phase::Fly:
        Fly();
        break;
    case Phase::Done:
        break;
    }
    if (driveInputFrame)
    {
        Engine::Input::Update(realDeltaSeconds);
    }
}

// The order matters: SetScene makes the level current, OverrideMissionType then edits that current
// level, and only after that is the scene path asked for and the type noted, so both reflect the
// override.
void AutopilotRun::SelectAndLoad()
{
    LevelManager* levels = LevelManager::Instance();
    GameManager* root = GameManager::Instance();
    LevelLibrary* library = levels ? levels->levelLibrary : nullptr;
    LevelScene* scene = library ? library->GetScene(m_SceneIndex) : nullptr;
    if (!scene || !root)
    {
        Finish(false);
        return;
    }
    levels->SetScene(scene, m_Level);
    OverrideMissionType();
    const std::string path = levels->SceneToLoad();
    m_Result.scene = scene->Name();
    m_Result.level = scene->CurrentLevelIndex();
    if (const Level* active = scene->CurrentLevel())
    {
        m_Result.type = LevelTypeExtension::Name(active->type);
    }
    if (path.empty())
    {
        Finish(false);
        return;
    }
    root->LoadScene(path);
    // The wait starts again from zero, so time spent waiting for the save does not shorten the
    // time allowed for the load.
    m_Waited = 0.0;
    m_Phase = Phase::WaitMission;
}

void AutopilotRun::OverrideMissionType()
{
    LevelManager* levels = LevelManager::Instance();
    LevelScene* scene = levels ? levels->ActiveScene() : nullptr;
    if (!m_MissionType || !scene || scene->CurrentLevelIndex() < 0 ||
        scene->CurrentLevelIndex() >= static_cast<int>(scene->levels.size()))
    {
        return;
    }
    // Only this run's copy of the catalogue changes: nothing of it is saved.
    Level& level = scene->levels[static_cast<std::size_t>(scene->CurrentLevelIndex())];
    level.type = *m_MissionType;
    const ObjectiveSystem::ObjectiveLibrary* objectives = Content::MissionContent::Get().objectives;
    // If the library has no objective with that id, the type still changes but the level keeps the
    // main objective it had.
    if (ObjectiveSystem::Objective* main =
            objectives ? objectives->Find(MainObjectiveId(level.type)) : nullptr)
    {
        level.mainObjectiveId = MainObjectiveId(level.type);
        level.mainObjective = main;
    }
}

void AutopilotRun::WaitMission()
{
    // While the load is pending, the mission on screen may still be the one before.
    GameManager* root = GameManager::Instance();
    GameplayManager* gameplay = root && root->SceneLoadPending() ? nullptr : GameplayManager::Instance();
    if (!gameplay || !Player::Instance())
    {
        // The load waits its fixed time first; a mission that is still not there much later never will be.
        if (m_Waited > GameManager::SceneLoadDelaySeconds + readyTimeout)
        {
            Finish(false);
        }
        return;
    }
    // Stars and score are copied at the moment of completion, because Finish leaves them alone on
    // a win. The callback only sets a flag; Fly sees it on its next call and ends the run.
    gameplay->OnLevelCompleted.Add(
        [this]
        {
            m_Completed = true;
            if (GameplayManager* g = GameplayManager::Instance())
            {
                m_Result.stars = g->GetStars();
                m_Result.score = g->GetScore();
            }
        });
    WatchMission();
    m_Phase = Phase::Briefing;
}

// Gathers what the later phases need to look at every frame. Handles are kept for objects that may
// disappear, and their users check them before use.
void AutopilotRun::WatchMission()
{
    if (Engine::GameObject* button = Engine::GameObject::Find("Briefing Start"))
    {
        m_Briefing = button;
        m_BriefingButton = button->GetComponent<Engine::RectTransform>();
    }
    // The panel starts hidden, so it is found among every object rather than by Find.
    for (Engine::GameObject* object : Engine::World::Instance().Objects())
    {
        // Templates carry the same names as live objects and are passed over. The loop does not
        // stop at a match, so the last one found is kept.
        if (object->Name() == "End Level Panel" && !object->IsTemplate())
        {
            m_EndPanel = object;
        }
    }
    m_Hazards.clear();
    // Inactive colliders are included because pooled course pieces may be switched on later;
    // ChooseTarget skips those that are off at the time.
    for (Engine::Collider* collider : Engine::GameObject::FindObjectsOfType<Engine::Collider>(true))
    {
        if (IsHazard(collider->GetGameObject()))
        {
            m_Hazards.emplace_back(collider);
        }
    }
    // Drops earlier subscriptions first, since the tokens are about to be overwritten and the old
    // callbacks could no longer be removed.
    Unwatch();
    if (Player* player = Player::Instance(); player && player->Health())
    {
        PlayerHealth* health = player->Health();
        m_HealthToken = health->OnPlayerHealthUpdated.Add(
            [this](float now, float)
            {
                // The stored value starts at -1, so the first report only sets the baseline. Only
                // drops are added up: reports of 100, 80, 90, 70 give 20 + 20 = 40, and the
                // recovery in between does not reduce the total.
                if (m_LastHealth >= 0.0f && now < m_LastHealth)
                {
                    m_Result.damageTaken += m_LastHealth - now;
                }
                m_LastHealth = now;
            });
        // Works like the hull callback and adds to the same total, so damageTaken mixes shield and
        // hull losses.
        m_ShieldToken = health->OnPlayerShieldUpdated.Add(
            [this](float now, float)
            {
                if (m_LastShield >= 0.0f && now < m_LastShield)
                {
                    m_Result.damageTaken += m_LastShield - now;
                }
                m_LastShield = now;
            });
    }
}

// Called before subscribing, from Finish and from the destructor. Setting the tokens back to 0
// returns them to their state before any subscription, so a later call does not present an old
// token again.
void AutopilotRun::Unwatch()
{
    if (Player* player = Player::Instance(); player && player->Health())
    {
        player->Health()->OnPlayerHealthUpdated.Remove(m_HealthToken);
        player->Health()->OnPlayerShieldUpdated.Remove(m_ShieldToken);
    }
    m_HealthToken = 0;
    m_ShieldToken = 0;
}

void AutopilotRun::PressBriefing()
{
    Engine::GameObject* button = m_Briefing.Get();
    // A missing or hidden button means the briefing is over, or was never open when a mission in
    // flight was taken over. The clocks start here, which keeps loading and briefing time out of
    // the flight limit.
    if (!button || !button->ActiveInHierarchy())
    {
        NoteShip();
        m_FlightStart = Engine::Time::GameTime();
        m_StartFrame = Engine::Time::FrameCount();
        m_Phase = Phase::Fly;
        return;
    }
    if (controls != Controls::Touch)
    {
        // The first press shows the focus on the briefing's first control (FLY), the next presses it.
        const Engine::Key key = controls == Controls::Keyboard ? Engine::Key::Return : Engine::Key::GamepadA;
        // Each call sends one half of a key press: down on the first, up on the second, down again
        // on the third. The ticks repeat until the button is hidden.
        m_Pressed ? Engine::Input::KeyUp(key) : Engine::Input::KeyDown(key);
        m_Pressed = !m_Pressed;
        return;
    }
    const glm::vec2 centre = m_BriefingButton ? m_BriefingButton->ScreenRect().Center() : glm::vec2(0.0f);
    // The pointer is moved onto the button before the press, and the release waits for the next
    // tick so that the two land in different frames. A briefing still open afterwards gets another
    // click.
    if (!m_Pressed)
    {
        Engine::Input::MouseMove(centre);
        Engine::Input::MouseDown(centre);
        m_Pressed = true;
        return;
    }
    Engine::Input::MouseUp(centre);
    m_Pressed = false;
}

// Takes the ship's figures once, as the flight begins, so later changes in flight do not reach the
// result. Figures whose source is missing stay at 0.
void AutopilotRun::NoteShip()
{
    m_Result.shipId = Data::PlayerShipDataController::Instance().SelectedShipID().value_or("");
    // A player who never chose flies the catalogue's default ship.
    if (m_Result.shipId.empty())
    {
        if (const ShipLibrary* ships = Content::MissionContent::Get().ships)
        {
            if (const Ship* ship = ships->DefaultShip())
            {
                m_Result.shipId = ship->id;
            }
        }
    }
    if (Player* player = Player::Instance(); player && player->Health())
    {
        m_Result.shipHealth = player->Health()->BaseHealth();
        m_Result.shipShield = player->Health()->BaseShield();
        m_Result.shipEnergy = player->Health()->recoveryAmount;
    }
    if (Player* player = Player::Instance(); player && player->CombatController())
    {
        m_Result.shipDamage = player->CombatController()->firePower;
    }
}

void AutopilotRun::Fly()
{
    GameplayManager* gameplay = GameplayManager::Instance();
    Player* player = Player::Instance();
    if (!gameplay || !player)
    {
        Finish(false);
        return;
    }
    // Checked before the panel and the time limit, so a mission completed in the same frame that
    // either of them applies still counts as won.
    if (m_Completed)
    {
        Finish(true);
        return;
    }
    const Engine::GameObject* endPanel = m_EndPanel.Get();
    if ((endPanel && endPanel->ActiveInHierarchy()) || Engine::Time::GameTime() - m_FlightStart > flightLimit)
    {
        Finish(false);
        return;
    }
    if (gameplay->GamePaused())
    {
        return; // dead: the revive offer runs out and the end-of-level panel opens
    }
    const glm::vec3 jet = player->GetTransform().Position();
    const Combat::Destructible* enemy = NearestEnemy(jet);
    Steer(jet, ChooseTarget(jet, enemy));
    Fire(jet, enemy);
}

// Tries 57 sideways positions at 5 heights, 285 in all, and returns the cheapest. When every
// position is blocked it still returns the least bad one, so the caller needs no failure case.
glm::vec2 AutopilotRun::ChooseTarget(const glm::vec3& jet, const Combat::Destructible* enemy)
{
    m_Ahead.clear();
    for (const auto& handle : m_Hazards)
    {
        const Engine::Collider* collider = handle.Get();
        if (!collider || !collider->IsActiveAndEnabled())
        {
            continue;
        }
        const Box box = WorldBox(*collider);
        // Keeps boxes that overlap the stretch from 3 units behind the jet to 140 ahead. Testing
        // the far face against the rear limit keeps a long obstacle in the list while the jet is
        // still alongside it.
        if (box.max.z >= jet.z - 3.0f && box.min.z <= jet.z + LookAhead)
        {
            m_Ahead.push_back(box);
        }
    }
    // With an enemy ahead the bot lines up behind it, so that it comes into the lock
    // rectangle; the obstacles still weigh far more.
    const glm::vec2 aim = enemy ? glm::vec2(enemy->GetTransform().Position()) : glm::vec2(jet);
    const float pull = enemy ? 0.08f : 0.0f;
    glm::vec2 best(jet.x, jet.y);
    float bestCost = std::numeric_limits<float>::max();
    for (float x = -28.0f; x <= 28.0f; x += 1.0f)
    {
        for (float y = 3.0f; y <= 9.0f; y += 1.5f)
        {
            // Sideways, the pull of 0.08 beats the 0.02 charged for moving: with an enemy 10 to
            // the right, staying costs 0.8 and going there 0.2. In height the pull is 0.04 against
            // 0.05, so the jet tends to hold its own height rather than follow the enemy's.
            float cost = 0.02f * std::fabs(x - jet.x) + 0.05f * std::fabs(y - jet.y) +
                         pull * std::fabs(x - aim.x) + pull * 0.5f * std::fabs(y - aim.y);
            for (const Box& box : m_Ahead)
            {
                // The box is grown by 2.6 units on each side and by 1.56 above and below, so the
                // jet can be treated as a single point.
                const bool inside = x > box.min.x - Clearance && x < box.max.x + Clearance &&
                                    y > box.min.y - Clearance * 0.6f && y < box.max.y + Clearance * 0.6f;
                if (inside)
                {
                    // Nearer obstacles matter more: they leave less time to move.
                    cost += 100.0f + 1000.0f / (1.0f + std::max(0.0f, box.min.z - jet.z));
                }
            }
            // On equal cost the first position tried stays, which is the one with the smaller x,
            // then the smaller y.
            if (cost < bestCost)
            {
                bestCost = cost;
                best = glm::vec2(x, y);
            }
        }
    }
    return best;
}

// Turns the distance to the target into a capped step for this frame. In touch mode the step moves
// a finger that stays down between calls, so m_Finger must always hold the last position sent.
void AutopilotRun::Steer(const glm::vec3& jet, glm::vec2 target)
{
    if (controls != Controls::Touch)
    {
        SteerWithoutTouch({std::clamp((target.x - jet.x) * PixelsPerUnitX, -MaxStepX, MaxStepX),
                           std::clamp((target.y - jet.y) * PixelsPerUnitY, -MaxStepY, MaxStepY)});
        return;
    }
    const glm::vec2 home(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f);
    // This tick only puts the finger down in the middle of the screen; movement starts on the next
    // one.
    if (!m_Touching)
    {
        m_Finger = home;
        Engine::Input::TouchDown(FingerId, m_Finger);
        m_Touching = true;
        return;
    }
    // Screen y grows downwards; the pan reports y up.
    const float dx = std::clamp((target.x - jet.x) * PixelsPerUnitX, -MaxStepX, MaxStepX);
    const float dy = std::clamp((target.y - jet.y) * PixelsPerUnitY, -MaxStepY, MaxStepY);
    // A target 0.5 to the right and 0.1 up gives a step of 50 and 100, so the finger goes 50 right
    // and its screen y falls by 100.
    const glm::vec2 next = m_Finger + glm::vec2(dx, -dy);
    const bool offScreen = next.x < 40.0f || next.x > Engine::Screen::Width() - 40.0f || next.y < 40.0f ||
                           next.y > Engine::Screen::Height() - 40.0f;
    // Within 40 pixels of an edge the finger is lifted where it was and put down in the middle on
    // the next tick, so each recentring costs two ticks without a pan.
    if (offScreen)
    {
        Engine::Input::TouchUp(FingerId, m_Finger);
        m_Touching = false;
        return;
    }
    m_Finger = next;
    Engine::Input::TouchMove(FingerId, m_Finger);
}

void AutopilotRun::SteerWithoutTouch(glm::vec2 step)
{
    // Full deflection pans this many screen units a frame.
    constexpr float FullPerFrame = 900.0f / 60.0f;
    if (controls == Controls::Gamepad)
    {
        // FullPerFrame is 15, so a step of 7.5 gives half deflection and anything from 15 up gives
        // full.
        Engine::Input::SetLeftStick(glm::clamp(step / FullPerFrame, glm::vec2(-1.0f), glm::vec2(1.0f)));
        return;
    }
    // Keys are on or off: held while the way to go is more than a few units.
    constexpr float DeadBand = 3.0f;
    HoldKey(0, step.x > DeadBand);
    HoldKey(1, step.x < -DeadBand);
    HoldKey(2, step.y > DeadBand);
    HoldKey(3, step.y < -DeadBand);
}

// Sends an event only when the state changes, so it can be called every frame without repeating
// key presses. The slot must be 0 to 3, in the order of Actions, which m_KeysHeld shares.
void AutopilotRun::HoldKey(int slot, bool held)
{
    using Action = Engine::KeyBindings::Action;
    constexpr Action Actions[4] = {Action::SteerRight, Action::SteerLeft, Action::SteerUp, Action::SteerDown};
    bool& current = m_KeysHeld[slot];
    if (current == held)
    {
        return;
    }
    current = held;
    const Engine::Key key = Engine::KeyBindings::Get(Actions[slot]);
    held ? Engine::Input::KeyDown(key) : Engine::Input::KeyUp(key);
}

// Touch mode also fires with a key, Return, which leaves the steering finger undisturbed.
Engine::Key AutopilotRun::FireKey() const
{
    switch (controls)
    {
    case Controls::Keyboard:
        return Engine::KeyBindings::Get(Engine::KeyBindings::Action::Fire);
    case Controls::Gamepad:
        return Engine::Key::GamepadA;
    case Controls::Touch:
        break;
    }
    return Engine::Key::Return;
}

void AutopilotRun::Fire(const glm::vec3& jet, const Combat::Destructible* enemy)
{
    // The fire key, pressed and released on alternate frames: a tap anywhere does the same.
    if (m_FireHeld)
    {
        Engine::Input::KeyUp(FireKey());
        m_FireHeld = false;
        return;
    }
    if (m_FireCooldown > 0)
    {
        --m_FireCooldown;
        return;
    }
    if (!CanFire(jet, enemy))
    {
        return;
    }
    Engine::Input::KeyDown(FireKey());
    m_FireHeld = true;
    // The countdown starts only after the release: press on frame 0, release on 1, count down on 2
    // to 10, so the next press can come on frame 11 at the earliest.
    m_FireCooldown = FireEveryFrames;
}

// The near limit is not tested here because NearestEnemy has already dropped anything closer than
// 3 units. An enemy 30 ahead and 11 aside is fired at; one 40 ahead is only steered towards.
bool AutopilotRun::CanFire(const glm::vec3& jet, const Combat::Destructible* enemy)
{
    if (!enemy)
    {
        return false;
    }
    const glm::vec3 at = enemy->GetTransform().Position();
    return at.z - jet.z <= EngageMax && std::fabs(at.x - jet.x) < 12.0f;
}

// The one way into the Done phase, for wins, losses and failed loads alike. Input is let go first,
// so that no finger, key or stick stays active in the engine after the run.
void AutopilotRun::Finish(bool won)
{
    if (m_Touching)
    {
        Engine::Input::TouchUp(FingerId, m_Finger);
        m_Touching = false;
    }
    if (m_FireHeld)
    {
        Engine::Input::KeyUp(FireKey());
        m_FireHeld = false;
    }
    for (int slot = 0; slot < 4; ++slot)
    {
        HoldKey(slot, false);
    }
    if (controls == Controls::Gamepad)
    {
        Engine::Input::SetLeftStick(glm::vec2(0.0f));
    }
    m_Result.won = won;
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        // A loss gets no stars and the score as it stands now; a win keeps the values stored by
        // the completion callback.
        if (!won)
        {
            m_Result.stars = 0;
            m_Result.score = gameplay->GetScore();
        }
        m_Result.penalties = gameplay->GetPenalties();
        m_Result.distance = gameplay->TravelledDistance();
        m_Result.kills = gameplay->KilledEnemies();
        m_Result.missilesFired = gameplay->MissileShots();
        m_Result.missileHits = gameplay->MissileHits();
        m_Result.sideObjectives.clear();
        for (ObjectiveSystem::IObjective* side : gameplay->SideObjectives())
        {
            if (side)
            {
                m_Result.sideObjectives.push_back({side->Id(), side->Met(), side->ProgressDisplay()});
            }
        }
        LevelManager* levels = LevelManager::Instance();
        const LevelScene* scene = levels ? levels->ActiveScene() : nullptr;
        const Level* level = scene ? scene->CurrentLevel() : nullptr;
        // Only on a boss level is the main objective's progress a number of bosses; for other
        // types the count stays 0.
        if (level && level->type == LevelType::Boss)
        {
            if (ObjectiveSystem::IObjective* main = gameplay->MainObjective())
            {
                m_Result.bossesDestroyed = static_cast<int>(main->Progress());
            }
        }
    }
    Unwatch();
    m_Result.gameSeconds = Engine::Time::GameTime() - m_FlightStart;
    m_Result.frames = Engine::Time::FrameCount() - m_StartFrame;
    m_Phase = Phase::Done;
}

// The ordered JSON type keeps keys in the order they are added here, so moving a line changes the
// output's layout.
std::string AutopilotRun::ResultJson() const
{
    nlohmann::ordered_json line;
    line["scene"] = m_Result.scene;
    line["level"] = m_Result.level;
    line["type"] = m_Result.type;
    line["won"] = m_Result.won;
    line["stars"] = m_Result.stars;
    line["score"] = m_Result.score;
    line["penalties"] = m_Result.penalties;
    line["distance"] = m_Result.distance;
    line["game_seconds"] = std::round(m_Result.gameSeconds * 1000.0) / 1000.0;
    line["frames"] = m_Result.frames;
    line["kills"] = m_Result.kills;
    line["missiles_fired"] = m_Result.missilesFired;
    line["missile_hits"] = m_Result.missileHits;
    line["bosses_destroyed"] = m_Result.bossesDestroyed;
    // Widened to double before rounding, because a float such as 0.1 would otherwise print with
    // its extra binary digits.
    line["damage_taken"] = std::round(static_cast<double>(m_Result.damageTaken) * 10.0) / 10.0;
    // Set up as an array first, so a mission without side objectives prints an empty list instead
    // of leaving the key out.
    line["side_objectives"] = nlohmann::ordered_json::array();
    for (const SideObjective& side : m_Result.sideObjectives)
    {
        line["side_objectives"].push_back({{"id", side.id}, {"met", side.met}, {"progress", side.progress}});
    }
    const auto stat = [](float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0; };
    line["ship"] = {{"id", m_Result.shipId},
                    {"health", stat(m_Result.shipHealth)},
                    {"shield", stat(m_Result.shipShield)},
                    {"damage", stat(m_Result.shipDamage)},
                    {"energy", stat(m_Result.shipEnergy)}};
    // Without an indent argument dump writes no line breaks. It throws if a string is not valid
    // UTF-8.
    return line.dump();
}

} // namespace Varnel

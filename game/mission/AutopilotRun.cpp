/*
 * Plays one level by itself and records the outcome. Tick drives a state machine that makes at
 * most one phase change per call: wait for the game, load the mission, press the briefing button,
 * fly, done. Selection and loading go straight to the managers, while the briefing and the flight
 * use simulated mouse and touch input. Every ending, won or failed, goes through Finish, which
 * completes m_Result for ResultJson to read.
 */
#include "game/mission/AutopilotRun.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/LevelType.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelScene.h"
#include "game/mission/GameplayManager.h"
#include "game/player/Player.h"

namespace Varnel
{

namespace
{
constexpr int FingerId = 1;
constexpr float LookAhead = 140.0f;      // world units ahead of the jet
constexpr float Clearance = 2.6f;        // half the jet's width plus a margin
constexpr float PixelsPerUnitX = 100.0f; // pan pixels per world unit sideways at the default gains
constexpr float PixelsPerUnitY = 1000.0f;
// At the pixel rates above, the cap is reached 0.9 units from the target sideways and 0.14 units
// vertically.
constexpr float MaxStepX = 90.0f; // pixels per frame
constexpr float MaxStepY = 140.0f;

struct Box
{
    glm::vec3 min;
    glm::vec3 max;
};

// Gives the axis-aligned world box around the collider's eight transformed corners. A rotated
// collider therefore gets a larger box than its own shape, and a sphere is treated as a cube.
Box WorldBox(const Engine::Collider& collider)
{
    const Engine::Transform& t = collider.GetTransform();
    glm::vec3 half =
        collider.shape == Engine::ColliderShape::Box ? collider.size * 0.5f : glm::vec3(collider.radius);
    if (collider.shape == Engine::ColliderShape::Capsule)
    {
        half.y = collider.height * 0.5f;
    }
    // Starts inside out, so the first corner sets both ends.
    Box box{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    for (int i = 0; i < 8; ++i)
    {
        // The bits of i choose the signs: 5 is +x, -y, +z.
        const glm::vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        const glm::vec3 world = t.TransformPoint(collider.center + corner);
        box.min = glm::min(box.min, world);
        box.max = glm::max(box.max, world);
    }
    return box;
}

bool IsHazard(const Engine::GameObject& object)
{
    return object.CompareTag("Obstacle") || object.CompareTag("Pole");
}
} // namespace

AutopilotRun::AutopilotRun(int sceneIndex, int level) : m_SceneIndex(sceneIndex), m_Level(level)
{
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

void AutopilotRun::Tick(float realDeltaSeconds, bool driveInputFrame)
{
    switch (m_Phase)
    {
    case Phase::WaitReady:
        m_Waited += realDeltaSeconds;
        // After the timeout the run goes on even if the game manager is still not ready.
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
        // Comes after the phase step, so the input issued in this tick is part of this update.
        Engine::Input::Update(realDeltaSeconds);
    }
}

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
    // Asked for after SetScene, because the path depends on the selection.
    const std::string path = levels->SceneToLoad();
    m_Result.scene = scene->Name();
    // Read back from the scene, so the result names the level actually selected.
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
    // Restarted so that loading gets its own full timeout.
    m_Waited = 0.0;
    m_Phase = Phase::WaitMission;
}

void AutopilotRun::WaitMission()
{
    GameplayManager* gameplay = GameplayManager::Instance();
    if (!gameplay || !Player::Instance())
    {
        // The load waits its fixed time first; a mission that is still not there much later never will be.
        if (m_Waited > GameManager::SceneLoadDelaySeconds + readyTimeout)
        {
            Finish(false);
        }
        return;
    }
    gameplay->OnLevelCompleted.Add(
        [this]
        {
            // Only records the win; Fly ends the run on a later tick. Stars and score are taken
            // here, at the moment of completion.
            m_Completed = true;
            if (GameplayManager* g = GameplayManager::Instance())
            {
                m_Result.stars = g->GetStars();
                m_Result.score = g->GetScore();
            }
        });
    m_Phase = Phase::Briefing;
}

// Presses and releases the button on alternate ticks, so one click takes two calls. It repeats
// until the button can't be found, which is the sign that the flight has begun.
void AutopilotRun::PressBriefing()
{
    Engine::GameObject* button = Engine::GameObject::Find("Briefing Start");
    if (!button)
    {
        // The clock and frame count start here, so time spent on the briefing doesn't count
        // against flightLimit.
        m_FlightStart = Engine::Time::GameTime();
        m_StartFrame = Engine::Time::FrameCount();
        m_Phase = Phase::Fly;
        return;
    }
    const Engine::RectTransform* rect = button->GetComponent<Engine::RectTransform>();
    const glm::vec2 centre = rect ? rect->ScreenRect().Center() : glm::vec2(0.0f);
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

void AutopilotRun::Fly()
{
    GameplayManager* gameplay = GameplayManager::Instance();
    Player* player = Player::Instance();
    if (!gameplay || !player)
    {
        Finish(false);
        return;
    }
    // Tested before the end panel and the time limit, so a win already recorded is not reported as
    // a loss.
    if (m_Completed)
    {
        Finish(true);
        return;
    }
    const Engine::GameObject* endPanel = Engine::GameObject::Find("End Level Panel");
    if (endPanel || Engine::Time::GameTime() - m_FlightStart > flightLimit)
    {
        Finish(false);
        return;
    }
    if (gameplay->GamePaused())
    {
        return; // dead: the revive offer runs out and the end-of-level panel opens
    }
    const glm::vec3 jet = player->GetTransform().Position();
    Steer(jet, ChooseTarget(jet));
}

// Scores a grid of 57 by 5 positions across the flyable area and returns the cheapest as x and y.
// Hazards count as if they were all level with the jet, whatever their distance, which only
// changes their weight.
glm::vec2 AutopilotRun::ChooseTarget(const glm::vec3& jet) const
{
    std::vector<Box> ahead;
    for (Engine::Collider* collider : Engine::GameObject::FindObjectsOfType<Engine::Collider>())
    {
        if (!IsHazard(collider->GetGameObject()) || !collider->IsActiveAndEnabled())
        {
            continue;
        }
        const Box box = WorldBox(*collider);
        // Hazards up to 3 units behind still count, so the jet doesn't swerve into one it is just
        // passing.
        if (box.max.z >= jet.z - 3.0f && box.min.z <= jet.z + LookAhead)
        {
            ahead.push_back(box);
        }
    }
    glm::vec2 best(jet.x, jet.y);
    float bestCost = std::numeric_limits<float>::max();
    for (float x = -28.0f; x <= 28.0f; x += 1.0f)
    {
        for (float y = 3.0f; y <= 9.0f; y += 1.5f)
        {
            // Travel costs little, under 2 across the whole grid, against at least 100 for a
            // hazard. It mainly decides between positions that are equally blocked or equally
            // clear.
            float cost = 0.02f * std::fabs(x - jet.x) + 0.05f * std::fabs(y - jet.y);
            for (const Box& box : ahead)
            {
                // The vertical margin is 2.6 * 0.6 = 1.56 units, narrower than the sideways one.
                const bool inside = x > box.min.x - Clearance && x < box.max.x + Clearance &&
                                    y > box.min.y - Clearance * 0.6f && y < box.max.y + Clearance * 0.6f;
                if (inside)
                {
                    // Nearer obstacles matter more: they leave less time to move.
                    cost += 100.0f + 1000.0f / (1.0f + std::max(0.0f, box.min.z - jet.z));
                }
            }
            // On a tie the earlier position stays, which is the one further left or lower.
            if (cost < bestCost)
            {
                bestCost = cost;
                best = glm::vec2(x, y);
            }
        }
    }
    return best;
}

// Steers by dragging one finger, moving it each tick in proportion to the remaining distance. The
// first call only puts the finger down at the screen centre; the drag starts on the next.
void AutopilotRun::Steer(const glm::vec3& jet, glm::vec2 target)
{
    const glm::vec2 home(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f);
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
    // A target 0.5 units to the right moves the finger 50 pixels; one 2 units away is held to 90.
    const glm::vec2 next = m_Finger + glm::vec2(dx, -dy);
    const bool offScreen = next.x < 40.0f || next.x > Engine::Screen::Width() - 40.0f || next.y < 40.0f ||
                           next.y > Engine::Screen::Height() - 40.0f;
    // Near the edge there is no room left to drag, so the finger lifts and the next tick starts
    // again from the centre.
    if (offScreen)
    {
        Engine::Input::TouchUp(FingerId, m_Finger);
        m_Touching = false;
        return;
    }
    m_Finger = next;
    Engine::Input::TouchMove(FingerId, m_Finger);
}

void AutopilotRun::Finish(bool won)
{
    // Lifts the finger so no simulated touch stays down after the run.
    if (m_Touching)
    {
        Engine::Input::TouchUp(FingerId, m_Finger);
        m_Touching = false;
    }
    m_Result.won = won;
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        // A win keeps the stars and score stored by the completion callback; a loss has none
        // stored, so the score is read now.
        if (!won)
        {
            m_Result.stars = 0;
            m_Result.score = gameplay->GetScore();
        }
        m_Result.penalties = gameplay->GetPenalties();
        m_Result.distance = gameplay->TravelledDistance();
    }
    m_Result.gameSeconds = Engine::Time::GameTime() - m_FlightStart;
    m_Result.frames = Engine::Time::FrameCount() - m_StartFrame;
    m_Phase = Phase::Done;
}

std::string AutopilotRun::ResultJson() const
{
    // The ordered type keeps the keys in the order they are added, and dump without an indent
    // gives a single line.
    nlohmann::ordered_json line;
    line["scene"] = m_Result.scene;
    line["level"] = m_Result.level;
    line["type"] = m_Result.type;
    line["won"] = m_Result.won;
    line["stars"] = m_Result.stars;
    line["score"] = m_Result.score;
    line["penalties"] = m_Result.penalties;
    line["distance"] = m_Result.distance;
    // Rounded to milliseconds: 12.34567 becomes 12.346.
    line["game_seconds"] = std::round(m_Result.gameSeconds * 1000.0) / 1000.0;
    line["frames"] = m_Result.frames;
    return line.dump();
}

} // namespace Varnel

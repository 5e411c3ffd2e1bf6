#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/Key.h"
#include "game/core/LevelType.h"

namespace Varnel::Combat
{
class Destructible;
}

namespace Engine
{
class Collider;
class RectTransform;
} // namespace Engine

namespace Varnel
{

// A bot that plays one mission as a player would: it selects the scene and level, starts
// the mission, taps the briefing away and steers with pan gestures around the obstacles
// it sees ahead, acting only through raw touches fed to the engine's input. Call Tick
// once per frame before the frame runs.
class AutopilotRun
{
public:
    // A side objective as the run left it.
    struct SideObjective
    {
        std::string id;
        bool met = false;
        std::string progress; // its progress text
    };

    struct Result
    {
        std::string scene;
        int level = 0;
        std::string type;
        bool won = false;
        int stars = 0;
        int score = 0;
        int penalties = 0;
        int distance = 0;
        double gameSeconds = 0.0;
        std::uint64_t frames = 0;
        int kills = 0;
        int missilesFired = 0;
        int missileHits = 0;
        int bossesDestroyed = 0;
        float damageTaken = 0.0f; // shield and hull points lost
        std::vector<SideObjective> sideObjectives;
        // The ship flown (the selected one) and what its stats gave the jet as the flight began.
        std::string shipId;
        float shipHealth = 0.0f;
        float shipShield = 0.0f;
        float shipDamage = 0.0f; // missile power
        float shipEnergy = 0.0f; // shield recovery
    };

    // With a mission type, that type's scene of the world is flown at the level's
    // difficulty, whatever the catalogue gives the level.
    AutopilotRun(int sceneIndex, int level, std::optional<LevelType> missionType = std::nullopt);
    ~AutopilotRun();
    AutopilotRun(const AutopilotRun&) = delete;
    AutopilotRun& operator=(const AutopilotRun&) = delete;

    // Flies the mission already on screen (from its briefing, or in flight) instead of
    // choosing and loading one; call before the first Tick.
    void TakeOverMission();

    // Feeds this frame's touches; with driveInputFrame it also starts the input frame
    // (headless runs, where no backend does).
    void Tick(float realDeltaSeconds, bool driveInputFrame);
    bool Done() const { return m_Phase == Phase::Done; }
    // "ready", "loading", "briefing", "flying" or "done", for progress lines.
    const char* PhaseName() const;
    const Result& GetResult() const { return m_Result; }
    // One JSON line: scene, level, type, won, stars, score, penalties, distance, game_seconds,
    // frames, kills, missiles_fired, missile_hits, bosses_destroyed, damage_taken,
    // side_objectives (id, met, progress of each) and ship (id, health, shield, damage, energy).
    std::string ResultJson() const;

    // A world-aligned box around a collider.
    struct Box
    {
        glm::vec3 min;
        glm::vec3 max;
    };

    // Real seconds to wait for the save before flying without it (and, past the load's fixed
    // wait, for the mission to open); game seconds of flight before giving up.
    double readyTimeout = 15.0;
    double flightLimit = 900.0;

    // How the bot plays: pan gestures and the mouse (a phone player), the steering and fire
    // keys with Return on the briefing (a keyboard player), or the left stick with A (a
    // gamepad player). Keys and the stick never touch the screen.
    enum class Controls
    {
        Touch,
        Keyboard,
        Gamepad
    };
    Controls controls = Controls::Touch;

private:
    enum class Phase
    {
        WaitReady,
        WaitMission,
        Briefing,
        Fly,
        Done
    };
    void SelectAndLoad();
    void WaitMission();
    void PressBriefing();
    void Fly();
    void Finish(bool won);
    void NoteShip();
    void OverrideMissionType();
    void WatchMission();
    void Unwatch();
    // The nearest enemy ahead is found once per frame by Fly and shared by both.
    glm::vec2 ChooseTarget(const glm::vec3& jet, const Combat::Destructible* enemy);
    void Steer(const glm::vec3& jet, glm::vec2 target);
    // The pan steering wants this frame in screen units, as keys or a stick deflection.
    void SteerWithoutTouch(glm::vec2 step);
    void HoldKey(int slot, bool held);
    Engine::Key FireKey() const;
    void Fire(const glm::vec3& jet, const Combat::Destructible* enemy);
    // An enemy is in the lock window roughly ahead: worth pressing fire.
    static bool CanFire(const glm::vec3& jet, const Combat::Destructible* enemy);

    Phase m_Phase = Phase::WaitReady;
    int m_SceneIndex;
    int m_Level;
    std::optional<LevelType> m_MissionType;
    double m_Waited = 0.0;
    bool m_Loading = false;
    bool m_Pressed = false;
    bool m_Touching = false;
    bool m_Completed = false;
    glm::vec2 m_Finger{0.0f};
    double m_FlightStart = 0.0;
    std::uint64_t m_StartFrame = 0;
    Result m_Result;
    // Found once per mission: the briefing's button, the panel that says the run failed
    // and every hazard of the course (pooled pieces included), so nothing is looked up
    // by name or type while flying.
    const Engine::RectTransform* m_BriefingButton = nullptr;
    Engine::Handle<Engine::GameObject> m_Briefing;
    Engine::Handle<Engine::GameObject> m_EndPanel;
    std::vector<Engine::Handle<Engine::Collider>> m_Hazards;
    std::vector<Box> m_Ahead; // scratch of ChooseTarget
    Engine::EventToken m_HealthToken = 0;
    Engine::EventToken m_ShieldToken = 0;
    float m_LastHealth = -1.0f;
    float m_LastShield = -1.0f;
    int m_FireCooldown = 0; // frames until the fire key may be pressed again
    bool m_FireHeld = false;
    bool m_KeysHeld[4]{}; // right, left, up, down
};

} // namespace Varnel

#pragma once

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Screen.h"
#include "game/core/IDailyReward.h"
#include "game/core/IPerformanceLevel.h"
#include "game/core/ISignInService.h"
#include "platform/services/SavedGameTypes.h"

namespace Varnel
{

class ScriptableManager;


// The per-scene root of the game: drives the scene-lifecycle managers, loads the next
// scene, relays sign-in, announces when the save is ready, pauses the game clock and
// applies the performance level. Each scene has its own; Instance names the current one.
class GameManager : public Engine::Component
{
public:
    GameManager();
    GameManager(const GameManager& other);

    // Authored.
    std::vector<ScriptableManager*> managers; // every lifecycle call follows this order
    IPerformanceLevel* performanceSettings = nullptr;
    IDailyReward* dailyReward = nullptr;

    std::thread::id mainThread;
    Engine::DeviceOrientation current = Engine::DeviceOrientation::Unknown;

    Engine::Event<> OnGameExit;
    Engine::Event<float> OnSceneLoading; // progress 0..1
    Engine::Event<Engine::DeviceOrientation> OnDeviceOrientationChanged;
    Engine::Event<bool> OnSignIn;
    Engine::Event<> OnReady;

    // Null between scenes.
    static GameManager* Instance() { return m_Instance; }
    static bool GamePaused() { return m_GamePaused; }
    // Touches the clock only when the value changes.
    static void SetGamePaused(bool paused);

    ISignInService* GooglePlayServices() const { return m_GooglePlayServices; }
    void SetGooglePlayServices(ISignInService* manager) { m_GooglePlayServices = manager; }

    bool Ready() const;
    bool IsSignedIn() const;
    Platform::LocalUser LocalUser() const;

    // On creation: Instance, SceneAwake of every manager, the main thread.
    void Awake() override;
    // Every component of the scene exists: sign-in relay, SceneStart, daily reward, performance.
    void Start() override;
    // Watches the device orientation.
    void Update() override;
    // Instance cleared, SceneStop of every manager, every subscriber dropped.
    void OnDestroy() override;

    // Waits 4 real seconds, then loads the scene path asynchronously. OnSceneLoading hears
    // the progress of both, every frame: the wait fills the bar to WaitShareOfProgress, the
    // load the rest. An unknown path is refused with a log line; nothing is reported then.
    void LoadScene(const std::string& sceneName);
    // True from a LoadScene call until this scene is replaced, so a loading panel can show
    // during the wait before any progress is reported.
    bool SceneLoadPending() const { return m_SceneLoadPending; }
    void Quit();
    void SignIn(bool silently);
    void SignOut();
    void UpdateAchievement(const std::string& id, float amount, bool incremental);
    void ReportLeaderboardScore();
    // Raised by the save controller each time its ready flag becomes true.
    void DataReady();
    void HandleOnPerformanceSettingsUpdated(int level);
    // What a performance level asks of the screen (the 3D view's rows, the frame rate); also
    // before the window opens, whose software rasteriser is sized by the frame rate.
    static void ApplyPerformanceLevel(int level);

    static constexpr float SceneLoadDelaySeconds = 4.0f;
    static constexpr float WaitShareOfProgress = 0.8f;

private:
    void HandleOnSignIn(bool result);
    Engine::Sequence LoadSceneSequence(std::string sceneName);
    void ReportSceneLoading(float progress);

    ISignInService* m_GooglePlayServices = nullptr;
    bool m_SceneLoadPending = false;
    inline static bool m_GamePaused = false;
    inline static GameManager* m_Instance = nullptr;
};

} // namespace Varnel

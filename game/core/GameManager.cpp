/*
 * Runs a scene's lifecycle and ties together the sign-in service, the save gate, the daily reward
 * and the performance settings. Awake and Start pass their calls on to the managers, and Start
 * also subscribes to the services. A successful sign-in loads the save, and DataReady raises
 * OnReady, on which the reward is offered. LoadScene hands over to a sequence that waits, loads
 * and reports progress; OnDestroy takes the subscriptions back.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/SaveGate.h"
#include "game/core/ScriptableManager.h"

namespace Varnel
{

GameManager::GameManager() : mainThread(std::this_thread::get_id())
{
    // Empty subscribers, because these two events are raised without asking HasSubscribers first,
    // unlike the other three.
    OnDeviceOrientationChanged.Add([](Engine::DeviceOrientation) {});
    OnSignIn.Add([](bool) {});
}

// Copies the authored setup and the sign-in service but no running state: subscribers, the
// orientation and a pending load stay behind, so handlers bound to the other object are not called
// from this one.
GameManager::GameManager(const GameManager& other)
    : Component(other), managers(other.managers), performanceSettings(other.performanceSettings),
      dailyReward(other.dailyReward), mainThread(std::this_thread::get_id()),
      m_GooglePlayServices(other.m_GooglePlayServices)
{
    OnDeviceOrientationChanged.Add([](Engine::DeviceOrientation) {});
    OnSignIn.Add([](bool) {});
}

void GameManager::SetGamePaused(bool paused)
{
    // A repeated call must not overwrite a time scale that was set elsewhere in the meantime. The
    // flag is static, so a pause outlasts a scene change until false is passed.
    if (paused == m_GamePaused)
    {
        return;
    }
    m_GamePaused = paused;
    Engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

bool GameManager::Ready() const
{
    return SaveGate::Ready();
}

bool GameManager::IsSignedIn() const
{
    return m_GooglePlayServices && m_GooglePlayServices->IsSignedIn();
}

Platform::LocalUser GameManager::LocalUser() const
{
    return m_GooglePlayServices ? m_GooglePlayServices->LocalUser() : Platform::LocalUser{};
}

void GameManager::Awake()
{
    // Set before the loop, so that a manager can already reach Instance in its SceneAwake.
    m_Instance = this;
    for (ScriptableManager* manager : managers)
    {
        if (manager)
        {
            manager->SceneAwake();
        }
    }
    // Read again, since the thread that runs Awake need not be the one that ran the constructor.
    mainThread = std::this_thread::get_id();
    Engine::MainThreadDispatcher::Instance().SetMainThread(mainThread);
}

void GameManager::Start()
{
    if (m_GooglePlayServices)
    {
        // Subscribed before SceneStart, so a sign-in that a manager begins there is heard. The
        // owner argument is what OnDestroy later removes the handler by.
        m_GooglePlayServices->SignInEvent().Add([this](bool result) { HandleOnSignIn(result); }, this);
    }
    for (ScriptableManager* manager : managers)
    {
        if (manager)
        {
            manager->SceneStart();
        }
    }
    if (dailyReward)
    {
        // Both ways are needed: the save may become ready later, or may have been ready before
        // this scene started, when its signal has already passed. Receive can therefore be called
        // several times and has to limit the payment itself.
        OnReady.Add([this] { dailyReward->Receive(); }, this);
        if (Ready())
        {
            dailyReward->Receive();
        }
    }
    if (performanceSettings)
    {
        performanceSettings->LevelChanged().Add(
            [this](int level) { HandleOnPerformanceSettingsUpdated(level); }, this);
        // The event tells of changes, so the level already in force is applied once directly.
        HandleOnPerformanceSettingsUpdated(performanceSettings->Level());
    }
}

void GameManager::Update()
{
    const Engine::DeviceOrientation orientation = Engine::Screen::Orientation();
    if (orientation != current)
    {
        // Raised before current is updated, so a subscriber can still read the previous
        // orientation there. As current begins as Unknown, the first known orientation is
        // announced too.
        OnDeviceOrientationChanged.Raise(orientation);
        current = orientation;
    }
}

void GameManager::OnDestroy()
{
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
    if (m_GooglePlayServices)
    {
        // The handler captures this, so it must be gone before the object is, as the service can
        // live on.
        m_GooglePlayServices->SignInEvent().RemoveOwner(this);
    }
    if (performanceSettings)
    {
        performanceSettings->LevelChanged().RemoveOwner(this);
    }
    for (ScriptableManager* manager : managers)
    {
        if (manager)
        {
            manager->SceneStop();
        }
    }
    OnSignIn.Clear();
    OnGameExit.Clear();
    OnDeviceOrientationChanged.Clear();
    OnSceneLoading.Clear();
    OnReady.Clear();
}

void GameManager::LoadScene(const std::string& sceneName)
{
    if (!Engine::SceneManager::IsRegistered(sceneName))
    {
        // Refused at once: a loading panel opened for it would never go away.
        Engine::Log::Error("Scene '{}' couldn't be loaded: no scene has this path", sceneName);
        return;
    }
    m_SceneLoadPending = true;
    StartSequence(LoadSceneSequence(sceneName));
}

void GameManager::ReportSceneLoading(float progress)
{
    if (OnSceneLoading.HasSubscribers())
    {
        OnSceneLoading.Raise(progress);
    }
}

// The name is taken by value because the sequence goes on after LoadScene has returned, when a
// reference to the caller's string could dangle.
Engine::Sequence GameManager::LoadSceneSequence(std::string sceneName)
{
    // The loading panel and its tip stay up this long, paused game or not. The wait is most
    // of what the player waits for, so it fills the first part of the bar.
    const double start = Engine::Time::RealTime();
    // Measured on the real clock from 0 to 4 seconds: after 1 second the bar stands at 0.8 * 1 / 4
    // = 0.2. The loop ends when 4 is reached, so this part stays below 0.8 and the load takes over
    // from there.
    for (double waited = 0.0; waited < SceneLoadDelaySeconds; waited = Engine::Time::RealTime() - start)
    {
        ReportSceneLoading(WaitShareOfProgress * static_cast<float>(waited / SceneLoadDelaySeconds));
        co_await Engine::WaitFrame{};
    }
    const std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(sceneName);
    if (!operation)
    {
        co_return; // logged by the loader
    }
    while (!operation->IsDone())
    {
        // The engine's progress stops at 0.9 until activation: 100 % just before the switch.
        const float loaded = std::clamp(operation->Progress() / 0.9f, 0.0f, 1.0f);
        // At an engine progress of 0.45, loaded is 0.5 and the bar shows 0.8 + 0.2 * 0.5 = 0.9.
        // The clamp above keeps it at 1 when the progress passes 0.9.
        ReportSceneLoading(WaitShareOfProgress + (1.0f - WaitShareOfProgress) * loaded);
        co_await Engine::WaitFrame{};
    }
}

void GameManager::Quit()
{
    if (OnGameExit.HasSubscribers())
    {
        OnGameExit.Raise();
    }
    Engine::Application::Quit();
}

void GameManager::SignIn(bool silently)
{
    if (m_GooglePlayServices)
    {
        m_GooglePlayServices->SignIn(silently);
    }
}

void GameManager::SignOut()
{
    if (m_GooglePlayServices)
    {
        m_GooglePlayServices->SignOut(false);
    }
}

void GameManager::UpdateAchievement(const std::string& id, float amount, bool incremental)
{
    if (m_GooglePlayServices)
    {
        // The fraction is cut toward zero, so 2.9 is reported as 2.
        m_GooglePlayServices->UpdateAchievement(id, static_cast<int>(std::trunc(amount)), incremental);
    }
}

void GameManager::ReportLeaderboardScore()
{
    if (m_GooglePlayServices)
    {
        m_GooglePlayServices->ReportLeaderboardScore();
    }
}

void GameManager::DataReady()
{
    if (OnReady.HasSubscribers())
    {
        OnReady.Raise();
    }
}

void GameManager::HandleOnSignIn(bool result)
{
    // Failures are relayed as well, and subscribers hear a success before the save begins to load.
    OnSignIn.Raise(result);
    if (result)
    {
        SaveGate::Load();
    }
}

void GameManager::HandleOnPerformanceSettingsUpdated(int level)
{
    ApplyPerformanceLevel(level);
}

void GameManager::ApplyPerformanceLevel(int level)
{
    // A phone lowers its screen's resolution; on a desktop the window is the player's, so
    // only the 3D view is drawn at the lower resolution and scaled up.
    switch (level)
    {
    // Low and Medium both aim at 30 frames a second; they differ in the row limit, 854 against
    // 1280, and only Low changes the vsync count.
    case IPerformanceLevel::Low:
        Engine::Screen::SetRenderHeightLimit(854);
        Engine::Screen::SetVSyncCount(0);
        Engine::Screen::SetTargetFrameRate(30);
        break;
    case IPerformanceLevel::Medium:
        Engine::Screen::SetRenderHeightLimit(1280);
        Engine::Screen::SetTargetFrameRate(30);
        break;
    default:
        break; // High and unknown levels keep the device's settings
    }
}

} // namespace Varnel

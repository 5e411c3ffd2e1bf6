// The whole game in a benchmark program, as the mission benchmarks run it: a fresh engine in
// fixed-step mode, a signed-in player whose cloud save lives in memory, the main menu up.
#pragma once

#include <filesystem>
#include <string>

#include "content/ContentLibrary.h"
#include "content/course/LevelCatalogue.h"
#include "content/scenes/MissionContent.h"
#include "content/scenes/SceneRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/data/ISaveHost.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/data/SaveHost.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"
#include "game/core/PreferenceKeys.h"

namespace VarnelBench
{

constexpr double FrameSeconds = 1.0 / 60.0;

// The cloud saved game kept in memory; completions come a tenth of a second later on the
// main thread, as from the real service.
class MemorySavedGames : public Varnel::GooglePlayGamesServices::ISavedGameService
{
public:
    bool IsSignedIn() const override { return true; }
    void ReadSavedGame(const std::string& filename, SavedGameCallback callback) override
    {
        Later(
            [this, filename, callback]
            {
                m_Stored.filename = filename;
                callback(Platform::RequestStatus::Success, m_Stored);
            });
    }
    void WriteSavedGame(const Platform::SavedGameMetadata& game, const Platform::Bytes& data,
                        SavedGameCallback callback) override
    {
        Later(
            [this, game, data, callback]
            {
                m_Content = data;
                m_Stored.totalTimePlayedSeconds = game.totalTimePlayedSeconds + 60.0;
                ++m_Stored.revision;
                callback(Platform::RequestStatus::Success, m_Stored);
            });
    }
    void ReadBinaryData(const Platform::SavedGameMetadata&, BinaryCallback callback) override
    {
        Later([callback, snapshot = m_Content] { callback(Platform::RequestStatus::Success, snapshot); });
    }
    void DeleteSavedGame(const Platform::SavedGameMetadata&) override { m_Content.clear(); }

private:
    template <typename Work> static void Later(Work work)
    {
        Engine::MainThreadDispatcher::Instance().Post(work, 0.1);
    }
    Platform::SavedGameMetadata m_Stored{"", 0.0, "", "bench-device", 0};
    Platform::Bytes m_Content;
};

// A signed-in player whose save lives in memory, telling the running root when it is ready.
class MemorySaveHost : public Varnel::Data::ISaveHost
{
public:
    MemorySaveHost() { Varnel::Data::SaveHost::Override(this); }
    ~MemorySaveHost() override { Varnel::Data::SaveHost::Override(nullptr); }
    MemorySaveHost(const MemorySaveHost&) = delete;
    MemorySaveHost& operator=(const MemorySaveHost&) = delete;

    bool IsSignedIn() const override { return true; }
    void DataReady() override
    {
        if (Varnel::GameManager* root = Varnel::GameManager::Instance())
        {
            root->DataReady();
        }
    }
    Varnel::GooglePlayGamesServices::ISavedGameService* SavedGameService() override { return &m_Service; }
    std::string PlayerId() const override { return "bench"; }
    // No local copies: the benchmark's saves live in memory only.
    std::filesystem::path LocalCopyFolder() const override { return {}; }

private:
    MemorySavedGames m_Service;
};

inline void Frame()
{
    Engine::Runtime::Step(FrameSeconds);
}

// The whole game on the engine in fixed-step mode, from a fresh engine (so the first
// mission load of a run makes the world's templates), with the main menu up and the save
// read; at the given performance level (from the preferences), or the default one. Ends
// with the engine reset and the content unloaded.
class BenchGame
{
public:
    explicit BenchGame(int performanceLevel = -1)
    {
        Engine::Log::SetQuiet(true);
        Engine::Runtime::Reset();
        Engine::Runtime::SetFixedStep(true);
        Engine::Input::Reset();
        std::filesystem::remove_all(m_Folder);
        Engine::Paths::SetConfigFolder(m_Folder / "config");
        Engine::Paths::SetDataFolder(m_Folder / "data");
        Engine::Preferences::Load();
        if (performanceLevel >= 0)
        {
            Engine::Preferences::SetInt(Varnel::PreferenceKeys::Performance, performanceLevel);
        }
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        m_Loaded = Varnel::Content::ContentLibrary::Instance().Load();
        if (!m_Loaded)
        {
            return;
        }
        Varnel::Content::RegisterScenes();
        ShowMainMenu();
        for (int i = 0; i < 120 && !Varnel::Data::PlayerSaveDataController::Instance().Ready(); ++i)
        {
            Frame();
        }
    }
    ~BenchGame()
    {
        Engine::World::Instance().DestroyAll();
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        Varnel::Content::MissionContent::Unload();
        Varnel::Content::LevelCatalogue::Instance().Unload();
        Varnel::Content::ContentLibrary::Instance().Unload();
        Engine::Input::Reset();
        Engine::Runtime::Reset();
        std::filesystem::remove_all(m_Folder);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool Ready() const { return m_Loaded && Varnel::Data::PlayerSaveDataController::Instance().Ready(); }

    static void ShowMainMenu()
    {
        Engine::SceneManager::LoadScene("Scenes/Main Menu");
        Frame(); // its components start
    }

    // The catalogue index of the world's level scene, or -1.
    static int SceneIndexOf(Varnel::LevelSceneType world)
    {
        Varnel::LevelLibrary* library = Varnel::Content::LevelCatalogue::Instance().Library();
        for (int i = 0; library && i < library->Count(); ++i)
        {
            if (library->GetScene(i)->type == world)
            {
                return i;
            }
        }
        return -1;
    }

private:
    std::filesystem::path m_Folder = std::filesystem::temp_directory_path() / "varnel-bench-game";
    MemorySaveHost m_Host;
    bool m_Loaded = false;
};

} // namespace VarnelBench

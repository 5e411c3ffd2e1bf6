/*
 * Drives the whole game from code by resetting the engine's global state, pointing it at a private
 * folder and stepping frames by hand. Content must be loaded before the game is started, since
 * that registers the scenes StartGame opens. The engine, world and content are shared by the
 * process, so only one instance should exist at a time.
 */
#include "app/autopilot/HeadlessGame.h"

#include "content/ContentLibrary.h"
#include "content/course/LevelCatalogue.h"
#include "content/scenes/MissionContent.h"
#include "content/scenes/SceneRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"

namespace Varnel
{

namespace
{
constexpr const char* MainMenu = "Scenes/Main Menu";
constexpr int SaveReadFrames = 120;
} // namespace

HeadlessGame::HeadlessGame(std::filesystem::path folder) : m_Folder(std::move(folder))
{
    Engine::Log::SetQuiet(true);
    Engine::Runtime::Reset();
    Engine::Runtime::SetFixedStep(true);
    // Deletes everything under the folder, so callers must pass one that holds nothing of value.
    // Preferences are loaded only after the config folder is set, otherwise they would come from
    // the previous location.
    std::filesystem::remove_all(m_Folder);
    Engine::Paths::SetConfigFolder(m_Folder / "config");
    Engine::Paths::SetDataFolder(m_Folder / "data");
    Engine::Preferences::Load();
    Data::PlayerSaveDataController::DestroyInstance();
}

HeadlessGame::~HeadlessGame()
{
    // Objects go first, while the content they may refer to is still loaded.
    Engine::World::Instance().DestroyAll();
    Data::PlayerSaveDataController::DestroyInstance();
    Content::MissionContent::Unload();
    Content::LevelCatalogue::Instance().Unload();
    Content::ContentLibrary::Instance().Unload();
    // Input, screen and render settings (the content's sky) go back with the engine.
    Engine::Runtime::Reset();
    std::filesystem::remove_all(m_Folder);
}

bool HeadlessGame::LoadContent()
{
    if (!Content::ContentLibrary::Instance().Load())
    {
        return false;
    }
    Content::RegisterScenes();
    return true;
}

bool HeadlessGame::StartGame()
{
    // Dropping the old controller makes the next Instance call build a new one that reads the save
    // again.
    Data::PlayerSaveDataController::DestroyInstance();
    if (!Engine::SceneManager::LoadScene(MainMenu))
    {
        return false;
    }
    Data::PlayerSaveDataController::Instance();
    for (int i = 0; i < SaveReadFrames && !Ready(); ++i)
    {
        Frame();
    }
    return true;
}

bool HeadlessGame::Ready()
{
    return Data::PlayerSaveDataController::Instance().Ready();
}

void HeadlessGame::ShowMainMenu()
{
    Engine::SceneManager::LoadScene(MainMenu);
    Frame();
}

void HeadlessGame::Frame()
{
    Engine::Runtime::Step(Engine::Runtime::FixedFrameSeconds);
}

int HeadlessGame::SceneIndexOf(LevelSceneType world)
{
    LevelLibrary* library = Content::LevelCatalogue::Instance().Library();
    // A missing library skips the loop and gives -1; with several scenes of the same type the
    // first is returned.
    for (int i = 0; library && i < library->Count(); ++i)
    {
        if (library->GetScene(i)->type == world)
        {
            return i;
        }
    }
    return -1;
}

} // namespace Varnel

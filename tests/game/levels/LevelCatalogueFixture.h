/*
 * Gives level tests a fresh save and a small catalogue without content files. SetUp replaces the
 * save controller and lets its read finish; a test then adds scenes with AddScene and writes
 * progress with Played, which the code under test reads through the stat controller.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../data/FakeSaveServices.h"
#include "game/data/LevelSceneSaveData.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{

// A signed-in player whose save has been read, and a catalogue of scenes built in code.
// Progress is written straight into the record: Played(scene, highest, stars per level).
class LevelCatalogueFixture : public EngineFixture
{
protected:
    // Work queued by an earlier test is cleared and the old controller destroyed before a new one
    // is made, so no progress leaks in. Advance comes last, to let the new controller's read
    // complete.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::MainThreadDispatcher::Instance().Clear();
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        Varnel::Data::PlayerSaveDataController::Instance();
        Advance();
    }
    void TearDown() override
    {
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        Engine::MainThreadDispatcher::Instance().Clear();
        EngineFixture::TearDown();
    }

    // The library holds plain pointers while m_Scenes owns the scenes. Each scene has its own
    // allocation, so the returned reference stays valid when more are added.
    Varnel::LevelScene& AddScene(const std::string& id, int levelCount, int starsToUnlock = 0)
    {
        auto scene = std::make_unique<Varnel::LevelScene>();
        scene->m_Id = id;
        scene->m_Title = id;
        scene->levels.assign(static_cast<std::size_t>(levelCount), Varnel::Level{});
        scene->starsToUnlock = starsToUnlock;
        library.scenes.push_back(scene.get());
        m_Scenes.push_back(std::move(scene));
        return *m_Scenes.back();
    }

    // Appends a record and does not replace one for the same scene, so a test that changes
    // progress must first empty the list with SetPlayedScenes({}). Scores get one entry per star
    // entry, to keep the two lists equally long.
    static void Played(const Varnel::LevelScene& scene, int highestLevelIndex, std::vector<int> stars = {})
    {
        Varnel::Data::LevelSceneSaveData record(scene.m_Id);
        record.highestLevelIndex = highestLevelIndex;
        record.m_stars = stars;
        record.m_score.assign(stars.size(), 100);
        auto scenes = Varnel::Data::PlayerSceneStatDataController::Instance().PlayedScenes();
        scenes.push_back(record);
        Varnel::Data::PlayerSceneStatDataController::Instance().SetPlayedScenes(scenes);
    }

    FakeSaveHost host;
    Varnel::LevelLibrary library;

private:
    std::vector<std::unique_ptr<Varnel::LevelScene>> m_Scenes;
};

} // namespace VarnelTest

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/levels/LevelSceneType.h"

namespace Engine
{
class GameObject;
}

namespace Varnel
{
class LevelLibrary;
class LevelScene;
class LevelSceneLibrary;
class ScenePieceLibrary;
} // namespace Varnel

namespace Varnel::Content
{

class ContentLibrary;

// The shipped campaign catalogue, content/levels.json (written by `varnel-content
// levels`): the scenes in play order, the scene-file table and one course-piece library
// per world, whose templates are built the first time a course of that world is.
class LevelCatalogue
{
public:
    static LevelCatalogue& Instance();
    static std::filesystem::path DefaultFile();

    // Reads the file and adds the assets to `owner`. False with a log line naming the file
    // and the field when the content is bad; nothing is added then. Idempotent.
    bool Load(ContentLibrary& owner, const std::filesystem::path& file);
    // Forgets the assets (their owner frees them).
    void Unload();
    // False again once the owner has dropped its assets.
    bool Loaded() const;

    LevelLibrary* Library() const { return Loaded() ? m_Library : nullptr; }
    LevelSceneLibrary* SceneLibrary() const { return Loaded() ? m_SceneLibrary : nullptr; }
    // None before Load.
    ScenePieceLibrary* PieceLibrary(LevelSceneType world) const;

    // The file's form of a catalogue; Write then Read gives the same records.
    static nlohmann::ordered_json Write(const LevelLibrary& library, const LevelSceneLibrary& sceneLibrary,
                                        std::uint32_t seed);

private:
    LevelLibrary* m_Library = nullptr;
    LevelSceneLibrary* m_SceneLibrary = nullptr;
    std::array<ScenePieceLibrary*, 5> m_Pieces{};
    const ContentLibrary* m_Owner = nullptr;
    std::uint64_t m_OwnerGeneration = 0; // the owner's generation the assets belong to
};

// The persistent "Level Manager" object holding the loaded catalogue (for the main menu
// scene; a second one removes itself). None when no catalogue is loaded.
Engine::GameObject* BuildLevelManager();

} // namespace Varnel::Content

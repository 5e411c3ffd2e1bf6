#pragma once

#include <filesystem>

#include "game/levels/LevelSceneType.h"

namespace Varnel
{

// The whole game on the headless engine in fixed-step mode, as the scenario tests and the
// mission benchmarks run it: from a fresh engine, with the engine's config and data folders
// in a folder of its own (emptied first). The save host is the caller's, in place before
// StartGame. Ends with every object destroyed, the content unloaded, the engine reset and
// the folder removed.
class HeadlessGame
{
public:
    explicit HeadlessGame(std::filesystem::path folder);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The content loaded and every scene registered; false, logged, when the content is bad.
    bool LoadContent();
    // As a fresh start of the game would: the main menu with a new save controller, run
    // until the save has been read (two seconds at most). False when the main menu cannot
    // be loaded; whether the save was read is Ready().
    bool StartGame();
    static bool Ready();

    // The main menu again, its components started.
    static void ShowMainMenu();
    // One frame of 1/60 s.
    static void Frame();
    // The catalogue index of the world's level scene, or -1.
    static int SceneIndexOf(LevelSceneType world);

private:
    std::filesystem::path m_Folder;
};

} // namespace Varnel

/*
 * Runs the game's command line inside the test process and hands back its exit code and captured
 * output. SetUp empties a folder for the test and remembers the engine's three global paths. Run
 * starts from a reset engine, points data and config into that folder, then parses and runs the
 * arguments. TearDown unloads what a run left loaded, restores the paths and deletes the folder.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/varnel/Game.h"
#include "app/varnel/Options.h"
#include "content/ContentLibrary.h"
#include "content/course/LevelCatalogue.h"
#include "content/scenes/MissionContent.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/data/PlayerSaveDataController.h"

namespace VarnelTest
{

// The game's command line run in-process, in a folder of its own: what it prints, its
// exit code and the files it leaves.
class AppFixture : public ::testing::Test
{
protected:
    struct Outcome
    {
        // Stays -1 only until Run stores the parser's or the game's own code.
        int exitCode = -1;
        std::string out;
        std::string err;
    };

    void SetUp() override
    {
        Engine::Runtime::Reset();
        Engine::Log::SetQuiet(true);
        // The process id and the test's name keep test programs running side by side, and the
        // tests within one, out of each other's folders.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-app-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder of the same name may be left from a run that was cut short.
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        m_SavedData = Engine::Paths::DataFolder();
        m_SavedConfig = Engine::Paths::ConfigFolder();
        m_SavedContent = Engine::Paths::ContentFolder();
    }
    void TearDown() override
    {
        // Closed before the folder is deleted, since the log may lie in it.
        Engine::Log::CloseFile();
        // Objects go while the content they may refer to is still loaded; the content is unloaded
        // after them.
        Engine::World::Instance().DestroyAll();
        Varnel::Content::MissionContent::Unload();
        Varnel::Content::LevelCatalogue::Instance().Unload();
        Varnel::Content::ContentLibrary::Instance().Unload();
        Engine::SceneManager::UnregisterAll();
        Engine::Runtime::Reset();
        Engine::Paths::SetDataFolder(m_SavedData);
        Engine::Paths::SetConfigFolder(m_SavedConfig);
        Engine::Paths::SetContentFolder(m_SavedContent);
        std::filesystem::remove_all(m_Folder);
    }

    // `varnel ARGS...` with the data and config folders below this test's folder, on an engine
    // and a progress record as fresh as a new process's (a run before leaves nothing behind,
    // not its skybox, nor its player's record).
    Outcome Run(std::vector<std::string> args) const
    {
        Engine::Runtime::Reset();
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        // Placed right after the program name and ahead of the caller's arguments. args is a copy,
        // so the caller's list stays as it was.
        args.insert(args.begin(),
                    {"varnel", "--data-dir", Data().string(), "--config-dir", Config().string()});
        // Holds pointers into the strings of args, so args must not be changed from here until the
        // options are parsed.
        std::vector<char*> argv;
        for (std::string& arg : args)
        {
            argv.push_back(arg.data());
        }
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        Outcome outcome;
        VarnelApp::Options options;
        // A value means that parsing alone settled the run, as with --version, and is the exit
        // code. Without one the game itself runs and supplies the code.
        const std::optional<int> parsed =
            VarnelApp::ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
        outcome.exitCode = parsed ? *parsed : VarnelApp::RunGame(options);
        outcome.out = ::testing::internal::GetCapturedStdout();
        outcome.err = ::testing::internal::GetCapturedStderr();
        return outcome;
    }

    std::filesystem::path Data() const { return m_Folder / "data"; }
    std::filesystem::path Config() const { return m_Folder / "config"; }
    const std::filesystem::path& Folder() const { return m_Folder; }

    // Creates the parent folders as needed and replaces a file that is already there. Binary mode
    // keeps the bytes as given.
    static void Write(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, so a test that must tell missing from
    // empty has to check that the file exists.
    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path m_Folder;
    std::filesystem::path m_SavedData;
    std::filesystem::path m_SavedConfig;
    std::filesystem::path m_SavedContent;
};

} // namespace VarnelTest

// Several processes (or connections) starting at once on one data folder.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <latch>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/services/LocalServicesStore.h"
#include "platform/services/ServicesSchema.h"
#include "platform/services/ServicesTestFolder.h"

namespace VarnelTest
{
namespace
{

using Platform::LocalServicesStore;
using Platform::RequestStatus;
using Platform::SavedGameMetadata;

// What one starting game does with services.db: opens it (creating and upgrading it when
// needed), signs its player in and commits a save of its own device. True when all of it
// worked.
bool StartAndSave(const std::string& folder, const std::string& device)
{
    LocalServicesStore store;
    if (!store.Open(folder, Platform::SqliteDatabase::Mode::CreateIfMissing))
    {
        return false;
    }
    const auto player = store.FindOrCreatePlayer("ace");
    SavedGameMetadata game;
    SavedGameMetadata committed;
    const Platform::Bytes content(device.begin(), device.end());
    return player &&
           store.OpenSavedGame(player->id, "cstrsv0.dat", device,
                               Platform::ConflictResolutionStrategy::UseLongestPlaytime,
                               game) == RequestStatus::Success &&
           store.Commit(player->id, game, {60.0, std::string("Saved")}, content, committed) ==
               RequestStatus::Success;
}

// How many device versions of the saved game hold a commit.
int CountSaves(const std::string& folder)
{
    sqlite3* db = nullptr;
    const std::string path = folder + "/services.db";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM saved_game_versions WHERE played_seconds > 0", -1,
                           &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
    {
        count = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

std::string Joined(const Engine::LogCapture& log)
{
    std::string text;
    for (const std::string& line : log.Lines())
    {
        text += line + "\n";
    }
    return text;
}

// services.db as the first build of the games services left it.
constexpr const char* kVersionOneSchema = R"sql(
    CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,
        created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')));
    CREATE TABLE state (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE achievements (player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        achievement_id TEXT NOT NULL, steps INTEGER NOT NULL DEFAULT 0, completed INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (player_id, achievement_id));
    CREATE TABLE scores (player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        leaderboard_id TEXT NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (player_id, leaderboard_id));
    CREATE TABLE saved_games (player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        filename TEXT NOT NULL, content BLOB NOT NULL, played_seconds REAL NOT NULL DEFAULT 0,
        description TEXT NOT NULL DEFAULT '', PRIMARY KEY (player_id, filename));
    PRAGMA user_version = 1;
)sql";

class ServicesSchemaTest : public ServicesTestFolder
{
};

// Runs StartAndSave for every device at once, each on a connection of its own; the
// devices that failed, with the log of the round.
std::string StartTogether(const std::string& folder, const std::vector<std::string>& devices)
{
    Engine::LogCapture log;
    std::latch start(static_cast<std::ptrdiff_t>(devices.size()));
    std::vector<char> saved(devices.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < devices.size(); ++i)
    {
        threads.emplace_back(
            [&, i]
            {
                start.arrive_and_wait();
                saved[i] = StartAndSave(folder, devices[i]) ? 1 : 0;
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    std::string failed;
    for (std::size_t i = 0; i < devices.size(); ++i)
    {
        if (!saved[i])
        {
            failed += devices[i] + " ";
        }
    }
    return failed.empty() ? failed : failed + "failed:\n" + Joined(log);
}

const std::vector<std::string> kDevices = {"first", "second", "third", "fourth"};

// None may end up with "table players already exists" and play without saving.
TEST_F(ServicesSchemaTest, ConnectionsStartingTogetherOnANewFolderAllOpenAndSave)
{
    for (int round = 0; round < 12; ++round)
    {
        const std::string folder = DataFolder() + "-" + std::to_string(round);
        EXPECT_EQ(StartTogether(folder, kDevices), "") << "round " << round;
        EXPECT_EQ(CountSaves(folder), static_cast<int>(kDevices.size())) << "round " << round;
    }
}

// The upgrade of a file left by an older build is made once, by whichever comes first.
TEST_F(ServicesSchemaTest, ConnectionsStartingTogetherOnAnOldFileUpgradeItOnce)
{
    for (int round = 0; round < 12; ++round)
    {
        const std::string folder = DataFolder() + "-" + std::to_string(round);
        std::filesystem::create_directories(folder);
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open((folder + "/services.db").c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, kVersionOneSchema, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        EXPECT_EQ(StartTogether(folder, kDevices), "") << "round " << round;
        EXPECT_EQ(CountSaves(folder), static_cast<int>(kDevices.size())) << "round " << round;
    }
}

// Two real processes, released by one byte on a pipe, on a new data folder.
TEST_F(ServicesSchemaTest, TwoProcessesStartingTogetherOnANewFolderBothSave)
{
    for (int round = 0; round < 6; ++round)
    {
        const std::string folder = DataFolder() + "-p" + std::to_string(round);
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (const char* device : {"first", "second"})
        {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0)
            {
                ::close(gate[1]);
                Engine::Log::SetQuiet(false); // a failing child says why on stderr
                char go = 0;
                const bool released = ::read(gate[0], &go, 1) == 1;
                ::_exit(released && StartAndSave(folder, device) ? 0 : 1);
            }
            children.push_back(child);
        }
        ::close(gate[0]);
        const char go[2] = {'g', 'g'};
        ASSERT_EQ(::write(gate[1], go, 2), 2);
        ::close(gate[1]);
        for (pid_t child : children)
        {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "round " << round << ", status " << status;
        }
        EXPECT_EQ(CountSaves(folder), 2) << "round " << round;
    }
}

} // namespace
} // namespace VarnelTest

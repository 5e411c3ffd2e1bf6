/*
 * Checks how the client treats its database file: the permissions it sets, the upgrade of an old
 * schema, and its response to files that are newer, foreign or empty. Most tests put a file in
 * place before calling Make, then look at readiness, the log and what is left on disk. The helpers
 * read and write the file directly through SQLite or the file system, so their answers do not
 * depend on the client under test.
 */
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/services/LocalServicesTest.h"
#include "platform/services/ServicesSchema.h"

namespace VarnelTest
{
namespace
{

using Platform::LocalGamesServices;

// Keeps the nine permission bits and drops the file type, so a regular file with mode 0100600
// gives 0600. The struct is zeroed, so a failed stat returns 0 after reporting the failure.
unsigned Mode(const std::string& path)
{
    struct stat info
    {
    };
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777u;
}

// Runs constant SQL on a file the way an older build would have left it.
void RunSql(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    // Opening creates the file if it is missing, but not its folder, which the caller must have
    // made. A failed ASSERT leaves this function only; the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // Runs all the statements in the string in order and stops at the first error. The message
    // stays null on success, which sqlite3_free accepts.
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    EXPECT_EQ(result, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// Reads the schema number SQLite keeps in the file header, 0 if it was never set. A file that
// cannot be queried gives -1, which matches no version expected here.
int UserVersion(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    const int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return version;
}

class ServicesDatabaseTest : public LocalServicesTest
{
};

TEST_F(ServicesDatabaseTest, TheFolderAndTheFilesAreOwnerOnly)
{
    // With a umask of 0 nothing is masked out, so owner-only modes must be set by the client
    // itself. The umask applies to the whole process and is put back straight after the files are
    // made.
    const mode_t previous = ::umask(0);
    auto services = Make();
    ::umask(previous);
    ASSERT_TRUE(services->Ready());
    ASSERT_TRUE(SignInAs(*services, "ace"));
    Save(*services, "secret progress", 60.0);
    EXPECT_EQ(Mode(DataFolder()), 0700u);
    EXPECT_EQ(Mode(DatabasePath()), 0600u);
    // SQLite keeps these side files only in write-ahead mode and may remove them on close, so they
    // are checked when present. They hold recent player data and need the same mode as the
    // database.
    for (const char* suffix : {"-wal", "-shm"})
    {
        if (std::filesystem::exists(DatabasePath() + suffix))
        {
            EXPECT_EQ(Mode(DatabasePath() + suffix), 0600u) << suffix;
        }
    }
}

TEST_F(ServicesDatabaseTest, ALooserFileIsTightenedWhenOpened)
{
    // Creates the database and closes it at once, leaving an existing file whose mode can be
    // loosened before the next open.
    Make().reset();
    ::chmod(DatabasePath().c_str(), 0644);
    auto services = Make();
    EXPECT_EQ(Mode(DatabasePath()), 0600u);
}

TEST_F(ServicesDatabaseTest, AVersionOneFileIsUpgradedWithItsSaveAndPlayerKept)
{
    std::filesystem::create_directories(DataFolder());
    // The player has id 7, not 1, and last_player holds that id as text, so an upgrade that
    // renumbered players would break the silent sign-in and the links to the score and the save.
    // The cast stores the content as a blob instead of text.
    RunSql(DatabasePath(), R"sql(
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
        INSERT INTO players (id, name) VALUES (7, 'veteran');
        INSERT INTO state VALUES ('last_player', '7');
        INSERT INTO scores VALUES (7, 'lb.great_explorers', 900);
        INSERT INTO saved_games VALUES (7, 'cstrsv0.dat', CAST('old record' AS BLOB), 5400, 'Saved at: then');
        PRAGMA user_version = 1;
    )sql");

    auto services = Make();
    ASSERT_TRUE(services->Ready());
    EXPECT_EQ(UserVersion(DatabasePath()), Platform::ServicesSchema::CurrentVersion);
    // Works only if both the player row and the last_player entry came through the upgrade.
    ASSERT_TRUE(SignInSilently(*services));
    EXPECT_EQ(services->GetLocalUser().userName, "veteran");
    EXPECT_EQ(services->BestScore("lb.great_explorers"), 900);
    const auto opened = Open(*services);
    EXPECT_EQ(opened.game.totalTimePlayedSeconds, 5400.0);
    EXPECT_EQ(opened.game.description, "Saved at: then");
    EXPECT_EQ(ToText(Read(*services, opened.game).content), "old record");
}

TEST_F(ServicesDatabaseTest, AFileFromANewerBuildIsLeftAlone)
{
    std::filesystem::create_directories(DataFolder());
    RunSql(DatabasePath(), "CREATE TABLE future (x); PRAGMA user_version = 99;");
    // The refusal is logged during construction, so capturing has to begin before Make.
    Engine::LogCapture log;
    auto services = Make();
    EXPECT_FALSE(services->Ready());
    EXPECT_TRUE(log.Contains("schema version 99, newer than this build's"));
    // The stored version is still 99, so the refused file was not stamped with this build's
    // number.
    EXPECT_EQ(UserVersion(DatabasePath()), 99);
    EXPECT_FALSE(SignInAs(*services, "ace"));
}

TEST_F(ServicesDatabaseTest, AFileThatIsNotADatabaseIsReportedNotReplaced)
{
    std::filesystem::create_directories(DataFolder());
    {
        // The block closes the stream, so the text is on disk before the client opens the file.
        std::ofstream junk(DatabasePath());
        junk << "this is not a database, and it is the player's file";
    }
    auto services = Make();
    EXPECT_FALSE(services->Ready());
    std::ifstream kept(DatabasePath());
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    // Compares the whole content, so overwriting, truncating or appending would all be noticed.
    EXPECT_EQ(text, "this is not a database, and it is the player's file");
}

// A 0-byte services.db was never left by the store (a new file appears whole): it was
// emptied from outside. It is kept aside, said so, and a new file is started; a tool that
// only reads refuses it.
TEST_F(ServicesDatabaseTest, AnEmptyFileIsKeptAsideAndReportedNotTakenAsNoPlayers)
{
    std::filesystem::create_directories(DataFolder());
    std::ofstream(DatabasePath()).close();
    // A leftover log beside the empty file belongs to the old database, so it has to be moved
    // aside with it and not be left next to the new one.
    std::ofstream(DatabasePath() + "-wal") << "what the log still held";

    std::string error;
    // This must run before Make, which replaces the empty file. The read fails and the size is
    // still 0 afterwards.
    EXPECT_FALSE(LocalGamesServices::ReadLatestContent(DataFolder(), "ace", "cstrsv0.dat", error));
    EXPECT_EQ(std::filesystem::file_size(DatabasePath()), 0u) << "a reader leaves it alone";

    Engine::LogCapture log;
    auto services = Make();
    ASSERT_TRUE(services->Ready());
    EXPECT_NE(services->StartupProblem().find("was empty (0 bytes)"), std::string::npos);
    EXPECT_TRUE(log.Contains("was empty (0 bytes)"));
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
    {
        const std::string name = entry.path().filename().string();
        if (name.find(".empty-") != std::string::npos)
        {
            kept.push_back(name);
        }
    }
    // Directory order is unspecified. Sorting puts the database before its log, since the names
    // share a beginning and the log's name is longer by "-wal".
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 2u);
    // Finding the text at position 0 makes this a test of the name's beginning; the part after it
    // varies and is not checked.
    EXPECT_EQ(kept[0].rfind("services.db.empty-", 0), 0u);
    EXPECT_EQ(kept[1].substr(kept[1].size() - 4), "-wal");
    EXPECT_GT(std::filesystem::file_size(DatabasePath()), 0u);
    EXPECT_TRUE(SignInAs(*services, "ace"));

    // Opened while the first client is still alive. The problem belongs to the start that found
    // the empty file, so it is not reported again.
    auto again = Make();
    EXPECT_TRUE(again->StartupProblem().empty()) << "the new file is whole";
}

TEST_F(ServicesDatabaseTest, ANewFileIsNeverLeftEmptyOrHalfMade)
{
    auto services = Make();
    ASSERT_TRUE(services->Ready());
    EXPECT_GT(std::filesystem::file_size(DatabasePath()), 0u);
    EXPECT_EQ(UserVersion(DatabasePath()), Platform::ServicesSchema::CurrentVersion);
    // A new database is built under a temporary name containing ".new-" and appears under its real
    // name when complete; no such name may remain once the client is ready.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
    {
        EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos)
            << "the file it was built under is gone";
    }
}

} // namespace
} // namespace VarnelTest

#include "platform/services/ServicesSchema.h"

#include <array>

#include "engine/core/Log.h"

namespace Platform
{
namespace
{

// Index i brings the file from version i to i + 1. Never edit a shipped step: add one.
constexpr std::array<const char*, ServicesSchema::CurrentVersion> kMigrations = {
    // 1: accounts, achievements, best scores, one saved game per player and name.
    R"sql(
    CREATE TABLE players (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE,
        created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')));
    CREATE TABLE state (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE achievements (
        player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        achievement_id TEXT NOT NULL,
        steps INTEGER NOT NULL DEFAULT 0,
        completed INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (player_id, achievement_id));
    CREATE TABLE scores (
        player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        leaderboard_id TEXT NOT NULL,
        score INTEGER NOT NULL,
        PRIMARY KEY (player_id, leaderboard_id));
    CREATE TABLE saved_games (
        player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        filename TEXT NOT NULL,
        content BLOB NOT NULL,
        played_seconds REAL NOT NULL DEFAULT 0,
        description TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (player_id, filename));
    )sql",
    // 2: one version of each saved game per device, so devices can conflict. A
    // version from before devices existed becomes the version of device "legacy".
    R"sql(
    CREATE TABLE saved_game_versions (
        player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        filename TEXT NOT NULL,
        device_id TEXT NOT NULL,
        content BLOB NOT NULL,
        played_seconds REAL NOT NULL DEFAULT 0,
        description TEXT NOT NULL DEFAULT '',
        revision INTEGER NOT NULL DEFAULT 0,
        saved_seq INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (player_id, filename, device_id));
    INSERT INTO saved_game_versions (player_id, filename, device_id, content, played_seconds, description,
                                     revision, saved_seq)
        SELECT player_id, filename, 'legacy', content, played_seconds, description, 0, rowid FROM saved_games;
    DROP TABLE saved_games;
    )sql",
};

bool TooNew(int version)
{
    if (version <= ServicesSchema::CurrentVersion)
    {
        return false;
    }
    Engine::Log::Error("services.db has schema version {}, newer than this build's {}; it is left as it is",
                       version, ServicesSchema::CurrentVersion);
    return true;
}

// One step, with the version read under the write lock of the transaction that upgrades
// it: another process that upgraded the file first is seen, not raced. Sets version to
// what the file holds afterwards.
bool RunNextStep(SqliteDatabase& db, int& version)
{
    SqliteTransaction transaction(db);
    if (!transaction.Began())
    {
        Engine::Log::Error("services.db: the schema cannot be checked: the file is busy or read-only");
        return false;
    }
    version = db.UserVersion();
    if (version < 0 || TooNew(version))
    {
        return false;
    }
    if (version == ServicesSchema::CurrentVersion)
    {
        return true; // upgraded meanwhile by another process; nothing to write
    }
    if (!db.Execute(kMigrations[static_cast<std::size_t>(version)]) || !db.SetUserVersion(version + 1) ||
        !transaction.Commit())
    {
        Engine::Log::Error("services.db: the upgrade from schema version {} to {} failed", version,
                           version + 1);
        return false;
    }
    ++version;
    return true;
}

} // namespace

bool ServicesSchema::Migrate(SqliteDatabase& db)
{
    // A file already at this build's version is only read, without taking the write lock.
    int version = db.UserVersion();
    if (version < 0 || TooNew(version))
    {
        return false;
    }
    while (version < CurrentVersion)
    {
        if (!RunNextStep(db, version))
        {
            return false;
        }
    }
    return true;
}

} // namespace Platform

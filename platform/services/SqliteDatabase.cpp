#include "platform/services/SqliteDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace Platform
{
namespace
{

constexpr int kBusyMilliseconds = 2000;

// SQLite would create the file with the process umask; make it owner-only first.
bool PrepareOwnerOnlyFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
    {
        return false;
    }
    ::close(fd);
    return ::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0;
}

// Switching a file to WAL needs it to itself for a moment. When connections that opened it
// together all wait for that, SQLite answers "busy" at once instead of waiting (waiting
// would deadlock), so the switch is retried here for as long as the busy timeout.
bool UseWriteAheadLog(sqlite3* db)
{
    constexpr int kPauseMilliseconds = 5;
    for (int waited = 0;; waited += kPauseMilliseconds)
    {
        char* message = nullptr;
        const int result = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &message);
        const bool busy = (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED;
        if (result == SQLITE_OK || !busy || waited >= kBusyMilliseconds)
        {
            if (result != SQLITE_OK)
            {
                Engine::Log::Error("services.db: {}", message ? message : sqlite3_errmsg(db));
            }
            sqlite3_free(message);
            return result == SQLITE_OK;
        }
        sqlite3_free(message);
        std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMilliseconds));
    }
}

} // namespace

SqliteDatabase::~SqliteDatabase()
{
    Close();
}

bool SqliteDatabase::Open(const std::string& path, Mode mode)
{
    Close();
    if (mode == Mode::CreateIfMissing && !PrepareOwnerOnlyFile(path))
    {
        Engine::Log::Error("services.db: cannot create {}", path);
        return false;
    }
    if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    {
        Engine::Log::Error("services.db: cannot open {}: {}", path,
                           m_Db ? sqlite3_errmsg(m_Db) : "out of memory");
        Close();
        return false;
    }
    sqlite3_busy_timeout(m_Db, kBusyMilliseconds);
    // WAL keeps a commit to one append plus fsync; FULL keeps every commit durable.
    if (!UseWriteAheadLog(m_Db) || !Execute("PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;"))
    {
        Close();
        return false;
    }
    return true;
}

void SqliteDatabase::Close()
{
    if (m_Db)
    {
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
    }
}

bool SqliteDatabase::Execute(const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &message) != SQLITE_OK)
    {
        Engine::Log::Error("services.db: {}", message ? message : sqlite3_errmsg(m_Db));
        sqlite3_free(message);
        return false;
    }
    return true;
}

int SqliteDatabase::UserVersion()
{
    SqliteStatement statement = Prepare("PRAGMA user_version");
    return statement.Step() ? static_cast<int>(statement.Int(0)) : -1;
}

bool SqliteDatabase::SetUserVersion(int version)
{
    // PRAGMA takes no bound parameters; the value is our own integer.
    const std::string sql = "PRAGMA user_version=" + std::to_string(version);
    return Execute(sql.c_str());
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : m_Db(db)
{
    m_Began = m_Db.IsOpen() && m_Db.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction()
{
    if (m_Began && !m_Done)
    {
        m_Db.Execute("ROLLBACK");
    }
}

bool SqliteTransaction::Commit()
{
    if (!m_Began || m_Done)
    {
        return false;
    }
    m_Done = m_Db.Execute("COMMIT");
    return m_Done;
}

} // namespace Platform

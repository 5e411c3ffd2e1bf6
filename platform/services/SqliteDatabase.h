#pragma once

#include <string>
#include <string_view>

#include "platform/services/SqliteStatement.h"

struct sqlite3;

namespace Platform
{

// A SQLite connection used from one thread. The file is created owner-only (0600).
class SqliteDatabase
{
public:
    enum class Mode
    {
        CreateIfMissing,
        ExistingOnly
    };

    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    bool Open(const std::string& path, Mode mode);
    void Close();
    bool IsOpen() const { return m_Db != nullptr; }

    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(m_Db, sql); }
    // Runs constant SQL (schema); never used with values from outside.
    bool Execute(const char* sql);

    int UserVersion();
    bool SetUserVersion(int version);

    sqlite3* Handle() const { return m_Db; }

private:
    sqlite3* m_Db = nullptr;
};

// Rolls back unless Commit was called. BEGIN IMMEDIATE takes the write lock at once,
// so a read-then-write inside the transaction sees no interleaved writer.
class SqliteTransaction
{
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    bool Began() const { return m_Began; }
    bool Commit();

private:
    SqliteDatabase& m_Db;
    bool m_Began = false;
    bool m_Done = false;
};

} // namespace Platform

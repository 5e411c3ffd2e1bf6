/*
 * Wraps the life of one SQLite statement: the constructor compiles it, the Bind calls fill its
 * parameters, Step or Run executes it, and the column readers copy values out of the current row.
 * Failures are collected in one sticky flag, so a chain of Bind calls needs no check in between;
 * the next Step refuses to execute and Run returns false. The column readers are meant for use
 * after a Step that returned true.
 */
#include "platform/services/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace Platform
{

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql)
{
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_Statement, nullptr) != SQLITE_OK)
    {
        Engine::Log::Error("services.db: cannot prepare a statement: {}", sqlite3_errmsg(db));
        m_Statement = nullptr;
        m_Failed = true;
    }
}

SqliteStatement::~SqliteStatement()
{
    // Finalizing a null statement is a no-op, so a failed prepare needs no special case.
    sqlite3_finalize(m_Statement);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value)
{
    // Or-ing keeps an earlier failure when a later bind succeeds; without a statement SQLite is
    // not called.
    m_Failed |= Valid() && sqlite3_bind_int64(m_Statement, index, value) != SQLITE_OK;
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value)
{
    m_Failed |= Valid() && sqlite3_bind_double(m_Statement, index, value) != SQLITE_OK;
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may be
    // gone before Step.
    m_Failed |= Valid() && sqlite3_bind_text64(m_Statement, index, value.data(), value.size(),
                                               SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK;
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, const Bytes& value)
{
    // A zero-length blob must still be a blob, not NULL: an empty saved game exists.
    m_Failed |= Valid() && sqlite3_bind_blob64(m_Statement, index,
                                               value.empty() ? static_cast<const void*>("") : value.data(),
                                               value.size(), SQLITE_TRANSIENT) != SQLITE_OK;
    return *this;
}

bool SqliteStatement::Step()
{
    if (!Valid() || m_Failed)
    {
        // Marked as failed so that Run, which looks at the flag after its loop, cannot report
        // success for something that never executed.
        m_Failed = true;
        return false;
    }
    const int result = sqlite3_step(m_Statement);
    if (result == SQLITE_ROW)
    {
        return true;
    }
    if (result != SQLITE_DONE)
    {
        Engine::Log::Error("services.db: {}", sqlite3_errmsg(sqlite3_db_handle(m_Statement)));
        m_Failed = true;
    }
    return false;
}

bool SqliteStatement::Run()
{
    while (Step())
    {
    }
    return !m_Failed;
}

std::int64_t SqliteStatement::Int(int column) const
{
    return sqlite3_column_int64(m_Statement, column);
}

double SqliteStatement::Real(int column) const
{
    return sqlite3_column_double(m_Statement, column);
}

std::string SqliteStatement::Text(int column) const
{
    // The text is fetched before its length, because the fetch may convert the value and the byte
    // count must describe the converted form. SQL NULL gives an empty string.
    const auto* text = sqlite3_column_text(m_Statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(m_Statement, column)))
                : std::string();
}

Bytes SqliteStatement::Blob(int column) const
{
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_Statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(m_Statement, column));
    // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both come back
    // as empty Bytes.
    return data ? Bytes(data, data + size) : Bytes();
}

} // namespace Platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/SavedGameTypes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Platform
{

// One prepared statement; values are always bound, never spliced into the SQL.
// Bind indexes start at 1, column indexes at 0.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Valid() const { return m_Statement != nullptr; }

    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& Bind(int index, std::string_view value);
    SqliteStatement& Bind(int index, const Bytes& value);

    // Advances to the next row; false when done or on error (see Failed).
    bool Step();
    // Runs a statement that returns no rows; false on error.
    bool Run();
    bool Failed() const { return m_Failed; }

    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    Bytes Blob(int column) const;

private:
    sqlite3_stmt* m_Statement = nullptr;
    bool m_Failed = false;
};

} // namespace Platform

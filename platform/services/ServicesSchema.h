#pragma once

#include "platform/services/SqliteDatabase.h"

namespace Platform
{

// The versions of services.db, kept in PRAGMA user_version. Each migration runs in
// its own transaction together with the version bump, so a crash leaves the file at
// the old or the new version, never between; the version is read inside that same
// immediate transaction, so processes opening the file together upgrade it once.
class ServicesSchema
{
public:
    static constexpr int CurrentVersion = 2;

    // Brings db up to CurrentVersion; false (and a log line) when a migration fails or
    // the file comes from a newer build, which is left untouched.
    static bool Migrate(SqliteDatabase& db);
};

} // namespace Platform

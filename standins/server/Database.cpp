/*
 * Wraps one SQLite connection and runs single prepared statements on it, with values bound rather
 * than pasted into the text. A `Transaction` spans several calls of `Run` on that connection and
 * rolls back when it is destroyed before `Commit`. Failures that pass through `Check` carry
 * SQLite's own message.
 */
#include "standins/server/Database.h"

#include <sqlite3.h>

#include "base/Files.h"

namespace Server {

using namespace Base;

namespace {

constexpr int BusyMilliseconds = 5000;

// Credentials and tokens are kept only as digests.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL UNIQUE, document TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, player INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS replies (
        number INTEGER PRIMARY KEY AUTOINCREMENT, request TEXT NOT NULL UNIQUE, content TEXT NOT NULL,
        player INTEGER NOT NULL, data TEXT NOT NULL);
)";

}  // namespace

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close) {
    // SQLite would create the file with default permissions, so it is made beforehand. An empty
    // file counts as a new database.
    if (!path.empty() && !Files::Exists(path)) Files::WriteAtomic(path, "", Files::Access::OwnerOnly);
    sqlite3* connection = nullptr;
    const int outcome = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &connection);
    // A failed open usually gives a handle as well. It has to be owned before the check, which
    // reads the message from it and may throw.
    _connection.reset(connection);
    Check(outcome == SQLITE_OK);
    // Another connection may hold the lock, so a statement waits up to five seconds before it
    // fails as busy.
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    Check(sqlite3_exec(connection, Schema, nullptr, nullptr, nullptr) == SQLITE_OK);
}

Json Database::Run(const char* statement, const JsonArray& values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    for (int i = 0; i < values.Count(); ++i) {
        const Json& value = values[i];
        // Parameters are numbered from 1. `SQLITE_STATIC` makes SQLite keep the pointer without a
        // copy, which works because `values` outlives the statement.
        Check(SQLITE_OK == (value.IsInteger()
                                ? sqlite3_bind_int64(prepared, i + 1, value.AsInt64())
                                : sqlite3_bind_text(prepared, i + 1, value.AsString().data(),
                                                    static_cast<int>(value.AsString().size()), SQLITE_STATIC)));
    }
    // One step completes a statement that returns no rows, and takes a query to its first row.
    const int outcome = sqlite3_step(prepared);
    Check(outcome == SQLITE_ROW || outcome == SQLITE_DONE);
    Json row;
    // The column count is 0 when there is no row, so `row` stays null, and callers test for that.
    for (int column = 0; column < sqlite3_data_count(prepared); ++column)
        row.Add(reinterpret_cast<const char*>(sqlite3_column_text(prepared, column)));
    return row;
}

void Database::Check(bool succeeded) const {
    if (!succeeded) throw Error(std::string("the players' database: ") + sqlite3_errmsg(_connection.get()));
}

Database::Transaction::Transaction(Database& database) : _database(database) {
    // Takes the write lock at once, so that a read followed by a write cannot fail halfway for
    // want of it. SQLite refuses a second BEGIN inside a transaction, so these must not be nested.
    _database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    // Autocommit is off while a transaction is open, so nothing is undone after a successful
    // commit. `Run` is avoided because it can throw, which a destructor must not do.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    _database.Run("COMMIT");
}

}  // namespace Server

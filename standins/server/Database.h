// The server's SQLite file.
#pragma once

#include <memory>

#include "base/Json.h"

struct sqlite3;

namespace Server {

/// Everything throws `Base::Error` when SQLite fails.
class Database {
public:
    /// Makes the file, readable by its owner only, and its tables when they are missing. Without a path it is in
    /// memory.
    explicit Database(const std::string& path);

    /// Runs one statement with its "?" bound to texts and integers. Gives the first row, or none, as an array of texts.
    Base::Json Run(const char* statement, const Base::JsonArray& values = {});

    /// Undoes its statements unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Database& _database;
    };

private:
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace Server

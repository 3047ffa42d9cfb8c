/*
 * Keeps records in one SQLite table, a row for each with a CRC-32 of its key and text. Replace
 * builds a complete draft beside the target and renames it into place, while Write changes chosen
 * rows of an open file in a transaction. ReadAll hands records out only after the structure and
 * each checksum have passed. Errors from SQLite become exceptions in Check.
 */
#include "platform/desktop/RecordFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <boost/crc.hpp>
#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// How long SQLite keeps retrying when another connection holds the lock, before the operation
// fails.
constexpr int kBusyMilliseconds = 2000;

// Row and done are the two successes of a step. The message belongs to the connection's latest
// failure, so check a result before making another call on it.
void Check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(database));
    }
}

/// A prepared statement whose parameters and columns are all text.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    // Statements must be gone before the database closes, since sqlite3_close refuses while one is
    // left. Here they are locals of the methods that use them.
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_STATIC makes SQLite keep the pointers without copying, so the texts must live until
    // the step is done. Temporaries in the caller's argument list do.
    void Run(std::initializer_list<std::string_view> parameters) {
        int index = 0;
        for (const std::string_view text : parameters) {
            const auto size = static_cast<int>(text.size());
            // Parameters count from 1, though columns count from 0.
            Check(database, sqlite3_bind_text(statement, ++index, text.data(), size, SQLITE_STATIC));
        }
        NextRow();
        // Makes the statement ready for the next set of parameters.
        sqlite3_reset(statement);
    }

    bool NextRow() {
        const int result = sqlite3_step(statement);
        Check(database, result);
        return result == SQLITE_ROW;
    }

    std::string Column(int index) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        // The byte count keeps any zero bytes inside the text, and a NULL column reads as empty.
        return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

// The zero byte marks where the key ends: without it, key "ab" with record "c" would give the same
// sum as "a" with "bc". Any change here makes the records of existing files fail in ReadAll.
std::string Checksum(std::string_view key, std::string_view record) {
    boost::crc_32_type crc;
    crc.process_bytes(key.data(), key.size());
    crc.process_byte(0);
    crc.process_bytes(record.data(), record.size());
    return std::to_string(crc.checksum());
}

void RemoveJournal(const fs::path& path) {
    fs::remove(fs::path(path) += "-journal");
}

// A rename lasts through a power cut only once its folder is synced. Failure is ignored, as the
// new file is already in place.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

RecordFile::RecordFile(const fs::path& path, Durability durability) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    // Without the create flag a missing file is an error, not a new empty database.
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, because SQLite can return a handle even when opening fails, and it
    // must still be closed.
    database.reset(opened);
    Check(opened, result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    Execute(durability == Durability::Synced ? "PRAGMA synchronous = EXTRA" : "PRAGMA synchronous = OFF");
}

void RecordFile::Replace(const fs::path& path, const Records& records, Durability durability,
                         const BeforeCommit& beforeCommit) {
    // In the same folder, so that the rename stays within one file system and replaces the target
    // in one step.
    const fs::path draft = fs::path(path) += ".new";
    // A journal left by an interrupted draft would be played back into this one.
    RemoveJournal(draft);
    // The constructor opens only existing files, and SQLite takes an empty one for an empty
    // database.
    if (!std::ofstream(draft)) throw std::runtime_error("cannot create " + draft.string());
    {
        // The inner block closes the draft before it is renamed.
        RecordFile file(draft, durability);
        file.Execute("CREATE TABLE records (key TEXT PRIMARY KEY, record TEXT, checksum TEXT)");
        Keys all;
        for (const auto& entry : records) all.insert(entry.first);
        file.Write(records, all);
    }
    RemoveJournal(path);  // It would be played back into the new file.
    if (beforeCommit) beforeCommit();
    // If anything above throws, this is not reached and no draft takes the target's place.
    fs::rename(draft, path);
    if (durability == Durability::Synced) SyncFolder(path.parent_path());
}

RecordFile::Records RecordFile::ReadAll() {
    Statement integrity(database.get(), "PRAGMA integrity_check(1)");
    if (!integrity.NextRow() || integrity.Column(0) != "ok") throw std::runtime_error("its structure is damaged");

    Records records;
    for (Statement rows(database.get(), "SELECT key, record, checksum FROM records"); rows.NextRow();) {
        const auto& [key, record] = *records.emplace(rows.Column(0), rows.Column(1)).first;
        if (rows.Column(2) != Checksum(key, record)) throw std::runtime_error("a record fails its checksum");
    }
    return records;
}

void RecordFile::Write(const Records& records, const Keys& changed, const BeforeCommit& beforeCommit) {
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through. It stands outside the try because a failed begin leaves nothing to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        Statement put(database.get(), "REPLACE INTO records (key, record, checksum) VALUES (?, ?, ?)");
        Statement erase(database.get(), "DELETE FROM records WHERE key = ?");
        for (const std::string& key : changed) {
            // With records {a} and changed {a, b}, a is replaced and b deleted, while a row c in
            // the file stays as it is.
            if (const auto found = records.find(key); found != records.end()) {
                put.Run({key, found->second, Checksum(key, found->second)});
            } else {
                erase.Run({key});
            }
        }
        if (beforeCommit) beforeCommit();
        Execute("COMMIT");
    } catch (...) {
        // The statements were declared inside the try, so they are already finalized. The result
        // is ignored to let the first error reach the caller.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void RecordFile::Execute(const char* sql) {
    Check(database.get(), sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace velmora

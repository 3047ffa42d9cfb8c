#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;

namespace velmora {

/// Whether a write waits for the disk. Without waiting it survives a killed process, but not a power cut.
enum class Durability { Synced, Unsynced };

/// One SQLite file of records, each with a checksum. Every operation throws `std::runtime_error` when it fails.
class RecordFile {
public:
    using Records = std::map<std::string, std::string, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Opens a file that exists.
    RecordFile(const std::filesystem::path& path, Durability durability);

    /// Called as a write is about to become lasting, with everything in place but its last step.
    using BeforeCommit = std::function<void()>;

    /// Puts a new file at `path` in one step: there is never half a file, nor an empty one.
    static void Replace(const std::filesystem::path& path, const Records& records, Durability durability,
                        const BeforeCommit& beforeCommit = {});

    /// Fails on any sign of damage.
    Records ReadAll();

    /// Makes the file agree with `records` on the `changed` keys, in one transaction.
    void Write(const Records& records, const Keys& changed, const BeforeCommit& beforeCommit = {});

private:
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace velmora

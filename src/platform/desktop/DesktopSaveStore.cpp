/*
 * Answers reads from a map in memory and sends changed keys to the database file. Save and Delete
 * alter the map, note the key as unwritten and end in Flush, which writes through the open file
 * or, when there is none, has Rewrite build it whole. An open transaction holds Flush back until
 * the outermost one ends. When the save cannot be read, FallBack tries the copy made by KeepCopy
 * before it settles for an empty store.
 */
#include "platform/desktop/DesktopSaveStore.h"

#include "engine/core/Log.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// A file that cannot even be looked at is not known to be missing.
bool IsMissing(const fs::path& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type() == fs::file_type::not_found;
}

/// Gives the file a second name. It keeps its own until replaced, so that a kill in between is not read as "no save".
void SetAside(const fs::path& path) {
    if (IsMissing(path)) return;
    fs::path aside;
    int number = 0;
    do {
        // Takes the first free number: save.db.unreadable-1, then save.db.unreadable-2 if that
        // exists.
        aside = fmt::format("{}.unreadable-{}", path.string(), ++number);
    } while (fs::exists(aside));

    std::error_code noLinks;
    fs::create_hard_link(path, aside, noLinks);
    // Some file systems have no hard links, so a copy is the second choice. If that throws too,
    // Flush catches it before the save is replaced.
    if (noLinks) fs::copy_file(path, aside);
    Log::Warning("The unreadable file is kept as {}", aside.string());
}

}  // namespace

DesktopSaveStore::DesktopSaveStore(const fs::path& folder, Durability durability)
    : path(folder / "save.db"), copyPath(folder / "last-loaded.db"), durability(durability) {
    // Without a file nothing is opened or created here; the first change makes Flush write one.
    if (IsMissing(path)) return;
    try {
        records = file.emplace(path, durability).ReadAll();
    } catch (const std::runtime_error& error) {
        DesktopSaveStore::FallBack(error.what());
    }
}

std::optional<std::string> DesktopSaveStore::Load(std::string_view key) const {
    const auto found = records.find(key);
    if (found == records.end()) return {};
    return found->second;
}

bool DesktopSaveStore::Save(std::string_view key, std::string_view record) {
    // An unchanged record adds no key, yet Flush still runs and so retries keys left over from a
    // failed write.
    if (Load(key) != record) records[*unwritten.emplace(key).first] = record;
    return Flush();
}

bool DesktopSaveStore::Delete(std::string_view key) {
    // The key is now in unwritten but not in records, and that is what marks a deletion for the
    // write.
    if (records.erase(std::string(key))) unwritten.emplace(key);
    return Flush();
}

std::vector<std::string> DesktopSaveStore::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    // The map is sorted, so keys with one prefix lie side by side and the walk can stop at the
    // first that differs.
    for (auto at = records.lower_bound(prefix); at != records.end() && at->first.starts_with(prefix); ++at) {
        keys.push_back(at->first);
    }
    return keys;
}

bool DesktopSaveStore::Transact(const std::function<void()>& changes) {
    // A count and not a flag, so transactions can nest: an inner one returns true without writing,
    // and the outermost writes for all. Changes made before a throw are not rolled back.
    ++openTransactions;
    try {
        changes();
    } catch (...) {
        --openTransactions;
        throw;
    }
    --openTransactions;
    return Flush();
}

void DesktopSaveStore::KeepCopy() {
    // An unreadable copy that is not yet set aside must not be overwritten.
    if (unreadable.contains(copyPath)) return;
    try {
        RecordFile::Replace(copyPath, records, durability);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot keep a copy of the save in {}: {}", copyPath.string(), error.what());
    }
}

void DesktopSaveStore::FallBack(std::string_view reason) {
    file.reset();
    records.clear();
    unreadable.insert(path);
    // The first fall back tries the copy. If the records that came from it are rejected as well,
    // holdsCopy is true, the copy is skipped and the store stays empty.
    holdsCopy = !holdsCopy && RestoreCopy();
    Log::Warning("The save in {} cannot be read ({}): {}", path.string(), reason,
                 holdsCopy ? "going back to the last save that loaded" : "starting as a new player");
    Flush();
}

bool DesktopSaveStore::RestoreCopy() {
    if (IsMissing(copyPath)) return false;
    try {
        records = RecordFile(copyPath, durability).ReadAll();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("The copy in {} cannot be read: {}", copyPath.string(), error.what());
        unreadable.insert(copyPath);
        return false;
    }
}

bool DesktopSaveStore::Flush() {
    if (openTransactions > 0 || (unwritten.empty() && unreadable.empty())) return true;
    try {
        if (file) {
            file->Write(records, unwritten, beforeCommit);
        } else {
            Rewrite();
        }
        // Reached only after a successful write, so the keys of a failed one wait for the next
        // flush.
        unwritten.clear();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot write the save to {}: {}", path.string(), error.what());
        file.reset();  // The fault may lie in the file itself, so the next try makes a new one.
        return false;
    }
}

void DesktopSaveStore::Rewrite() {
    // Each path is dropped only after it was set aside, so a throw leaves it in the set. This must
    // come before Replace, which takes over the name.
    for (; !unreadable.empty(); unreadable.erase(unreadable.begin())) SetAside(*unreadable.begin());
    RecordFile::Replace(path, records, durability, beforeCommit);
    file.emplace(path, durability);
}

}  // namespace velmora

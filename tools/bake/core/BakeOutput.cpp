/*
 * Writes baked files and keeps a journal of `key name` lines beside them. The constructor loads
 * the journal, each file is then claimed and, if its key differs or it is gone, written, and
 * Finish deletes what nobody claimed. Finish takes no lock, so it must come after the last Claim
 * and Write.
 */
#include "bake/core/BakeOutput.h"

#include <fstream>

#include "bake/core/BakeCache.h"
#include "bake/core/BakeError.h"
#include "bake/core/Files.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kJournal = ".journal";

}  // namespace

BakeOutput::BakeOutput(fs::path path) : folder(std::move(path)) {
    fs::create_directories(folder);
    std::ifstream journal(folder / kJournal);
    // Record only appends, so a name can occur repeatedly; its last line wins.
    for (std::string key, name; journal >> key && std::getline(journal >> std::ws, name);) keys[name] = key;
}

bool BakeOutput::Claim(const std::string& name, const std::string& key) {
    const std::lock_guard lock(mutex);
    if (!claimed.insert(name).second) throw BakeError(name, "two sources make this file; expected one");
    const auto known = keys.find(name);
    return known == keys.end() || known->second != key || !fs::exists(folder / name);
}

void BakeOutput::Write(const std::string& name, const std::string& key, std::string_view bytes) {
    // No SHA-1 key equals this word, so a file whose bake was cut short before the second Record
    // is made anew. Record locks the mutex itself, hence Write must not hold it here.
    Record(name, "unfinished");
    WriteBytes(folder / name, bytes);
    Record(name, key);
    const std::lock_guard lock(mutex);
    ++changes;
}

void BakeOutput::Put(const std::string& name, std::string_view bytes) {
    const std::string key = BakeCache::KeyOf(bytes);
    if (Claim(name, key)) Write(name, key, bytes);
}

int BakeOutput::Finish() {
    std::string journal;
    for (const auto& [name, key] : keys) {
        if (claimed.contains(name)) {
            journal.append(key).append(" ").append(name).append("\n");
            continue;
        }
        fs::remove(folder / name);
        std::error_code notEmpty;
        // Folders left empty go too, innermost first. Removal fails on one that still holds
        // something, which ends the loop.
        fs::path parent = fs::path(name).parent_path();
        while (!parent.empty() && fs::remove(folder / parent, notEmpty)) parent = parent.parent_path();
        ++changes;
    }
    if (changes > 0) WriteBytes(folder / kJournal, journal);
    return changes;
}

void BakeOutput::Record(const std::string& name, const std::string& key) {
    const std::lock_guard lock(mutex);
    keys[name] = key;
    std::ofstream(folder / kJournal, std::ios::app) << key << ' ' << name << '\n';
}

}  // namespace velmora

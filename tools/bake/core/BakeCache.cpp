/*
 * Keeps each result as a file named by the SHA-1 of its inputs. A caller derives a key with KeyOf,
 * tries Load, and on a miss computes the result and calls Store. File times carry the order of use
 * from Load to Trim, which does nothing until a Store has set `grown`.
 */
#include "bake/core/BakeCache.h"

#include <glib.h>

#include <algorithm>
#include <vector>

#include "bake/core/Files.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// Change this whenever the same inputs start to give another result.
constexpr std::string_view kRevision = "1";
constexpr std::string_view kExtension = ".baked";
constexpr uintmax_t kSizeLimit = 1024 * 1024 * 1024;

}  // namespace

std::string BakeCache::KeyOf(std::string_view inputs) {
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA1);
    for (const std::string_view piece : {kRevision, inputs}) {
        g_checksum_update(checksum, reinterpret_cast<const guchar*>(piece.data()), std::ssize(piece));
    }
    // The string belongs to the checksum, so it is copied before the free.
    std::string key = g_checksum_get_string(checksum);
    g_checksum_free(checksum);
    return key;
}

std::optional<std::string> BakeCache::Load(const std::string& key) const {
    const fs::path file = (folder / key).concat(kExtension);
    // The touch marks the entry as recently used for Trim. On a miss it fails quietly, and the
    // read returns nothing.
    std::error_code missing;
    fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
    return TryReadBytes(file);
}

void BakeCache::Store(const std::string& key, std::string_view bytes) {
    WriteBytes((folder / key).concat(kExtension), bytes);
    grown = true;
}

void BakeCache::Trim() const {
    if (!grown) return;
    struct Entry {
        fs::file_time_type used;
        uintmax_t size;
        fs::path file;
    };
    std::vector<Entry> entries;
    std::error_code gone;  // Another baker may be trimming too.
    for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != kExtension) continue;
        Entry entry{file.last_write_time(gone), file.file_size(gone), file.path()};
        if (!gone) entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used > b.used; });
    uintmax_t total = 0;
    for (const Entry& entry : entries) {
        total += entry.size;
        // `total` also counts what is removed, so past the limit every older entry goes: of 600,
        // 500 and 10 MiB, newest first, the last two are dropped.
        if (total > kSizeLimit) fs::remove(entry.file, gone);
    }
}

}  // namespace velmora

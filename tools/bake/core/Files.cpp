/*
 * Reads and writes whole files and lists folders. ReadBytes turns the empty result of TryReadBytes
 * into a BakeError. WriteBytes goes through a draft whose leading dot also hides it from
 * FilesBelow.
 */
#include "bake/core/Files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "bake/core/BakeError.h"

namespace velmora {

namespace fs = std::filesystem;

std::optional<std::string> TryReadBytes(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken counts as unreadable, while an empty one gives
    // an empty string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string ReadBytes(const fs::path& file) {
    auto bytes = TryReadBytes(file);
    if (!bytes) throw BakeError(file, "cannot be read");
    return std::move(*bytes);
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft shares the target's folder because a rename cannot cross file systems. The thread
    // id keeps parallel writers apart.
    const fs::path draft = file.parent_path() / (".draft-" + std::to_string(gettid()));
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    // Buffered bytes may fail to be written as late as the close, so the check follows it.
    if (!stream) {
        fs::remove(draft);
        throw BakeError(file, "cannot be written");
    }
    fs::rename(draft, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::end(entry); ++entry) {
        const std::string name = entry->path().filename();
        if (name.starts_with('.') || name.ends_with('~')) {
            // For a folder this leaves out everything below it.
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            files.push_back(entry->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace velmora

/*
 * Finds or makes the player's folder and holds a lock on it through an open descriptor, from
 * construction until the destructor closes it.
 */
#include "platform/desktop/UserFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace velmora {

namespace fs = std::filesystem;

fs::path UserFolder::DefaultPath() {
    // A relative path here is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "velmora";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/velmora";
    throw std::runtime_error("There is no home folder to keep the save in: name one with --user-dir");
}

UserFolder::UserFolder(const fs::path& folder) : path(fs::absolute(folder)) {
    std::error_code error;
    fs::create_directories(path, error);
    // Close-on-exec keeps a program started by the game from inheriting the lock.
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        // The error from making the folder comes first, as it tells why there is none to open.
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(fmt::format("Cannot open the user folder {}: {}", path.string(), error.message()));
    }

    // Locking the folder itself works where nothing can be written, and leaves nothing behind after a kill.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(descriptor);
        throw std::runtime_error(fmt::format("Velmora is already running on {}", path.string()));
    }
}

UserFolder::~UserFolder() {
    close(descriptor);
}

}  // namespace velmora

#pragma once

#include <filesystem>

namespace velmora {

/// The folder that holds the player's files, locked against a second copy of the game while this object lives.
class UserFolder {
public:
    /// `$XDG_DATA_HOME/velmora`, else `~/.local/share/velmora`.
    static std::filesystem::path DefaultPath();

    /// Makes the folder if need be. Throws `std::runtime_error`, with one line for the player, when it cannot be opened
    /// or another copy of the game holds it.
    explicit UserFolder(const std::filesystem::path& folder);
    ~UserFolder();
    UserFolder(const UserFolder&) = delete;
    UserFolder& operator=(const UserFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    int descriptor = -1;
};

}  // namespace velmora

#pragma once

#include <filesystem>

namespace velmora {

/// The folder of the running program.
inline std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace velmora

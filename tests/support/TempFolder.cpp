/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its contents
 * at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace velmora {

TempFolder::TempFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    // mkdtemp replaces the X letters in place, so name then holds the real path.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << text;
}

}  // namespace velmora

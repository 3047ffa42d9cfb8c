/*
 * Runs outside programs for one sound source inside a temporary folder, which the constructor
 * makes and the destructor removes, ignoring errors. Run blocks until the program has ended and
 * then returns its output. That output goes through a single file, log, in the same folder, so
 * each run overwrites the last one's.
 */
#include "bake/sound/Workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/core/BakeError.h"
#include "bake/core/Files.h"

namespace velmora {

Workshop::Workshop(std::filesystem::path file) : source(std::move(file)) {
    std::string name = std::filesystem::temp_directory_path() / "velmora-bake-XXXXXX";
    if (!mkdtemp(name.data())) throw BakeError(name, "cannot be made");
    folder = name;
}

Workshop::~Workshop() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string Workshop::Run(const std::vector<std::string>& command, int line) const {
    std::vector<char*> arguments;
    arguments.reserve(command.size());
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions are carried out in the order they are added: the folder changes first, so the
    // relative name log lands in the scratch folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw BakeError(source, "needs the program " + command[0] + ", which cannot be started");

    int status = 0;
    // Status 0 is a normal exit with code 0; another code, or an end by a signal, counts as
    // failure.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string log = ReadBytes(File("log"));
    if (!succeeded) throw BakeError(source, line, command[0] + " failed: " + log);
    return log;
}

}  // namespace velmora

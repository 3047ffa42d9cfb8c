/*
 * Forks one child process for each job, keeps at most `atOnce` of them running and collects their
 * answers through files. A child writes its text to `result` in its own numbered folder, and the
 * parent reads those in index order once every child has ended. A single failure discards all
 * results.
 */
#include "author/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace velmora {

std::vector<std::string> RunInWorkers(int count, int atOnce,
                                      const std::function<std::string(int, const std::filesystem::path&)>& job) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / fmt::format("velmora-{}", getpid());
    const auto folderOf = [&](int index) { return scratch / std::to_string(index); };
    bool failed = false;
    const auto awaitOne = [&] {
        int status = 0;
        // `wait` stands first so that a child is reaped even after an earlier failure.
        failed = wait(&status) < 0 || status != 0 || failed;
    };

    for (int index = 0; index < count; ++index) {
        // With five jobs, two at once, indices 2 to 4 each wait for one child, leaving two for the
        // last loop.
        if (index >= atOnce) awaitOne();
        create_directories(folderOf(index));
        if (fork() != 0) continue;
        try {
            WriteFile(folderOf(index) / "result", job(index, folderOf(index)));
        } catch (const std::exception& error) {
            Log::Error("Job {}: {}", index + 1, error.what());
        }
        // A logged error fails the job even without an exception.
        _exit(Log::ErrorCount() > 0);
    }
    for (int left = std::min(count, atOnce); left > 0; --left) awaitOne();

    std::vector<std::string> results;
    for (int index = 0; index < count && !failed; ++index) results.push_back(ReadFile(folderOf(index) / "result"));
    remove_all(scratch);
    if (failed) throw std::runtime_error("a job failed");
    return results;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    if (!(text << std::ifstream(file).rdbuf())) throw std::runtime_error("cannot read " + file.string());
    return text.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace velmora

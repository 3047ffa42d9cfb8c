/*
 * Runs a script of commands against one game session and prints the answers as JSON, one to a
 * line. The options are settled before the session is built, then the script's lines go to
 * RunCommand in order. An exception that ends the run is printed in the same shape as a failed
 * answer, and the exit status is a success only when no command failed.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/WindowSize.h"
#include "drive/Command.h"
#include "drive/FrameTrace.h"

namespace velmora {
namespace {

// Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw. The flush lets a
// program at the other end of a pipe read this answer before it sends its next command.
void Answer(const Json& answer) {
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

// A failed command does not stop the script: after true, false, true all three answers are printed
// and the result is false. A null answer prints nothing and leaves the result alone.
bool RunScript(Session& session, std::istream& script) {
    bool allWell = true;
    for (std::string line; std::getline(script, line);) {
        const Json answer = RunCommand(session, line);
        if (answer.is_null()) continue;
        Answer(answer);
        allWell = allWell && answer["ok"];
    }
    return allWell;
}

int Drive(int argc, char** argv) {
    Session::Options options;
    std::string now = options.now.ToString(), size = "1280x720", language, scriptPath, tracePath;
    bool processor = false;

    CLI::App cli("Plays Velmora without a window, one command a line: see docs/driver.md.");
    cli.add_option("--user-dir", options.userFolder, "The folder of the save")->required();
    cli.add_option("--seed", options.seed, "The random seed")->capture_default_str();
    cli.add_option("--now", now, "The clock at the start")->capture_default_str();
    cli.add_option("--size", size, "The window's size")->capture_default_str();
    cli.add_option("--language", language, "The system's language, such as fr");
    cli.add_flag("--processor", processor, "Draws screenshots on the processor, as the sanitized build always does");
    cli.add_option("--trace", tracePath, "Writes the frame of each change of screens, scenes and level to this file");
    cli.add_option("script", scriptPath, "Standard input when left out")->check(CLI::ExistingFile);
    CLI11_PARSE(cli, argc, argv);

    const auto start = DateTime::Parse(now);
    const auto pixels = ParseWindowSize(size);
    if (!start) throw std::runtime_error("--now: expected a time such as 2026-03-02T09:00:00");
    if (!pixels) throw std::runtime_error("--size: expected a size such as 1280x720");
    options.now = *start;
    options.size = *pixels;
    if (processor) options.drawing = Window::Unseen::Processor;
    if (!language.empty()) setenv("LANGUAGE", language.c_str(), 1);

    // Declared before the session, so that it outlives it: the callback keeps a reference to it.
    std::optional<FrameTrace> trace;
    if (!tracePath.empty()) {
        trace.emplace(tracePath);
        options.afterFrame = [&trace](int64_t frame) { trace->Record(frame); };
    }
    Session session(options);
    std::ifstream file(scriptPath);
    return RunScript(session, scriptPath.empty() ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    try {
        return velmora::Drive(argc, argv);
    } catch (const std::exception& error) {
        velmora::Answer({{"ok", false}, {"error", error.what()}});
        return EXIT_FAILURE;
    }
}

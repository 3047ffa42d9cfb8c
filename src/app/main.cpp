/*
 * Reads the command line, builds the game and then its window, and runs the frame loop until the
 * window closes. Errors thrown on the way end up in main.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/FrameLoop.h"
#include "app/Game.h"
#include "app/WindowSize.h"
#include "engine/audio/MixerOutput.h"
#include "engine/render/Window.h"

namespace velmora {
namespace {

int Play(int argc, char** argv) {
    // A fresh seed for each run.
    Game::Options options{.seed = std::random_device()()};
    Window::Options window{.title = "Velmora"};
    std::string size = "1280x720";

    CLI::App cli("Velmora: run a hotel by tapping.", "velmora");
    cli.set_version_flag("--version", "Velmora " VELMORA_VERSION);
    cli.add_option("--user-dir", options.platform.userFolder, "Where the save lives (default: ~/.local/share/velmora)");
    cli.add_option("--size", size, "The window's size")->capture_default_str();
    cli.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    // On bad arguments, and for help or version, this macro returns from Play with the parser's
    // exit code.
    CLI11_PARSE(cli, argc, argv);

    const auto pixels = ParseWindowSize(size);
    // Also reached by sizes out of range: "100x720" fails because a side needs at least 160
    // pixels.
    if (!pixels) throw std::runtime_error("--size: expected a size such as 1280x720");
    window.size = *pixels;

    // The game comes first: a second copy must not even open a window.
    Game game(options);
    // Declared after the game, so it is destroyed before it.
    Window shown(window);
    game.app.Provide<AudioOutput>(std::make_shared<MixerOutput>());
    RunFrameLoop(game.app, shown);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    try {
        return velmora::Play(argc, argv);
    } catch (const std::exception& error) {
        // The message goes to the error stream, and the exit code tells scripts of the failure.
        std::cerr << "velmora: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

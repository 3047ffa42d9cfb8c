/*
 * Reads the command line and either draws a contact sheet or runs a bake. Run collects pairs of
 * option and value, checks them together once all are read, and prints the usage if anything is
 * amiss. Exceptions from either job end in main, which prints their message and returns failure.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <span>

#include "bake/Bake.h"
#include "bake/art/ContactSheet.h"
#include "bake/core/Words.h"

namespace velmora {

namespace {

// fmt reads this as a format string, so a literal brace in it would have to be doubled.
constexpr const char* kUsage = R"(Usage:
  velmora-bake --source DIR --out DIR --cache DIR [--soundfont FILE] [--font FILE]...
      Bakes the assets. VELMORA_BAKE_CACHE, if set, takes the place of --cache.
  velmora-bake --preview FILE_OR_FOLDER --out FILE.png [--scale 2]
      Draws a contact sheet of the sprites.
)";

// The options are read by hand because every first build waits for this program to compile.
int Run(std::span<char*> arguments) {
    BakeSettings settings;
    std::filesystem::path preview;
    double scale = 1;
    // Options come with a value, so an odd count is wrong. A lone --help fails here too and is
    // told apart below.
    bool understood = arguments.size() % 2 == 0;
    for (size_t i = 0; understood && i < arguments.size(); i += 2) {
        const std::string_view option = arguments[i], value = arguments[i + 1];
        if (option == "--source") {
            settings.source = value;
        } else if (option == "--out") {
            settings.output = value;
        } else if (option == "--cache") {
            settings.cache = value;
        } else if (option == "--soundfont") {
            settings.soundFont = value;
        } else if (option == "--font") {
            settings.fonts.emplace_back(value);
        } else if (option == "--preview") {
            preview = value;
        } else if (option == "--scale") {
            // A scale that is no number becomes 0, which the range check below refuses.
            scale = ParseNumber(value).value_or(0);
        } else {
            understood = false;
        }
    }
    // Read after the options so that it wins; it can also stand in for a missing --cache. An empty
    // value counts as unset.
    if (const char* cache = std::getenv("VELMORA_BAKE_CACHE"); cache && *cache) settings.cache = cache;

    // A preview needs neither source nor cache, and it takes precedence if both jobs are asked
    // for.
    const bool hasInput = !preview.empty() || (!settings.source.empty() && !settings.cache.empty());
    if (!understood || !hasInput || settings.output.empty() || scale < 0.05 || scale > 16) {
        const bool asked = arguments.size() == 1 && std::string_view(arguments[0]) == "--help";
        fmt::print(asked ? stdout : stderr, kUsage);
        return asked ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (!preview.empty()) {
        WriteContactSheet(LoadSprites(preview), scale, settings.output);
    } else if (const int changes = Bake(settings)) {
        fmt::print("Brought {} baked file(s) up to date.\n", changes);
    }
    return EXIT_SUCCESS;
}

}  // namespace

}  // namespace velmora

int main(int argc, char** argv) {
    try {
        return velmora::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

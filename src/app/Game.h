#pragma once

#include "engine/core/Application.h"
#include "platform/desktop/DesktopPlatform.h"

namespace velmora {

/// One run of Velmora: an application with its services, component types and bindings, about to show the splash.
/// Whoever makes it plays its frames.
class Game {
public:
    struct Options {
        std::filesystem::path contentFolder = InstalledContent();
        uint64_t seed = 0;
        DesktopPlatform platform;
    };

    explicit Game(const Options& options);

    /// The baked content that came with this program.
    static std::filesystem::path InstalledContent();

    Application app;
};

}  // namespace velmora

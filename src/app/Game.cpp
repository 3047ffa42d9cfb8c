#include "app/Game.h"

#include "app/Bindings.h"
#include "app/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/ProgramFolder.h"

namespace velmora {

Game::Game(const Options& options) : app({options.contentFolder, options.seed}) {
    ProvideDesktopPlatform(app, options.platform);
    RegisterComponents(app.State<ComponentTypes>());
    BindFloors();
    Scenes::Load("Splash");
}

std::filesystem::path Game::InstalledContent() {
    // Beside the program in a build folder; once installed, under share/games, which keeps it apart from the save in
    // ~/.local/share/velmora even when the game is installed into ~/.local.
    const std::filesystem::path beside = ProgramFolder() / "assets";
    return exists(beside) ? beside : ProgramFolder().parent_path() / "share/games/velmora";
}

}  // namespace velmora

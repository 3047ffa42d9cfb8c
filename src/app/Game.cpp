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
    const std::filesystem::path beside = ProgramFolder() / "assets";
    return exists(beside) ? beside : ProgramFolder().parent_path() / "share/velmora";
}

}  // namespace velmora

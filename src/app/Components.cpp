/*
 * Collects the component types of each part of the game into one registry. The Game constructor
 * calls it before loading the splash, so that the scene's components are known by then.
 */
#include "app/Components.h"

#include "app/Splash.h"
#include "app/StartScene.h"
#include "data/DataComponents.h"
#include "engine/scene/ComponentTypes.h"
#include "level/LevelComponents.h"
#include "lobby/LobbyComponents.h"
#include "platform/desktop/DesktopComponents.h"
#include "screens/ScreensComponents.h"
#include "services/ServicesComponents.h"
#include "shell/ShellComponents.h"
#include "tutorial/TutorialComponents.h"
#include "ui/UiComponents.h"

namespace velmora {

void RegisterComponents(ComponentTypes& types) {
    RegisterDesktopComponents(types);
    RegisterShellComponents(types);
    RegisterDataComponents(types);
    RegisterUiComponents(types);
    RegisterServicesComponents(types);
    RegisterLevelComponents(types);
    RegisterScreensComponents(types);
    RegisterLobbyComponents(types);
    RegisterTutorialComponents(types);
    // These two live in the app folder itself, so none of the calls above covers them.
    types.Add<Splash, StartScene>();
}

}  // namespace velmora

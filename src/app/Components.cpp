#include "app/Components.h"

#include "app/Splash.h"
#include "app/StartScene.h"
#include "engine/scene/ComponentTypes.h"
#include "shell/ShellComponents.h"
#include "ui/UiComponents.h"

namespace velmora {

void RegisterComponents(ComponentTypes& types) {
    RegisterShellComponents(types);
    RegisterUiComponents(types);
    types.Add<Splash, StartScene>();
}

}  // namespace velmora

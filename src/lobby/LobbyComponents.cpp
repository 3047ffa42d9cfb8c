#include "lobby/LobbyComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "lobby/UI_Lobby.h"
#include "shell/language/LocalizeText.h"

namespace velmora {

void RegisterLobbyComponents(ComponentTypes& types) {
    types.Add<UI_Lobby>();
}

}  // namespace velmora

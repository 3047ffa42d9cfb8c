#include "lobby/LobbyComponents.h"

#include "engine/scene/ComponentTypes.h"

namespace velmora {

void RegisterLobbyComponents(ComponentTypes& types) {
    types.Add<>();
}

}  // namespace velmora

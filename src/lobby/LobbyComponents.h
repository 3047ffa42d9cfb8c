/*
 * Declares the registration of the lobby's components, needing no more than a forward declaration.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterLobbyComponents(ComponentTypes& types);

}  // namespace velmora

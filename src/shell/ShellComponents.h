/*
 * Declares the call that adds the shell's components to a registry.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterShellComponents(ComponentTypes& types);

}  // namespace velmora

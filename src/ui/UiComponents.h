/*
 * Declares the call that adds the interface's component types to a registry.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterUiComponents(ComponentTypes& types);

}  // namespace velmora

/*
 * Declares the single entry point for registering the screens' component types.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterScreensComponents(ComponentTypes& types);

}  // namespace velmora

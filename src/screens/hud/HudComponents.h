/*
 * Declares the call that registers the component types of these screens.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterHudComponents(ComponentTypes& types);

}  // namespace velmora

/*
 * Declares the one call that registers the map's component types.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterMapComponents(ComponentTypes& types);

}  // namespace velmora

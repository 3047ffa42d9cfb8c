/*
 * Declares the one call that registers the station components with a ComponentTypes.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterStationComponents(ComponentTypes& types);

}  // namespace velmora

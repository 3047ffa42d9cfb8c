/*
 * Declares the function that registers the hotel's spot components.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterSpotComponents(ComponentTypes& types);

}  // namespace velmora

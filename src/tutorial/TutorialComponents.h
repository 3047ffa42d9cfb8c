/*
 * Declares the call that registers the tutorial's component types.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterTutorialComponents(ComponentTypes& types);

}  // namespace velmora

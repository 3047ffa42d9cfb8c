/*
 * Declares the one call that registers the result screens' component types.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterResultComponents(ComponentTypes& types);

}  // namespace velmora

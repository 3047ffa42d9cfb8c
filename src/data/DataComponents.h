/*
 * Lets RegisterComponents add the data components without including their headers.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterDataComponents(ComponentTypes& types);

}  // namespace velmora

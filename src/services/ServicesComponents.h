/*
 * Declares the call that enters the services' components in a ComponentTypes.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterServicesComponents(ComponentTypes& types);

}  // namespace velmora

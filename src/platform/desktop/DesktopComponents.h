/*
 * Declares the registration call, for which a forward-declared registry is enough.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterDesktopComponents(ComponentTypes& types);

}  // namespace velmora

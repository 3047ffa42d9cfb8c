/*
 * Declares one registration function, with a forward declaration that spares includers the header
 * of ComponentTypes.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterGuestComponents(ComponentTypes& types);

}  // namespace velmora

/*
 * Declares the call that registers the popup components with a `ComponentTypes`.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterPopupComponents(ComponentTypes& types);

}  // namespace velmora

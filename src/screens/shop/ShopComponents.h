/*
 * Declares the one call that adds the shop's components.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterShopComponents(ComponentTypes& types);

}  // namespace velmora

/*
 * Declares the one function that registers the sale components.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterSaleComponents(ComponentTypes& types);

}  // namespace velmora

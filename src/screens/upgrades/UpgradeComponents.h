/*
 * Declares the call that enters the upgrade screens' components in a ComponentTypes.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterUpgradeComponents(ComponentTypes& types);

}  // namespace velmora

/*
 * Declares the one call that registers the dormant UI components.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterDormantUiComponents(ComponentTypes& types);

}  // namespace velmora

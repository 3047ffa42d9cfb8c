/*
 * Declares the one call that registers the staff's component types.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterStaffComponents(ComponentTypes& types);

}  // namespace velmora

/*
 * Declares the single call that registers all these component groups.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterLevelComponents(ComponentTypes& types);

}  // namespace velmora

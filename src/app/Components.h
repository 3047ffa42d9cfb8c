#pragma once

namespace velmora {

class ComponentTypes;

/// Every component of the game that content may name. The engine registers its own.
void RegisterComponents(ComponentTypes& types);

}  // namespace velmora

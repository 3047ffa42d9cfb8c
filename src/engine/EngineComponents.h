/*
 * Declares the call that registers the engine's components.
 */
#pragma once

namespace velmora {

// Enough for a reference parameter, which spares includers the full header.
class ComponentTypes;

void RegisterEngineComponents(ComponentTypes& types);

}  // namespace velmora

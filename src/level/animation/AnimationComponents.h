/*
 * Declares the call that registers the animation component classes.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterAnimationComponents(ComponentTypes& types);

}  // namespace velmora

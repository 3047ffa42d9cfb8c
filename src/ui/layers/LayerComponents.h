/*
 * Declares the call that registers the layer components.
 */
#pragma once

namespace velmora {

class ComponentTypes;

void RegisterLayerComponents(ComponentTypes& types);

}  // namespace velmora

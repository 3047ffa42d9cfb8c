#pragma once

#include <pugixml.hpp>

namespace velmora {

/// Gives the flat fills of shapes in the classes `toon`, `soft` and `lined` their gradient and outline. The gradients
/// are added to `defs`.
void ApplyHouseStyle(pugi::xml_node root, pugi::xml_node defs);

}  // namespace velmora

#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/HexColour.h"
#include "bake/art/SvgFile.h"

namespace velmora {

/// Copies one drawing into a document that stands alone: each <use> becomes what it names, recoloured by `data-swap`,
/// and the gradients, clips and filters that are referred to are brought along into `defs`.
class SvgInliner {
public:
    SvgInliner(SvgLibrary& library, pugi::xml_node defs) : library(library), defs(defs) {}

    /// Appends the root or a symbol of `file` to `parent` as a group.
    void Append(const SvgFile& file, pugi::xml_node drawing, pugi::xml_node parent);

private:
    /// Where an element comes from, and the recolourings that it is under, outermost first.
    struct Scope {
        const SvgFile* file;
        std::vector<std::vector<std::pair<HexColour, HexColour>>> swaps;
    };
    struct Target {
        const SvgFile* file;
        pugi::xml_node element;
    };

    pugi::xml_node Copy(Scope scope, pugi::xml_node source, pugi::xml_node parent);
    void CopyUse(Scope scope, pugi::xml_node use, pugi::xml_node parent);
    pugi::xml_node GroupOfRoot(const Scope& scope, pugi::xml_node parent);
    void CopyAttributes(const Scope& scope, pugi::xml_node source, pugi::xml_node copy);
    std::string Rewrite(const Scope& scope, pugi::xml_node source, std::string_view name, std::string value);
    std::string Import(Scope scope, pugi::xml_node source, const std::string& reference);
    Target Resolve(const SvgFile& file, pugi::xml_node source, const std::string& reference);
    static void AddSwap(Scope& scope, pugi::xml_node source);

    SvgLibrary& library;
    pugi::xml_node defs;
    std::map<std::pair<pugi::xml_node, std::string>, std::string> imported;
    std::vector<pugi::xml_node> openUses;
};

}  // namespace velmora

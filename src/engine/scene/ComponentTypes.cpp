/*
 * Helps to fill components from content: it resolves names to objects, merges the descriptions of
 * one component, and matches a field that none of them gives to an object of its name.
 */
#include "engine/scene/ComponentTypes.h"

#include <boost/core/demangle.hpp>

namespace velmora {

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Keeps what follows the last colon: "a::b::Label" gives "Label".
    const size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

SceneObject& ResolveObject(const ContentNode& reference) {
    const std::string& path = reference.String();
    for (SceneObject* from = reference.Scope(); from; from = from->Parent()) {
        if (path == ".") return *from;
        // At each step outwards, what lies below is tried before the object itself, so a child
        // wins over a parent of the same name.
        if (SceneObject* found = from->Find(path)) return *found;
        if (from->name == path) return *from;
    }
    reference.Fail(fmt::format("there is no object \"{}\"", path));
}

std::vector<std::pair<std::string_view, ContentNode>> ComponentTypes::FinalFields(
    std::span<const ContentNode> descriptions) {
    std::vector<std::pair<std::string_view, ContentNode>> fields;
    for (const ContentNode& description : descriptions) {
        for (const auto& field : description.Fields()) {
            // A later value replaces the earlier one whole: a = 1, b = 2 followed by b = 3 leaves
            // a = 1, b = 3.
            std::erase_if(fields, [&](const auto& earlier) { return earlier.first == field.first; });
            fields.push_back(field);
        }
    }
    return fields;
}

SceneObject* ComponentTypes::FindUnmentioned(std::string_view field, std::span<const ContentNode> descriptions,
                                             bool required) {
    if (std::ranges::any_of(descriptions, [&](const ContentNode& node) { return node.Find(field).has_value(); })) {
        return nullptr;
    }
    SceneObject* found = descriptions.back().Scope()->Find(field);
    if (!found && required) {
        descriptions.back().Fail(fmt::format("expected a field \"{}\", or an object of that name below", field));
    }
    return found;
}

}  // namespace velmora

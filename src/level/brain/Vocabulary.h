#pragma once

#include <memory>

#include "engine/assets/Read.h"

namespace velmora {

/// One of the actions or decisions that a behaviour graph may name, and how to make it from its parameter.
template <class Base>
struct Word {
    std::string_view name;
    std::shared_ptr<Base> (*make)(const ContentNode& parameter);
    bool hasParameter = false;
};

/// Reads `"Name"` or `{"Name": parameter}`.
template <class Base>
std::shared_ptr<Base> ReadWord(const ContentNode& node, std::string_view kind, std::span<const Word<Base>> words) {
    const bool hasParameter = !node.IsString();
    if (hasParameter && node.Fields().size() != 1) node.Fail("expected one name with its parameter");
    const auto [name, parameter] =
        hasParameter ? node.Fields().front() : std::pair(std::string_view(node.String()), node);

    std::vector<std::string_view> known;
    for (const Word<Base>& word : words) {
        known.push_back(word.name);
        if (word.name != name) continue;
        if (word.hasParameter != hasParameter)
            node.Fail(hasParameter ? "it takes no parameter" : "it needs a parameter");
        return word.make(parameter);
    }
    FailUnknown(node, kind, name, known);
}

}  // namespace velmora

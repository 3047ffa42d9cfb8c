/*
 * Checks lettering and turns a style's name into its asset under `styles/`; in content a null
 * gives the default style, while a name must first pass `Content::Require`.
 */
#include "engine/text/TextStyle.h"

namespace velmora {
namespace {

constexpr float kWidestOutline = 0.5f;

std::string PathOf(const std::string& name) {
    return "styles/" + name;
}

}  // namespace

void Lettering::Check(const ContentNode& at) const {
    if (outline < 0 || outline > kWidestOutline)
        at.Fail(fmt::format("expected an outline from 0 to {} of the font size", kWidestOutline));
}

// Uses the member, as the parameter has been moved from by then.
TextStyle::TextStyle(std::string name) : name(std::move(name)), lettering(Asset<Lettering>::Load(PathOf(this->name))) {}

void ReadValue(const ContentNode& node, TextStyle& style) {
    if (!node.IsNull()) Content::Require(PathOf(node.String()), node);
    style = node.IsNull() ? TextStyle() : TextStyle(node.String());
}

}  // namespace velmora

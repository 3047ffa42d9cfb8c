/*
 * Walks a drawing from the top down and rewrites the paint of its shapes and text according to
 * class names. The inherited state is passed by value, so what an element sets reaches its
 * descendants but not its siblings. Gradients are shared through `defs`, one for each fill colour,
 * while strokes that the source gives itself are left alone.
 */
#include "bake/art/HouseStyle.h"

#include <algorithm>
#include <string>

#include "bake/art/HexColour.h"
#include "bake/core/Words.h"

namespace velmora {

namespace {

constexpr HexColour kLight{{0xff, 0xff, 0xff}};
constexpr HexColour kShade{{0x3c, 0x18, 0x40}};
constexpr int kTopLightPercent = 22;
constexpr int kBottomShadePercent = 10;
constexpr int kOutlineShadePercent = 62;
constexpr std::array<std::string_view, 6> kShapes = {"rect", "circle", "ellipse", "path", "polygon", "polyline"};

/// What an element has from its ancestors and its own attributes.
struct Paint {
    bool gradient = false;
    bool outline = false;
    // Empty when no fill was given or when it is not a hex colour, such as none or a url; such
    // elements are left unstyled.
    std::optional<HexColour> fill;
    bool hasStroke = false;
    bool hasWidth = false;
    bool hasJoin = false;
};

Paint Inherit(Paint paint, pugi::xml_node element) {
    for (const std::string& name : SplitWords(element.attribute("class").value())) {
        // Other class names change nothing, and the last known one wins: "lined soft" ends with a
        // gradient and no outline. The name flat switches off both.
        if (name != "toon" && name != "soft" && name != "lined" && name != "flat") continue;
        paint.gradient = name == "toon" || name == "soft";
        paint.outline = name == "toon" || name == "lined";
    }
    // A fill that does not parse clears the inherited one, so fill="none" inside a coloured group
    // stays unfilled.
    if (const auto fill = element.attribute("fill")) paint.fill = HexColour::Parse(fill.value());
    paint.hasStroke |= !element.attribute("stroke").empty();
    paint.hasWidth |= !element.attribute("stroke-width").empty();
    paint.hasJoin |= !element.attribute("stroke-linejoin").empty();
    return paint;
}

void Set(pugi::xml_node element, const char* name, const std::string& value) {
    // Appending alone would leave two attributes of the same name.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

std::string GradientOf(HexColour fill, pugi::xml_node defs) {
    // The id comes from the colour, so a second shape filled with #ff0000 finds soft-ff0000 and
    // reuses it.
    const std::string id = "soft-" + fill.Text().substr(1);
    if (!defs.find_child_by_attribute("id", id.c_str())) {
        auto gradient = defs.append_child("linearGradient");
        Set(gradient, "id", id);
        // Unset, x2 is 100% and y2 is 0, which runs left to right; these values turn the gradient
        // to run from top to bottom.
        Set(gradient, "x2", "0");
        Set(gradient, "y2", "1");
        Set(gradient.append_child("stop"), "stop-color", fill.Towards(kLight, kTopLightPercent).Text());
        auto bottom = gradient.append_child("stop");
        Set(bottom, "offset", "1");
        Set(bottom, "stop-color", fill.Towards(kShade, kBottomShadePercent).Text());
    }
    return "url(#" + id + ")";
}

void Style(pugi::xml_node element, Paint inherited, pugi::xml_node defs) {
    const std::string_view name = element.name();
    const bool isText = name == "text";
    // Small lettering would drown in an outline, so text has to ask for the style itself.
    if (isText) inherited.gradient = inherited.outline = false;
    const Paint paint = Inherit(inherited, element);
    if (!isText && std::find(kShapes.begin(), kShapes.end(), name) == kShapes.end()) {
        // Only elements outside the list of shapes are descended into, so the children of a text
        // keep what the text itself gets.
        for (const auto child : element.children()) Style(child, paint, defs);
        return;
    }
    if (!paint.fill) return;
    if (paint.gradient) Set(element, "fill", GradientOf(*paint.fill, defs));
    if (!paint.outline) return;
    // The stroke is derived from the parsed flat fill, as the attribute may hold a gradient's url
    // by now. A white fill gives a red channel of (255 * 38 + 60 * 62) / 100 = 134.
    if (!paint.hasStroke) Set(element, "stroke", paint.fill->Towards(kShade, kOutlineShadePercent).Text());
    if (!paint.hasWidth) Set(element, "stroke-width", isText ? "4" : "2");
    if (!paint.hasJoin) Set(element, "stroke-linejoin", "round");
    // The stroke goes under the letters, so the inner half of its width of 4 does not eat into
    // them.
    if (isText) Set(element, "paint-order", "stroke");
}

}  // namespace

void ApplyHouseStyle(pugi::xml_node root, pugi::xml_node defs) {
    Style(root, {}, defs);
}

}  // namespace velmora

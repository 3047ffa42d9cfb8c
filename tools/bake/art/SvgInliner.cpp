/*
 * Copies a drawing into an output tree so that it needs no other file: each use is replaced by a
 * copy of its target, and whatever a url or href names is copied into `defs` under a new id. Copy
 * and CopyUse walk the elements, and attributes pass through Rewrite, which recolours them and
 * calls Import for references; Import then calls Copy again. A scope carries the file that
 * references are relative to and the swaps in force. It is mostly passed by value, so a swap ends
 * with its subtree, while the open uses and the imported elements are shared by the whole run.
 */
#include "bake/art/SvgInliner.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/core/Words.h"

namespace velmora {

namespace {

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A symbol or a root svg becomes a plain group, since the output has its own svg element and
// viewBox.
bool IsDrawing(pugi::xml_node element) {
    return IsOneOf(element.name(), {"symbol"}) || element.parent().type() == pugi::node_document;
}

// These are skipped while walking children and copied only when something refers to them.
bool DrawsNothingInPlace(pugi::xml_node element) {
    return IsOneOf(element.name(), {"defs", "symbol", "linearGradient", "radialGradient", "clipPath", "mask", "filter",
                                    "pattern", "marker", "title", "desc", "metadata"});
}

}  // namespace

void SvgInliner::Append(const SvgFile& file, pugi::xml_node drawing, pugi::xml_node parent) {
    const Scope scope{&file, {}};
    // Copy gives the root's attributes to the group it makes for the root. A symbol would lose
    // them, so it is put inside a group that carries them, and a fill set on the svg still reaches
    // it.
    Copy(scope, drawing, drawing == file.Root() ? parent : GroupOfRoot(scope, parent));
}

pugi::xml_node SvgInliner::Copy(Scope scope, pugi::xml_node source, pugi::xml_node parent) {
    if (IsOneOf(source.name(), {"image", "style"})) scope.file->Fail(source, "expected shapes and attributes only");
    // This comes before the attributes are copied, so an element's data-swap also recolours the
    // element itself.
    AddSwap(scope, source);
    auto copy = parent.append_child(IsDrawing(source) ? "g" : source.name());
    CopyAttributes(scope, source, copy);
    const bool holdsText = IsOneOf(source.name(), {"text", "tspan"});
    for (const auto child : source.children()) {
        if (child.type() != pugi::node_element) {
            // Outside of text, loose characters and comments are dropped.
            if (holdsText) copy.append_copy(child);
        } else if (IsOneOf(child.name(), {"use"})) {
            CopyUse(scope, child, copy);
        } else if (!DrawsNothingInPlace(child)) {
            Copy(scope, child, copy);
        }
    }
    return copy;
}

void SvgInliner::CopyUse(Scope scope, pugi::xml_node use, pugi::xml_node parent) {
    const SvgFile& file = *scope.file;
    // The list holds the uses now being expanded, so meeting one again means that its target leads
    // back to it, and the recursion would not end.
    if (std::count(openUses.begin(), openUses.end(), use))
        file.Fail(use, "expected a drawing that does not use itself");
    // The attribute copy drops these two from a use, so they are refused here and not silently
    // lost.
    if (use.attribute("width") || use.attribute("height")) {
        file.Fail(use, R"x(expected transform="scale(...)" in place of width and height)x");
    }
    const auto href = use.attribute("href") ? use.attribute("href") : use.attribute("xlink:href");
    const Target target = Resolve(file, use, href.value());
    const auto offset = [&](const char* axis) {
        return use.attribute(axis) ? file.Numbers(use, axis, "number")[0] : 0;
    };
    std::string transform = use.attribute("transform").value();
    // The offset goes after the use's own transform, as SVG defines it: "scale(2)" with x = 5
    // gives "scale(2) translate(5 0)", which moves by 10.
    if (offset("x") != 0 || offset("y") != 0) transform += fmt::format(" translate({} {})", offset("x"), offset("y"));

    AddSwap(scope, use);
    // The target's references are relative to its own file, but the swaps of the use still apply
    // to it.
    const Scope inner{target.file, scope.swaps};
    openUses.push_back(use);
    pugi::xml_node placed;
    if (IsOneOf(parent.name(), {"clipPath"})) {
        // A clip path may hold no groups.
        placed = Copy(inner, target.element, parent);
        // With no group to hold the use's transform, it is joined with the target's own, which
        // comes last and so applies to the shape first.
        transform += placed.attribute("transform").value();
    } else {
        // A target from another file gets the attributes of that file's root around it. Those of
        // the same file are already in force further up.
        placed = (target.file == &file ? parent : GroupOfRoot(inner, parent)).append_child("g");
        // The use's own attributes are read in the outer scope, because their references belong to
        // the file that holds the use.
        CopyAttributes(scope, use, placed);
        // A use that points at another use has to be expanded as well; Copy would leave it as an
        // element that refers to something.
        if (IsOneOf(target.element.name(), {"use"})) {
            CopyUse(inner, target.element, placed);
        } else {
            Copy(inner, target.element, placed);
        }
    }
    openUses.pop_back();
    // The copied attributes may already include a transform, which the combined one replaces.
    placed.remove_attribute("transform");
    if (!transform.empty()) placed.append_attribute("transform") = transform.c_str();
}

pugi::xml_node SvgInliner::GroupOfRoot(const Scope& scope, pugi::xml_node parent) {
    auto group = parent.append_child("g");
    CopyAttributes(scope, scope.file->Root(), group);
    return group;
}

void SvgInliner::CopyAttributes(const Scope& scope, pugi::xml_node source, pugi::xml_node copy) {
    const auto set = [&](const std::string& name, const std::string& value) {
        // Replacing lets a declaration from style, which is handled last, win over the attribute
        // of the same name, as it does in CSS.
        copy.remove_attribute(name.c_str());
        copy.append_attribute(name.c_str()) = Rewrite(scope, source, name, value).c_str();
    };
    const bool becomesGroup = IsDrawing(source) || IsOneOf(source.name(), {"use"});
    for (const auto attribute : source.attributes()) {
        std::string_view name = attribute.name();
        if (name == "xlink:href") name = "href";
        // Ids are dropped because one element may be copied several times; Import gives new ones
        // where they are needed.
        if (name == "id" || name == "style" || name.starts_with("data-") || name.starts_with("xmlns")) continue;
        // On a group these have no meaning: a use's position is already in its transform, and its
        // target is expanded in place.
        if (becomesGroup && IsOneOf(name, {"x", "y", "width", "height", "viewBox", "href"})) continue;
        set(std::string(name), attribute.value());
    }
    // Paints written as style become attributes, so that swaps and the house style see them.
    std::string style;
    for (const std::string& declaration : SplitWords(source.attribute("style").value(), ";")) {
        const auto words = SplitWords(declaration, ": \t\r\n");
        if (words.size() == 2 && IsOneOf(words[0], {"fill", "stroke", "stroke-width", "stop-color"})) {
            set(words[0], words[1]);
        } else {
            style += declaration + ";";
        }
    }
    // What is left still passes through Rewrite, so a url inside it is imported too.
    if (!style.empty()) set("style", style);
}

std::string SvgInliner::Rewrite(const Scope& scope, pugi::xml_node source, std::string_view name, std::string value) {
    if (name == "href") return Import(scope, source, value);
    // A family with a digit in its name is passed over unless it is quoted.
    if (name == "font-family" && value.find_first_of("'\",") == std::string::npos) return "'" + value + "'";
    // Each url is replaced between its brackets, so url('art.svg#a') becomes url(#d0). The search
    // goes on after the opening bracket, so the same url is not found twice.
    for (size_t at = value.find("url("); at != std::string::npos; at = value.find("url(", at)) {
        at += 4;
        const size_t length = value.find(')', at) - at;
        const auto words = SplitWords(value.substr(at, length), "'\"");
        value.replace(at, length, Import(scope, source, words.empty() ? "" : words[0]));
    }
    if (!value.starts_with('#')) return value;
    auto colour = HexColour::Parse(value);
    if (!colour) {
        const bool hasAlpha = value.size() == 5 || value.size() == 9;
        // Colours with alpha, #rgba and #rrggbbaa, pass through unchanged and take no part in
        // swaps.
        if (hasAlpha) return value;
        scope.file->Fail(source, fmt::format(R"(expected {}="#rrggbb", found "{}")", name, value));
    }
    // Swaps run from the innermost outwards, each on the result of the one before: an inner
    // #f00:#00f followed by an outer #00f:#0f0 gives #00ff00. Within one list only the first match
    // counts, so "#f00:#00f #00f:#f00" exchanges two colours.
    for (auto swap = scope.swaps.rbegin(); swap != scope.swaps.rend(); ++swap) {
        const auto match = std::find_if(swap->begin(), swap->end(), [&](auto& pair) { return pair.first == *colour; });
        if (match != swap->end()) colour = match->second;
    }
    return colour->Text();
}

std::string SvgInliner::Import(Scope scope, pugi::xml_node source, const std::string& reference) {
    const Target target = Resolve(*scope.file, source, reference);
    std::string recolouring;
    // The swaps are part of the key, because one gradient under two recolourings needs two copies.
    // The semicolon keeps lists apart, as two pairs in one list act differently from the same
    // pairs in nested lists.
    for (const auto& swap : scope.swaps) {
        for (const auto& [from, to] : swap) recolouring += from.Text() + to.Text();
        recolouring += ';';
    }
    // The id is entered before the element is copied, so a reference that leads back here finds
    // the id and does not recurse forever. Ids count up from d0.
    const auto [entry, isNew] =
        imported.try_emplace({target.element, recolouring}, fmt::format("d{}", imported.size()));
    if (isNew) {
        // The switch comes after the reference has been resolved, since that is relative to the
        // old file while the copied element's references are relative to the new one.
        scope.file = target.file;
        Copy(scope, target.element, defs).append_attribute("id") = entry->second.c_str();
    }
    return "#" + entry->second;
}

SvgInliner::Target SvgInliner::Resolve(const SvgFile& file, pugi::xml_node source, const std::string& reference) {
    // "#a" names an element of this file, "art.svg#a" one of another file, and "art.svg" that
    // file's root. An empty reference names no regular file and fails, as does a use without href.
    const size_t hash = reference.find('#');
    const SvgFile* owner = &file;
    if (hash != 0) {
        const auto path = file.Path().parent_path() / reference.substr(0, hash);
        if (!std::filesystem::is_regular_file(path)) {
            file.Fail(source, fmt::format(R"(expected "{}" to name a file, relative to this one)", reference));
        }
        owner = &library.Open(path);
    }
    const auto element = hash == std::string::npos ? owner->Root() : owner->Find(reference.substr(hash + 1));
    // The failure is reported at the element that refers, even when the id was sought in another
    // file.
    if (!element) file.Fail(source, fmt::format(R"(expected "{}" to name an element's id)", reference));
    return {owner, element};
}

// Adds to the caller's scope in place, so the caller has to hold a copy of its own. The new list
// goes last, which makes it the innermost.
void SvgInliner::AddSwap(Scope& scope, pugi::xml_node source) {
    const auto attribute = source.attribute("data-swap");
    if (!attribute) return;
    auto& swap = scope.swaps.emplace_back();
    for (const std::string& pair : SplitWords(attribute.value())) {
        const size_t colon = pair.find(':');
        const auto from = HexColour::Parse(pair.substr(0, colon));
        // Without a colon, colon + 1 would wrap round to 0 and read the first colour again, so
        // that case is made to fail.
        const auto to = colon == std::string::npos ? std::nullopt : HexColour::Parse(pair.substr(colon + 1));
        if (!from || !to) {
            scope.file->Fail(source, fmt::format(R"(expected data-swap="#from:#to ...", found "{}")", pair));
        }
        swap.emplace_back(*from, *to);
    }
}

}  // namespace velmora

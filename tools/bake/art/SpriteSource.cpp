/*
 * Turns SVG files into sprites: each drawing is checked, measured, and expanded into a document of
 * its own. One library serves a whole load, so a file that several sprites draw on is parsed once,
 * and its nodes stay valid until the last sprite is read.
 */
#include "bake/art/SpriteSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "bake/art/AtlasLayout.h"
#include "bake/art/HouseStyle.h"
#include "bake/art/SvgInliner.h"
#include "bake/core/BakeError.h"
#include "bake/core/Files.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

std::string Expand(SvgLibrary& library, const SvgFile& file, pugi::xml_node drawing, const std::string& viewBox) {
    pugi::xml_document document;
    auto root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("viewBox") = viewBox.c_str();
    const auto defs = root.append_child("defs");
    // Inlining comes first, because it applies the colour swaps and turns style declarations into
    // attributes, and the house style derives its gradients and outlines from the resulting fills.
    SvgInliner(library, defs).Append(file, drawing, root);
    ApplyHouseStyle(root, defs);
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

SpriteSource ReadSprite(SvgLibrary& library, const SvgFile& file, pugi::xml_node drawing, std::string name) {
    const auto box = file.Numbers(drawing, "viewBox", "x y width height");
    if (std::min(box[2], box[3]) <= 0 || std::max(box[2], box[3]) > AtlasLayout::kLargestSprite) {
        file.Fail(drawing, fmt::format("expected a width and height of 1 to {}", AtlasLayout::kLargestSprite));
    }
    SpriteSource sprite{.name = std::move(name), .file = file.Path()};
    // Fractions round up, and the rounded size also goes into the new viewBox, so one unit stays
    // one art pixel: a width of 10.2 becomes 11 with a strip of space, not a stretched drawing.
    sprite.width = static_cast<int>(std::ceil(box[2]));
    sprite.height = static_cast<int>(std::ceil(box[3]));
    if (drawing.attribute("data-pivot")) {
        const auto pivot = file.Numbers(drawing, "data-pivot", "x y");
        // In a viewBox of "0 0 40 20", a data-pivot of "10 20" becomes {0.25, 0}: a quarter along,
        // at the bottom. A point outside the box is accepted.
        sprite.pivot = {(pivot[0] - box[0]) / sprite.width, 1 - (pivot[1] - box[1]) / sprite.height};
    }
    if (drawing.attribute("data-slice")) {
        const auto slice = file.Numbers(drawing, "data-slice", "left top right bottom");
        // Opposite borders may meet but not overlap.
        if (*std::min_element(slice.begin(), slice.end()) < 0 || slice[0] + slice[2] > sprite.width ||
            slice[1] + slice[3] > sprite.height) {
            file.Fail(drawing, "expected data-slice borders that fit inside the viewBox");
        }
        // The attribute lists left, top, right, bottom, while the field holds left, bottom, right,
        // top: "1 2 3 4" becomes {1, 4, 3, 2}.
        sprite.slice = {slice[0], slice[3], slice[2], slice[1]};
    }
    sprite.svg =
        Expand(library, file, drawing, fmt::format("{} {} {} {}", box[0], box[1], sprite.width, sprite.height));
    return sprite;
}

}  // namespace

std::vector<SpriteSource> LoadSprites(const fs::path& fileOrFolder) {
    const bool isFolder = fs::is_directory(fileOrFolder);
    SvgLibrary library;
    std::vector<SpriteSource> sprites;
    for (const fs::path& path : isFolder ? FilesBelow(fileOrFolder) : std::vector{fileOrFolder}) {
        if (path.extension() != ".svg") continue;
        const SvgFile& file = library.Open(path);
        // In a folder, ui/button.svg is named ui/button, and its symbol ok is named ui/button/ok.
        // A single file is named without its folders.
        const std::string name =
            (isFolder ? path.lexically_relative(fileOrFolder) : path.filename()).replace_extension();
        // A file with symbols directly under its root is a collection: each symbol is a sprite,
        // and the root is not.
        if (!file.Root().child("symbol")) sprites.push_back(ReadSprite(library, file, file.Root(), name));
        for (const auto symbol : file.Root().children("symbol")) {
            if (!symbol.attribute("id")) file.Fail(symbol, "expected an id, which names the sprite");
            sprites.push_back(ReadSprite(library, file, symbol, name + "/" + symbol.attribute("id").value()));
        }
    }
    // Names can meet across files: the symbol b in a.svg and the file a/b.svg are both a/b.
    std::set<std::string> names;
    for (const SpriteSource& sprite : sprites) {
        if (names.insert(sprite.name).second) continue;
        throw BakeError(sprite.file, fmt::format(R"(expected a name of its own, but "{}" is taken)", sprite.name));
    }
    return sprites;
}

}  // namespace velmora

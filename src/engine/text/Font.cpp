/*
 * Turns font names into open faces, which the whole application shares through one map. `Face`
 * opens a file on first use and later finds it in the map, while `OpenAll` does the same ahead of
 * time for the whole folder. Reading a font from content only checks that it exists, without
 * opening it.
 */
#include "engine/text/Font.h"

#include "engine/assets/Content.h"
#include "engine/core/Application.h"
#include "engine/text/FontFace.h"

namespace velmora {
namespace {

constexpr const char* kFallback = "DejaVuSans-Bold";

struct OpenFaces {
    std::map<std::string, FontFace> byName;
};

/// Empty when there is no such font.
std::filesystem::path FileOf(const std::string& name) {
    for (const char* ending : {".otf", ".ttf"}) {
        std::filesystem::path file = Content::Locate("fonts/" + name + ending);
        if (exists(file)) return file;
    }
    return {};
}

}  // namespace

FontFace& Font::Face() const {
    auto& faces = AppState<OpenFaces>().byName;
    if (const auto found = faces.find(name); found != faces.end()) return found->second;
    const std::filesystem::path file = FileOf(name);
    if (file.empty()) throw ContentError(fmt::format("fonts/{}: no such font", name));
    // References into a `std::map` outlive later insertions, so a face handed out stays valid as
    // others open.
    return faces.try_emplace(name, file).first->second;
}

void Font::OpenAll() {
    // With the error code, a missing folder gives an empty loop instead of an exception.
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(Content::Locate("fonts"), absent)) {
        if (entry.path().extension() == ".otf" || entry.path().extension() == ".ttf")
            Font(entry.path().stem().string()).Face();
    }
}

FontFace& Font::FaceFor(char32_t character) const {
    FontFace& own = Face();
    if (own.Has(character)) return own;
    FontFace& fallback = Font(kFallback).Face();
    // If neither face has the character, the font's own draws whatever it has for missing ones.
    return fallback.Has(character) ? fallback : own;
}

void ReadValue(const ContentNode& node, Font& font) {
    const std::string& name = node.String();
    if (!AppState<OpenFaces>().byName.contains(name) && FileOf(name).empty())
        node.Fail(fmt::format("unknown font \"{}\"", name));
    font = Font(name);
}

}  // namespace velmora

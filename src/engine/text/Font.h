#pragma once

#include <string>

#include "engine/assets/ContentNode.h"

namespace velmora {

class FontFace;

/// A typeface in the content's `fonts` folder, opened when first measured. In JSON it is its name, which is its
/// file's name without the ending: "Mplus2-Bold".
class Font {
public:
    Font() = default;
    explicit Font(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    bool operator==(const Font&) const = default;

    /// Opens every face of the content's `fonts` folder that is not open yet, so that none is opened in the middle of
    /// play by the first text in it: that takes a few milliseconds each.
    static void OpenAll();

    /// Throws a `ContentError` when its file cannot be opened.
    FontFace& Face() const;
    /// The face that draws the character: its own, or the fallback if only that has it.
    FontFace& FaceFor(char32_t character) const;

private:
    std::string name = "Mplus2-ExtraBold";
};

void ReadValue(const ContentNode& node, Font& font);

}  // namespace velmora

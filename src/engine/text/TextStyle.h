#pragma once

#include "engine/assets/Asset.h"

namespace velmora {

/// How letters are painted. Lengths are shares of the font size, so that one style suits every size.
struct Lettering {
    Color fillColor;
    float outline = 0;
    Color outlineColor;
    /// Where a copy of the outlined letters lies behind them; none at zero.
    Vec2 shadow{0};
    /// The outline's colour when left out.
    std::optional<Color> shadowColor;

    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(Lettering, (), (fillColor, outline, outlineColor, shadow, shadowColor))

/// The `Lettering` in `styles/<name>.json`; in JSON it is that name. The default has no name and is plain white.
class TextStyle {
public:
    TextStyle() = default;
    explicit TextStyle(std::string name);

    const std::string& Name() const { return name; }
    Lettering Get() const { return lettering ? *lettering : Lettering{}; }
    bool operator==(const TextStyle&) const = default;

private:
    std::string name;
    Asset<Lettering> lettering;
};

void ReadValue(const ContentNode& node, TextStyle& style);

}  // namespace velmora

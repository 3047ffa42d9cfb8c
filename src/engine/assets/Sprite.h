#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "engine/core/Math.h"

namespace velmora {

/// One picture of a baked atlas. Its measures are in art pixels, whatever density it is drawn at.
struct AtlasPage {
    /// The start of its files' names: "atlases/kit.0".
    std::string file;
    Vec2 size{0};
    /// A point of solid white, for flat shapes.
    Vec2 white{0};
};

struct SpriteInfo {
    std::string name;
    const AtlasPage* page = nullptr;
    /// From the page's top left corner.
    Rect area;
    /// A share of the size, from the bottom left corner.
    Vec2 pivot{0.5f};
    /// The borders that keep their size when it is stretched.
    Vec2 sliceLeftBottom{0}, sliceRightTop{0};
};

/// A picture in an atlas, or none; cheap to copy, and valid for the whole run. In JSON it is its name, which is the
/// path of its source below `assets/art`: "kit/button/leaf".
class Sprite {
public:
    Sprite() = default;

    /// Empty when there is no such sprite.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return info != nullptr; }
    const SpriteInfo* operator->() const { return info; }
    bool operator==(const Sprite&) const = default;

    /// In art pixels; zero for none.
    Vec2 Size() const { return info ? info->area.Size() : Vec2(0); }
    /// What it covers at its own size with its pivot on the origin.
    Rect Bounds() const { return info ? Rect{-Size() * info->pivot, Size() * (1.0f - info->pivot)} : Rect{}; }

private:
    explicit Sprite(const SpriteInfo* info) : info(info) {}

    const SpriteInfo* info = nullptr;
};

void ReadValue(const ContentNode& node, Sprite& sprite);

}  // namespace velmora

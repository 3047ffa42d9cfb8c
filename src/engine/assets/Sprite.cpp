/*
 * Finds sprites by name, loading an atlas at the first request for a name in it and keeping it in
 * application state. A Sprite is a bare pointer into that state, and its SpriteInfo points on to a
 * page of the same atlas, so loaded entries must stay where they are.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/Content.h"
#include "engine/assets/Read.h"
#include "engine/core/Application.h"

namespace velmora {
namespace {

struct Atlas {
    std::vector<AtlasPage> pages;
    std::map<std::string, SpriteInfo, std::less<>> sprites;
};

// A std::map does not move its entries when others are added, so Sprites already handed out
// survive the loading of further atlases.
struct Atlases {
    std::map<std::string, Atlas, std::less<>> byName;
};

// Needs the complete page list, since it stores a pointer to an element that a later push_back
// could move.
SpriteInfo ReadSprite(const ContentNode& node, const Atlas& atlas) {
    SpriteInfo sprite;
    const auto page = Read<size_t>(node.At("page"));
    if (page >= atlas.pages.size()) node.Fail("there is no such page");
    sprite.page = &atlas.pages[page];
    const auto [x, y, width, height] = Read<std::array<float, 4>>(node.At("rect"));
    // A rect of [10, 20, 30, 40] becomes the corners (10, 20) and (40, 60).
    sprite.area = {{x, y}, {x + width, y + height}};
    ReadValue(node.At("pivot"), sprite.pivot);
    if (const auto slice = node.Find("slice")) {
        const auto borders = Read<Rect>(*slice);
        sprite.sliceLeftBottom = borders.min;
        sprite.sliceRightTop = borders.max;
    }
    return sprite;
}

/// One that does not exist has no sprites.
Atlas LoadAtlas(std::string_view name) {
    Atlas atlas;
    const std::string path = fmt::format("atlases/{}", name);
    if (!Content::Exists(path)) return atlas;

    const auto document = Content::Parse(path);
    const ContentNode root = document->Root();
    const auto sizes = Read<std::vector<Vec2>>(root.At("pages"));
    const auto whites = Read<std::vector<Vec2>>(root.At("white"));
    if (whites.size() != sizes.size()) root.Fail("expected one white point for each page");
    for (size_t i = 0; i < sizes.size(); ++i)
        atlas.pages.push_back({fmt::format("{}.{}", path, i), sizes[i], whites[i]});

    for (const auto& [key, node] : root.At("sprites").Fields()) {
        SpriteInfo sprite = ReadSprite(node, atlas);
        sprite.name = fmt::format("{}/{}", name, key);
        atlas.sprites.emplace(sprite.name, sprite);
    }
    // Moving the atlas out keeps the vector's buffer, and with it the page pointers in the
    // sprites; a copy would leave them pointing at the old pages.
    return atlas;
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    // "kit/button/leaf" gives "kit"; a name without a slash is taken whole.
    const std::string_view atlasName = name.substr(0, name.find('/'));
    auto& atlases = AppState<Atlases>().byName;
    auto atlas = atlases.find(atlasName);
    // An atlas that has no file is stored too, as an empty one, so later requests do not look for
    // it again.
    if (atlas == atlases.end()) atlas = atlases.emplace(atlasName, LoadAtlas(atlasName)).first;

    const auto found = atlas->second.sprites.find(name);
    return found == atlas->second.sprites.end() ? Sprite() : Sprite(&found->second);
}

void ReadValue(const ContentNode& node, Sprite& sprite) {
    sprite = node.IsNull() ? Sprite() : Sprite::Find(node.String());
    if (!sprite && !node.IsNull()) node.Fail(fmt::format("unknown sprite \"{}\"", node.String()));
}

}  // namespace velmora

#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/assets/Sprite.h"

namespace velmora {

enum class CopyKind { Plain, Grey, Silhouette };

constexpr float Lightness(float red, float green, float blue) {
    return 0.3f * red + 0.59f * green + 0.11f * blue;
}

/// Lays out recoloured copies of sprites on pages of their own, as effects first ask for them. It holds no pixels:
/// the textures are painted from its lists.
class EffectAtlas {
public:
    /// Art pixels around each copy that repeat its edge, for filtering.
    static constexpr float kMargin = 2;

    struct Copy {
        Sprite source;
        CopyKind kind;
        const AtlasPage* page;
        Rect area;
    };

    Copy Get(Sprite sprite, CopyKind kind);

    /// Oldest first; null for a page that is not one of its own.
    const std::vector<Copy>* CopiesOn(const AtlasPage& page) const;

private:
    struct Page {
        AtlasPage atlas;
        std::vector<Copy> copies;
        Vec2 cursor{0};
        float shelfHeight = 0;
    };

    Page& PageWithRoom(Vec2 size);

    std::deque<Page> pages;
    std::map<std::pair<const SpriteInfo*, CopyKind>, Copy> copies;
};

}  // namespace velmora

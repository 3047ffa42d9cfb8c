#pragma once

#include <boost/describe.hpp>

#include "engine/assets/Sprite.h"

namespace velmora {

/// How the catalogue presents one item.
struct ItemSprite {
    int id = 0;
    std::string name;
    std::string description;
    /// Indexed by tier.
    std::vector<Sprite> sprites;
    /// Indexed by tier: text keys that say what each tier looks like.
    std::vector<std::string> descriptions;
};
BOOST_DESCRIBE_STRUCT(ItemSprite, (), (id, name, description, sprites, descriptions))

struct UpgradeInfoSprite {
    std::vector<ItemSprite> data;

    /// The art of item `id`, or null for an item that has none.
    const ItemSprite* Find(int id) const {
        for (const ItemSprite& each : data) {
            if (each.id == id) return &each;
        }
        return nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(UpgradeInfoSprite, (), (data))

}  // namespace velmora

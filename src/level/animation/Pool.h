#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class MiniPool;

/// Several pools, told apart by their ids.
class Pool : public Component {
public:
    bool Has(int id) const;
    /// Null when no pool has that id.
    SceneObject* Spawn(int id, Vec2 pos, SceneObject* parent);
    /// Leaves alone an object that came from none of them.
    void Despawn(SceneObject& clone);

private:
    std::vector<Ref<MiniPool>> poolList;

    BOOST_DESCRIBE_CLASS(Pool, (Component), (), (), (poolList))
};

}  // namespace velmora

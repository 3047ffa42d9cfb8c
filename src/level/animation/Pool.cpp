/*
 * Serves several `MiniPool`s as one: spawning goes to the first with the wanted id, and despawning
 * to the first that contains the object.
 */
#include "level/animation/Pool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {

bool Pool::Has(int id) const {
    return std::ranges::any_of(poolList, [id](const Ref<MiniPool>& pool) { return pool->id == id; });
}

SceneObject* Pool::Spawn(int id, Vec2 pos, SceneObject* parent) {
    for (const Ref<MiniPool>& pool : poolList) {
        if (pool->id == id) return &pool->Spawn(pos, parent);
    }
    Log::Debug("Can not find Pool have id =  {}", id);
    return nullptr;
}

void Pool::Despawn(SceneObject& clone) {
    for (const Ref<MiniPool>& pool : poolList) {
        // Asking the pools spares the caller from remembering the id.
        if (pool->Contains(&clone)) return pool->DeSpawn(clone);
    }
}

}  // namespace velmora

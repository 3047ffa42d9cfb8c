/*
 * Keeps the clones it makes in one list and tells idle from used by each clone's own active flag.
 * Spawn switches a clone on and DeSpawn switches it off; no list of free ones is kept. A clone
 * that other code deactivates therefore counts as idle too and may be handed out again.
 */
#include "ui/widgets/MiniPool.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr Vec2 kOutOfView{0, 3000};

}  // namespace

SceneObject& MiniPool::Spawn(Vec2 localPosition, SceneObject* parent) {
    SceneObject& clone = TakeIdle();
    // The first to be handed out is still as the template made it.
    if (!templateScale) templateScale = clone.Scale();
    clone.SetParent(parent ? parent : Container());
    clone.SetLocalPosition(localPosition);
    // Set at each spawn, because the last user may have left the clone at another scale.
    clone.SetScale(*templateScale);
    clone.SetActive(true);
    return clone;
}

SceneObject& MiniPool::TakeIdle() {
    for (const Ref<SceneObject>& clone : cloneList) {
        if (clone && !clone->IsActiveSelf()) return *clone;
    }
    SceneObject& made = originPrefab.Instantiate(Container());
    // The number is the list's size before the clone joins it, so the first ends in "_number_0".
    made.name = fmt::format("{}{}{}", made.name, CLONE_SUFFIX, cloneList.size());
    cloneList.emplace_back(&made);
    return made;
}

void MiniPool::DeSpawn(SceneObject& clone) {
    clone.SetActive(false);
    // Undoes a spawn under another parent, so that the idle clone no longer depends on that
    // object.
    clone.SetParent(Container());
    clone.SetLocalPosition(kOutOfView);
}

std::vector<SceneObject*> MiniPool::GetAllActive() const {
    std::vector<SceneObject*> active;
    for (const Ref<SceneObject>& clone : cloneList) {
        if (clone && clone->IsActiveSelf()) active.push_back(clone);
    }
    return active;
}

bool MiniPool::Contains(const SceneObject* clone) const {
    // Null is turned away first, or it would match an entry that has become empty.
    return clone && std::ranges::count(cloneList, clone, &Ref<SceneObject>::Get) > 0;
}

}  // namespace velmora

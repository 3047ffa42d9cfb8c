/*
 * Walks an object's direct children backwards, and deactivates or destroys those that qualify.
 */
#include "shell/utilities/Extended.h"

#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

template <class Step>
void ForEachChild(SceneObject* root, const Extended::Condition& condition, Step step) {
    if (!root) return;
    // A copy, so that a step which changes the child list cannot upset the walk.
    const std::vector<SceneObject*> children = root->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Children already gone are skipped before the condition sees them; an empty condition
        // accepts the rest.
        if (!(*child)->IsGone() && (!condition || condition(**child))) step(**child);
    }
}

}  // namespace

void Extended::DeactiveAllChild(SceneObject* root, const Condition& condition) {
    ForEachChild(root, condition, [](SceneObject& child) { child.SetActive(false); });
}

void Extended::RemoveAllChild(SceneObject* root, const Condition& condition) {
    ForEachChild(root, condition, [](SceneObject& child) { child.Destroy(); });
}

}  // namespace velmora

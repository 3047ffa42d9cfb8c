#pragma once

#include <optional>
#include "engine/scene/ObjectTemplate.h"

namespace velmora {

/// Hands out clones of one template and takes them back for reuse. It never shrinks.
class MiniPool : public Component {
public:
    static constexpr std::string_view CLONE_SUFFIX = "_number_";

    /// The first idle clone or a new one, active and at the template's scale; without a parent, in the container.
    SceneObject& Spawn(Vec2 localPosition = Vec2(0), SceneObject* parent = nullptr);
    void DeSpawn(SceneObject& clone);

    /// In the order of their making.
    std::vector<SceneObject*> GetAllActive() const;
    bool Contains(const SceneObject* clone) const;

    /// For its owner's use.
    int id = 0;

private:
    void OnStart() override { _clone = cloneList; }
    SceneObject& TakeIdle();

    ObjectTemplate originPrefab;
    /// The pool's own object when there is none.
    OptionalRef<SceneObject> container;
    std::vector<Ref<SceneObject>> cloneList;
    std::vector<Ref<SceneObject>> _clone;
    std::optional<Vec2> templateScale;

    SceneObject* Container() const { return container ? container.Get() : &Object(); }

    BOOST_DESCRIBE_CLASS(MiniPool, (Component), (id), (), (originPrefab, container, cloneList))
};

}  // namespace velmora

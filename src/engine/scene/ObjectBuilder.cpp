/*
 * Builds a tree of objects from content in two stages. Apply walks a description, setting plain
 * fields at once and recursing into children, while Describe attaches components and collects
 * their descriptions in one list. ReadComponents then fills and checks that whole list, so it must
 * follow the walk and come before any hook. The list points into the tree, which must therefore
 * stay alive as long as the builder is at work.
 */
#include "engine/scene/ObjectBuilder.h"

#include <cctype>

#include "engine/assets/Content.h"
#include "engine/core/Application.h"
#include "engine/scene/ObjectTemplate.h"

namespace velmora {
namespace {

// Templates may nest this deep; one level more is taken for a template that contains itself.
constexpr int kDeepestTemplate = 24;

constexpr std::string_view kObjectFields[] = {"name",     "template", "active", "tag",  "position", "depth",   "scale",
                                              "rotation", "anchor",   "pivot",  "size", "set",      "children"};

// Each is a min and a max corner, with y running upwards: top is 1, bottom is 0. Only "fill" has
// two different corners.
constexpr std::pair<std::string_view, Rect> kNamedAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"topLeft", {{0, 1}, {0, 1}}},
    {"topRight", {{1, 1}, {1, 1}}},           {"bottomLeft", {{0, 0}, {0, 0}}},
    {"bottomRight", {{1, 0}, {1, 0}}},        {"fill", {{0, 0}, {1, 1}}},
};

Rect ReadAnchors(const ContentNode& node) {
    if (!node.IsString()) return Read<Rect>(node);
    std::vector<std::string_view> names;
    for (const auto& [name, anchors] : kNamedAnchors) {
        if (name == node.String()) return anchors;
        names.push_back(name);
    }
    FailUnknown(node, "anchor", node.String(), names);
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::BuildScene(const std::string& name, const ContentNode& scene) {
    scene.AllowOnly({"objects"});
    std::unique_ptr<SceneObject> top(new SceneObject(name));
    ObjectBuilder builder;
    builder.AddChildren(*top, scene.At("objects"));
    builder.ReadComponents();
    return top;
}

SceneObject& ObjectBuilder::Instantiate(const ContentNode& description, SceneObject& parent) {
    std::unique_ptr<SceneObject> built(new SceneObject(""));
    ObjectBuilder builder;
    builder.Apply(*built, description);
    // Read before the adoption, while the copy has no parent: the search for a name then ends at
    // the copy's own top.
    builder.ReadComponents();
    SceneObject& object = parent.Adopt(std::move(built));
    // Has to follow the adoption, as an object without a parent counts as inactive.
    object.Awaken();
    return object;
}

void ObjectBuilder::Apply(SceneObject& object, const ContentNode& description) {
    // Goes first wherever the key stands, so that the fields given here override the template's.
    if (const auto reference = description.Find("template")) ApplyTemplate(object, *reference);
    for (const auto& [key, value] : description.Fields()) {
        // The cast matters because isupper is undefined for negative char values. An empty key is
        // treated as a field and fails as unknown.
        const bool isComponent = !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
        isComponent ? Describe(object, key, value) : ApplyField(object, key, value);
    }
}

void ObjectBuilder::ApplyTemplate(SceneObject& object, const ContentNode& reference) {
    // The depth is taken back on the way out, so only nesting counts: thirty templates side by
    // side still have a depth of 1.
    if (++templateDepth > kDeepestTemplate) reference.Fail("the template contains itself");
    const std::string path = ObjectTemplate(reference.String()).ContentPath();
    Content::Require(path, reference);
    Apply(object, Content::Cached(path));
    --templateDepth;
}

void ObjectBuilder::ApplyField(SceneObject& object, std::string_view key, const ContentNode& value) {
    if (key == "template") return;
    if (key == "name") return ReadValue(value, object.name);
    if (key == "active") return ReadValue(value, object.activeSelf);
    if (key == "tag") return ReadValue(value, object.tag);
    if (key == "position") return object.SetAnchoredPosition(Read<Vec2>(value));
    if (key == "depth") return ReadValue(value, object.depth);
    if (key == "scale") return object.SetScale(Read<Vec2>(value));
    if (key == "rotation") return object.SetRotation(Read<float>(value));
    if (key == "anchor") return object.SetAnchors(ReadAnchors(value));
    if (key == "pivot") return object.SetPivot(Read<Vec2>(value));
    if (key == "size") return object.SetExtraSize(Read<Vec2>(value));
    if (key == "children") return AddChildren(object, value);
    if (key != "set") FailUnknown(value, "field", key, kObjectFields);

    for (const auto& [path, changes] : value.Fields()) {
        // Finds only objects that exist by now, such as those the template has made.
        SceneObject* target = object.Find(path);
        if (!target) changes.Fail(fmt::format("there is no object \"{}\" below \"{}\"", path, object.name));
        Apply(*target, changes);
    }
}

void ObjectBuilder::AddChildren(SceneObject& object, const ContentNode& list) {
    for (const ContentNode& child : list.Items()) {
        Apply(object.Adopt(std::unique_ptr<SceneObject>(new SceneObject(""))), child);
    }
}

void ObjectBuilder::Describe(SceneObject& object, std::string_view typeName, const ContentNode& description) {
    const ComponentTypes::Type* type = AppState<ComponentTypes>().Find(typeName);
    if (!type) description.Fail(fmt::format("unknown component \"{}\"", typeName));

    auto known = std::ranges::find_if(components, [&](const Described& described) {
        return described.type == type && &described.component->Object() == &object;
    });
    // A second description of the same type on the same object joins the first component instead
    // of adding another. If a template's component has size 12 and colour red, and its user gives
    // size 20, both descriptions are kept and reading them yields size 20, colour red.
    if (known == components.end()) known = components.insert(known, {&object.Attach(type->make()), type});
    // The scope makes the names in this description resolve from this object outwards, even if the
    // text came from a template.
    known->descriptions.push_back(description.WithScope(&object));
}

void ObjectBuilder::ReadComponents() {
    for (const Described& each : components) each.type->read(*each.component, each.descriptions);
    for (const Described& each : components) each.type->check(*each.component, each.descriptions.back());
}

}  // namespace velmora

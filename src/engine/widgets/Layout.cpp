/*
 * Settles sizes and places from the leaves up, so that a parent measures children that are already
 * done. `Settle` repeats this until a round changes nothing or the rounds run out, then stores the
 * revision and size by which `OnLateFrame` tells whether there is anything to do.
 */
#include "engine/widgets/Layout.h"

#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Text.h"

namespace velmora {
namespace {

/// Widths go down the tree and the heights of wrapped texts come back up, which takes more than one round.
constexpr int kMostRounds = 4;

}  // namespace

void Resize(SceneObject& object, Vec2 size) {
    if (glm::distance(object.Size(), size) > kLayoutTolerance) object.SetSize(size);
}

void Layout::Refresh() {
    Settle(Object());
}

Vec2 Layout::PreferredSizeOf(const SceneObject& object, float width) {
    const auto* element = object.Get<LayoutElement>();
    // A text is measured at the narrower width, so that its height fits the wrapped lines.
    if (element && element->preferredWidth) width = std::min(width, *element->preferredWidth);

    Vec2 size = object.Size();
    if (const auto* group = object.Get<LayoutGroup>()) {
        size = group->PreferredSize();
    } else if (const auto* text = object.Get<Text>()) {
        size = text->PreferredSize(width);
    }
    return element ? element->Override(size) : size;
}

void Layout::OnEnable() {
    // Forces a pass in the next late frame, as no revision equals an empty one.
    settledRevision.reset();
}

void Layout::OnLateFrame() {
    if (settledRevision != Object().ShapeRevision() || settledSize != Object().Size()) Refresh();
}

void Layout::Settle(SceneObject& object) {
    std::vector<Layout*> layouts;
    for (const auto& component : object.Components()) {
        auto* layout = dynamic_cast<Layout*>(component.get());
        // A disabled layout takes part only if it is the one being refreshed.
        if (layout && (layout->IsEnabled() || layout == this)) layouts.push_back(layout);
    }
    for (int round = 0; round < kMostRounds; ++round) {
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            if (object.Child(i).IsActiveSelf()) Settle(object.Child(i));
        }
        const uint32_t before = object.ShapeRevision();
        for (Layout* layout : layouts) layout->ApplySize();
        for (Layout* layout : layouts) layout->PlaceChildren();
        if (object.ShapeRevision() == before) break;
    }
    for (Layout* layout : layouts) {
        // Stored after the last round, or its own changes would wake it again next frame.
        layout->settledRevision = object.ShapeRevision();
        layout->settledSize = object.Size();
    }
}

}  // namespace velmora

/*
 * Places children in two steps: `Items` measures the active ones that are not ignored, then a line
 * or a grid puts them into the room inside the padding. The extent of those items serves both to
 * align the whole block and to tell outer layouts the preferred size.
 */
#include "engine/widgets/LayoutGroup.h"

#include "engine/text/TextLayout.h"
#include "engine/widgets/LayoutElement.h"

namespace velmora {
namespace {

void Put(SceneObject& object, Vec2 topLeft, Vec2 size) {
    Resize(object, size);
    // From the top left to the pivot: a size of 100 by 40 with a centred pivot adds (50, -20).
    object.SetLocalPosition(topLeft + size * (object.Pivot() - Vec2(0, 1)));
}

}  // namespace

Vec2 LayoutGroup::PreferredSize() const {
    return Extent(Items()) + padding.min + padding.max;
}

void LayoutGroup::Check(const ContentNode& at) const {
    if (columns < 0) at.Fail("expected zero or more columns");
    // `ColumnCount` divides by this sum.
    if (kind == LayoutKind::Grid && cellSize.x + spacing.x <= 0) at.Fail("expected cells with a width");
}

void LayoutGroup::PlaceChildren() {
    const std::vector<Item> items = Items();
    if (kind == LayoutKind::Grid) return PlaceGrid(items, Aligned(Extent(items), Room(), align));
    PlaceLine(items, Room());
}

void LayoutGroup::PlaceLine(std::span<const Item> items, const Rect& room) const {
    const int along = Axis(), across = 1 - along;
    float pen = Aligned(Extent(items), room, align).At({0, 1})[along];
    for (auto [object, size] : items) {
        if (across == 0 ? controlWidth : controlHeight) size[across] = room.Size()[across];
        Vec2 topLeft = Aligned(size, room, align).At({0, 1});
        topLeft[along] = pen;
        Put(*object, topLeft, size);
        // A column runs downwards, against the y axis.
        pen += (size + spacing)[along] * (along == 0 ? 1.0f : -1.0f);
    }
}

void LayoutGroup::PlaceGrid(std::span<const Item> items, const Rect& block) const {
    const size_t count = ColumnCount();
    for (size_t i = 0; i < items.size(); ++i) {
        // With three columns, item 4 gets column 1 and row 1, counted from zero.
        const Vec2 offset = Vec2(i % count, i / count) * (cellSize + spacing);
        Put(*items[i].object, {block.min.x + offset.x, block.max.y - offset.y}, cellSize);
    }
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    std::vector<Item> items;
    for (SceneObject* child : Object().Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (child->IsActiveSelf() && !(element && element->ignore)) items.push_back({child, SizeOf(*child)});
    }
    return items;
}

Vec2 LayoutGroup::SizeOf(const SceneObject& child) const {
    if (kind == LayoutKind::Grid) return cellSize;
    Vec2 size = child.Size();
    if (controlWidth) size.x = PreferredSizeOf(child, kAnyWidth).x;
    // A column hands its children the full width, so a text's height must be asked at that width
    // and not at its preferred one.
    const float width = controlWidth && kind == LayoutKind::Vertical ? Room().Size().x : size.x;
    if (controlHeight) size.y = PreferredSizeOf(child, width).y;
    const auto* element = child.Get<LayoutElement>();
    return element ? element->Override(size) : size;
}

Vec2 LayoutGroup::Extent(std::span<const Item> items) const {
    if (items.empty()) return Vec2(0);
    if (kind == LayoutKind::Grid) {
        const size_t count = std::min(ColumnCount(), items.size());
        // Seven items in three columns make (7 + 2) / 3 = 3 rows; the spacing after the last one
        // is taken off again.
        return Vec2(count, (items.size() + count - 1) / count) * (cellSize + spacing) - spacing;
    }
    const int along = Axis(), across = 1 - along;
    Vec2 extent(0);
    for (const Item& item : items) {
        extent[along] += item.size[along] + spacing[along];
        extent[across] = std::max(extent[across], item.size[across]);
    }
    extent[along] -= spacing[along];
    return extent;
}

size_t LayoutGroup::ColumnCount() const {
    if (columns > 0) return static_cast<size_t>(columns);
    // A room of 320 with cells of 100 and spacing of 10 gives 330 / 110 = 3; the tolerance keeps
    // rounding from losing the third.
    const float fitting = (Room().Size().x + spacing.x + kLayoutTolerance) / (cellSize.x + spacing.x);
    // At least one column, since the count is a divisor.
    return static_cast<size_t>(std::max(fitting, 1.0f));
}

Rect LayoutGroup::Room() const {
    const Rect& rect = Object().LocalRect();
    return {rect.min + padding.min, rect.max - padding.max};
}

}  // namespace velmora

#pragma once

#include "engine/assets/ContentNode.h"
#include "engine/widgets/Alignment.h"
#include "engine/widgets/Layout.h"

namespace velmora {

enum class LayoutKind { Horizontal, Vertical, Grid };
BOOST_DESCRIBE_ENUM(LayoutKind, Horizontal, Vertical, Grid)

/// Places its active children in a row, a column or a grid, from the left and from the top.
class LayoutGroup : public Layout {
public:
    /// What its children and padding take up.
    Vec2 PreferredSize() const;

    LayoutKind kind = LayoutKind::Horizontal;
    /// Left, bottom, right and top.
    Rect padding;
    Vec2 spacing{0};
    Alignment align = Alignment::Center;
    /// Along a row or column, gives each child the size that it prefers; across it, all the room there is.
    bool controlWidth = false, controlHeight = false;
    /// The size that a grid gives its children.
    Vec2 cellSize{100};
    /// Of a grid; zero for as many as fit.
    int columns = 0;

    void Check(const ContentNode& at) const;

private:
    struct Item {
        SceneObject* object;
        Vec2 size;
    };

    void PlaceChildren() override;
    void PlaceLine(std::span<const Item> items, const Rect& room) const;
    void PlaceGrid(std::span<const Item> items, const Rect& block) const;

    std::vector<Item> Items() const;
    Vec2 SizeOf(const SceneObject& child) const;
    Vec2 Extent(std::span<const Item> items) const;
    size_t ColumnCount() const;
    Rect Room() const;
    /// The axis along which a row or column runs.
    int Axis() const { return kind == LayoutKind::Vertical ? 1 : 0; }

    BOOST_DESCRIBE_CLASS(LayoutGroup, (Layout),
                         (kind, padding, spacing, align, controlWidth, controlHeight, cellSize, columns), (), ())
};

}  // namespace velmora

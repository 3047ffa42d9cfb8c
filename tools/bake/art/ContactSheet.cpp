/*
 * Renders each sprite onto a surface of its own, flows the surfaces into rows, and paints them
 * with marks and captions onto one opaque sheet that is saved as a PNG. Cells and sprites are
 * parallel vectors: index i means the same sprite in both. The steps depend on each other in
 * order, since the layout measures finished pictures, and the sheet can be created only once the
 * layout has given its size.
 */
#include "bake/art/ContactSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bake/art/SpriteRenderer.h"
#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"

namespace velmora {

namespace {

constexpr int kRowWidth = 1600;
constexpr int kGap = 14;
constexpr int kFontSize = 12;
constexpr int kLineHeight = 14;
// Ticks are drawn outside the picture, so this has to stay below kGap, or they would run into the
// neighbouring cell or off the sheet.
constexpr int kTick = 5;

struct Cell {
    CairoSurface picture{nullptr, cairo_surface_destroy};
    int x = 0;
    int y = 0;
};

// Measuring and drawing both get their font here, so the widths that Arrange reserves match the
// text that DrawCell shows.
CairoContext LabelContext(cairo_surface_t* surface) {
    CairoContext context(cairo_create(surface), cairo_destroy);
    cairo_select_font_face(context.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context.get(), kFontSize);
    return context;
}

std::array<std::string, 2> LabelOf(const SpriteSource& sprite) {
    return {sprite.name, fmt::format("{}×{}", sprite.width, sprite.height)};
}

/// Puts the cells in rows and returns the size of the sheet.
std::pair<int, int> Arrange(const std::vector<SpriteSource>& sprites, std::vector<Cell>& cells) {
    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        cairo_surface_t* picture = cells[i].picture.get();
        int width = cairo_image_surface_get_width(picture);
        for (const std::string& line : LabelOf(sprites[i])) {
            cairo_text_extents_t extents;
            // The picture only lends its surface for measuring; nothing is drawn on it.
            cairo_text_extents(LabelContext(picture).get(), line.c_str(), &extents);
            width = std::max(width, static_cast<int>(extents.x_advance));
        }
        // With a cell of width 100 at x = 14 the next starts at 128, and one of width 1500 would
        // end at 1628, so it wraps. The first cell of a row never wraps, however wide: on the
        // first row bottom is still 0, and wrapping would lose the top margin.
        if (x > kGap && x + width > kRowWidth) x = kGap, y = bottom;
        cells[i].x = x;
        cells[i].y = y;
        x += width + kGap;
        // By now x includes the gap after the cell, which becomes the sheet's right margin.
        right = std::max(right, x);
        // A picture 64 high at y = 14 gives 14 + 64 + 5 + 28 + 14 = 125, which is where the next
        // row starts if no cell in this one is taller.
        bottom = std::max(bottom, y + cairo_image_surface_get_height(picture) + kTick + 2 * kLineHeight + kGap);
    }
    return {right, bottom};
}

/// The marks stay in the margin, clear of the art: a pair for the pivot, and one for each slice border.
void DrawMarks(cairo_t* context, const SpriteSource& sprite, double scale) {
    const double width = sprite.width * scale, height = sprite.height * scale;
    const auto mark = [&](double x, double y) {
        // Clamping keeps the tick of a pivot outside the box visible, at the nearest edge.
        cairo_rectangle(context, std::clamp(x, 0.0, width) - 1, -kTick, 2, kTick);
        cairo_rectangle(context, -kTick, std::clamp(y, 0.0, height) - 1, kTick, 2);
        cairo_fill(context);
    };
    if (sprite.slice) {
        const auto [left, bottom, right, top] = *sprite.slice;
        cairo_set_source_rgb(context, 0.3, 1, 1);
        mark(left * scale, top * scale);
        // The right and bottom borders are distances from the far edges, so they are turned into
        // positions from the top left.
        mark(width - right * scale, height - bottom * scale);
    }
    cairo_set_source_rgb(context, 1, 0.9, 0.2);
    // The pivot counts up from the bottom while Cairo counts down: a pivot y of 0 lands at the
    // full height.
    mark(sprite.pivot[0] * width, (1 - sprite.pivot[1]) * height);
}

void DrawCell(cairo_surface_t* sheet, const Cell& cell, const SpriteSource& sprite, double scale) {
    // A new context for each cell starts without the translation of the one before.
    const CairoContext owner = LabelContext(sheet);
    cairo_t* context = owner.get();
    const int height = cairo_image_surface_get_height(cell.picture.get());
    cairo_translate(context, cell.x, cell.y);
    cairo_set_source_rgb(context, 0.53, 0.57, 0.63);
    cairo_rectangle(context, 0, 0, cairo_image_surface_get_width(cell.picture.get()), height);
    // The rectangle is kept as the path, so the next fill paints the picture over exactly this
    // patch.
    cairo_fill_preserve(context);
    cairo_set_source_surface(context, cell.picture.get(), 0, 0);
    cairo_fill(context);
    DrawMarks(context, sprite, scale);
    cairo_set_source_rgb(context, 1, 1, 1);
    int baseline = height;
    for (const std::string& line : LabelOf(sprite)) {
        cairo_move_to(context, 0, baseline += kLineHeight);
        cairo_show_text(context, line.c_str());
    }
}

}  // namespace

void WriteContactSheet(const std::vector<SpriteSource>& sprites, double scale, const std::filesystem::path& png) {
    if (sprites.empty()) throw BakeError(png, "there are no sprites to show");
    // Rounding keeps a product such as 114.999 from being cut to 114 percent.
    const int density = static_cast<int>(std::lround(scale * 100));
    std::vector<Cell> cells(sprites.size());
    // Each task writes only the cell of its own index, so the tasks need no lock.
    ParallelFor(cells.size(), [&](size_t i) { cells[i].picture = DrawSprite(sprites[i], density); });

    const auto [width, height] = Arrange(sprites, cells);
    const CairoSurface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    const CairoContext background(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(background.get(), 0.44, 0.48, 0.55);
    cairo_paint(background.get());
    for (size_t i = 0; i < cells.size(); ++i) DrawCell(sheet.get(), cells[i], sprites[i], scale);
    if (const auto status = cairo_surface_write_to_png(sheet.get(), png.c_str())) {
        throw BakeError(png, cairo_status_to_string(status));
    }
}

}  // namespace velmora

/*
 * Works out the views of a level and of the lobby from one set of bounds at the shapes 1 and 3,
 * where the larger shape gives the smaller size: 3 instead of 6, and 4 instead of 6.
 */
#include "level/view/HotelView.h"

#include <gtest/gtest.h>
#include "data/hotel/HotelDataCamera.h"

namespace velmora {
namespace {

TEST(HotelView, HoldsThePlayingAreaAndStaysInsideTheSceneryAtAnyShape) {
    const HotelDataCamera bounds{8, -4, -10, 14, 4, -2, -4, 8};
    const struct {
        HotelView view;
        float y, size;
    } cases[] = {
        {HotelView::OfLevel(bounds, 1), 4, 6},
        {HotelView::OfLevel(bounds, 3), 1, 3},
        {HotelView::OfLobby(bounds, 1), 2, 6},
        {HotelView::OfLobby(bounds, 3), 0, 4},
    };
    for (const auto& [view, y, size] : cases) {
        EXPECT_EQ(view.position, Vec2(2, y));
        EXPECT_EQ(view.size, size);
    }
}

}  // namespace

}  // namespace velmora

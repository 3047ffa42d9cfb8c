/*
 * Fits a view to the hotel's bounds for a given ratio of width to height. Both views are centred
 * across and rest on the bottom edge, so they differ in the bounds and the height they choose.
 */
#include "level/view/HotelView.h"

#include "data/hotel/HotelDataCamera.h"

namespace velmora {
namespace {

HotelView Standing(float left, float right, float bottom, float height) {
    return {{(left + right) / 2, bottom + height / 2}, height / 2};
}

}  // namespace

HotelView HotelView::OfLevel(const HotelDataCamera& bounds, float aspect) {
    // For an area 20 wide and 9 high at aspect 2, the heights are 10 and 9. The larger keeps the
    // full width in sight and gives a size of 5.
    const float height = std::max((bounds.boundInsideRight - bounds.boundInsideLeft) / aspect,
                                  bounds.boundInsideTop - bounds.boundInsideBottom);
    return Standing(bounds.boundInsideLeft, bounds.boundInsideRight, bounds.boundInsideBottom, height);
}

HotelView HotelView::OfLobby(const HotelDataCamera& bounds, float aspect) {
    // Scenery 40 wide and 18 high at aspect 2 gives 20 and 18. The smaller wins, so 36 of the 40
    // are seen and nothing beyond the edge.
    const float height = std::min((bounds.boundRight - bounds.boundLeft) / aspect, bounds.boundTop - bounds.boundBot);
    return Standing(bounds.boundLeft, bounds.boundRight, bounds.boundBot, height);
}

}  // namespace velmora

#pragma once

#include <boost/describe.hpp>

namespace velmora {

/// Where a reward came from or a payment went. Analytics are sent the name.
BOOST_DEFINE_ENUM_CLASS(SourceCurrency, WIN_GAME, DAILY, POPUP_SALE, WATCH_VIDEO, SHOP, EXCHANGE, MY_HOTEL, BY_LIFE,
                        NEW_USER, CATALOG, SECOND_CHANCE, OPEN_BOX, UN_KNOW, NEW_ADS_STREAK)

}  // namespace velmora

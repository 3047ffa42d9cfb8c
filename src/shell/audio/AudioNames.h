/*
 * Lists the names by which music and effects are requested and found in the sound table.
 * Boost.Describe makes the enumerators' names available to code as well.
 */
#pragma once

#include <boost/describe.hpp>

namespace velmora {

BOOST_DEFINE_ENUM_CLASS(NameMusic, None, Menu, Level_Select, Game_Play)

BOOST_DEFINE_ENUM_CLASS(NameSound, NONE, UI_Touch, ORDER_START, ORDER_FINISH, ORDER_CHECKOUT, ITEM_TRASH,
                        STATION_PREPARE, ORDER_CHECKIN_FULL, ORDER_WRONG, HANDS_FULL, MISSING_INGREDIENT,
                        STATION_IN_COOLDOWN, OBJECTIVE_FINISH, POPUP_WIN_SHOW, VIOLATE_CONDITION, POPUP_LOSE,
                        DISCO_BOOSTER, MAGIC_WANT_BOOSTER)

}  // namespace velmora

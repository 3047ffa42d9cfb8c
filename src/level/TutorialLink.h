#pragma once

#include <boost/describe/enum.hpp>
#include <functional>

namespace velmora {

BOOST_DEFINE_ENUM_CLASS(TutPositionShow, INGAME, LOBBY, OTHER)

/// How the floors below the tutorial reach it. While `AppState<TutorialLink>()` is unbound, no tutorial ever runs.
class TutorialLink {
public:
    static bool IsHavingTut();
    /// Starts the tutorial of this hotel, level and place, if there is one.
    static void RequestTut(TutPositionShow showTutAt);

    std::function<bool()> isHavingTut;
    std::function<void(TutPositionShow)> requestTut;
};

}  // namespace velmora

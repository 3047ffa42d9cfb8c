#pragma once

#include <string_view>

#include "level/brain/AIState.h"

namespace velmora {

/// A guest's behaviour graph. It starts in the first state.
struct BrainStateData {
    /// Entered by a guest who is put straight into a room.
    static constexpr std::string_view kStayRoom = "StayRoom";

    std::vector<AIState> States;

    const AIState* Find(std::string_view name) const;
    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(BrainStateData, (), (States))

}  // namespace velmora

#pragma once

namespace velmora {

/// How awkward a room a guest asks for. The design data holds these as numbers.
struct GuestDifficult {
    static constexpr int EASY = 1;
    static constexpr int NORMAL = 2;
    static constexpr int HARD = 3;
};

}  // namespace velmora

#include "author/Curve.h"

#include <sstream>

namespace velmora {

float Ramp::At(int level) const {
    if (points.empty()) return 0;
    const auto x = static_cast<float>(level);
    const auto next = std::ranges::find_if(points, [x](Vec2 point) { return point.x >= x; });
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;
    const Vec2 last = *std::prev(next);
    return Lerp(last.y, next->y, (x - last.x) / (next->x - last.x));
}

void ReadValue(const ContentNode& node, Ramp& ramp) {
    ReadValue(node, ramp.points);
}

void ReadValue(const ContentNode& node, LevelKind& kind) {
    const std::map<std::string, bool*> flags = {{"noTrash", &kind.noTrash},
                                                {"noLeave", &kind.noLeave},
                                                {"noMissOrder", &kind.noMissOrder},
                                                {"hard", &kind.hard}};
    std::istringstream words(node.String());
    for (std::string word; words >> word;) {
        if (flags.contains(word)) {
            *flags.at(word) = true;
        } else if (!boost::describe::enum_from_string(word.c_str(), kind.mission)) {
            node.Fail("expected a mission, a side condition or \"hard\", found " + word);
        }
    }
}

}  // namespace velmora

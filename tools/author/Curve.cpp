/*
 * Reads the outline of a hotel's levels from content nodes and works out values between the points
 * of a ramp. Numbered splits off the leading level of a text, and ParseKind reads the words that
 * describe one level. Bad input is reported through Fail on the node that holds it.
 */
#include "author/Curve.h"

#include <sstream>

namespace velmora {
namespace {

/// Splits "12: rest" into 12 and "rest".
std::pair<int, std::string> Numbered(const ContentNode& node) {
    const std::string& text = node.String();
    const size_t colon = text.find(':');
    int number = 0;
    if (colon == std::string::npos || !(std::istringstream(text.substr(0, colon)) >> number) || number < 1)
        node.Fail("expected a level and a colon first, as in \"12: ...\"");
    return {number, text.substr(colon + 1)};
}

/// Reads the words of one level; `at` is where a fault is reported.
LevelKind ParseKind(const ContentNode& at, const std::string& text) {
    LevelKind kind;
    const std::map<std::string, bool*> flags = {{"noTrash", &kind.noTrash},
                                                {"noLeave", &kind.noLeave},
                                                {"noMissOrder", &kind.noMissOrder},
                                                {"hard", &kind.hard}};
    std::istringstream words(text);
    bool hasMission = false;
    for (std::string word; words >> word;) {
        if (flags.contains(word)) {
            *flags.at(word) = true;
        } else if (!hasMission && boost::describe::enum_from_string(word.c_str(), kind.mission)) {
            // From here on a second mission name is no longer tried and falls through to Fail.
            hasMission = true;
        } else {
            at.Fail("expected one mission, side conditions or \"hard\", found " + word);
        }
    }
    if (!hasMission) at.Fail("a level needs a mission: \"" + text + "\"");
    return kind;
}

}  // namespace

float Ramp::At(int level) const {
    if (points.empty()) return 0;
    const auto x = static_cast<float>(level);
    // Finds the first point at or beyond the level. With (1, 10) and (5, 30), level 3 lies halfway
    // and gives 20. Before the first point or past the last, the value at that end holds.
    const auto next = std::ranges::find_if(points, [x](Vec2 point) { return point.x >= x; });
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;
    const Vec2 last = *std::prev(next);
    return Lerp(last.y, next->y, (x - last.x) / (next->x - last.x));
}

void ReadValue(const ContentNode& node, Ramp& ramp) {
    ReadValue(node, ramp.points);
    // With less_equal two equal levels fail as well, so for a ramp read here At does not divide by
    // zero.
    if (!std::ranges::is_sorted(ramp.points, std::less_equal{}, &Vec2::x)) node.Fail("the levels of a ramp must rise");
}

void ReadValue(const ContentNode& node, LevelKind& kind) {
    kind = ParseKind(node, node.String());
}

void ReadValue(const ContentNode& node, LevelKinds& levels) {
    levels.kinds.clear();
    for (const ContentNode& stretch : node.Items()) {
        const auto [first, rest] = Numbered(stretch);
        // "1: Coin, CheckIn, Coin" leaves three kinds, so the next stretch must begin with 4. Gaps
        // and overlaps both fail here.
        if (first != static_cast<int>(levels.kinds.size()) + 1)
            stretch.Fail(fmt::format("this stretch begins at level {}, after level {}", first, levels.kinds.size()));
        std::istringstream text(rest);
        // An empty piece between two commas has no mission and so fails in ParseKind.
        for (std::string level; std::getline(text, level, ',');) {
            levels.kinds.push_back(ParseKind(stretch, level));
        }
    }
}

void ReadValue(const ContentNode& node, News& news) {
    const auto [level, rest] = Numbered(node);
    news.level = level;
    std::istringstream words(rest);
    for (std::string word; words >> word;) news.words.push_back(word);
    if (news.words.empty()) node.Fail("nothing new is named");
}

}  // namespace velmora

/*
 * Judges a hotel's measured levels and shows them as verdict lines, a Markdown table row, a
 * tab-separated table and an SVG chart. Verdicts and SummaryRow both read their numbers from
 * Figures, which goes over the levels once and gathers win counts, extremes and the ids of levels
 * that miss a limit. Table and Chart work on the levels directly. Wins are counts out of kSeeds
 * attempts throughout.
 */
#include "author/Report.h"

#include <fmt/format.h>

namespace velmora {
namespace {

constexpr int kSeeds = LevelBalance::kSeeds;
/// The levels that a new player meets first, which must be won almost always.
constexpr int kFirstLevels = 9;
constexpr double kLongestLull = 10;
/// What a level may last, from the start of its clock to its result.
constexpr double kShortest = 60, kLongest = 180;

// The first levels exist in hotel 1 alone; in other hotels the same ids are judged as ordinary or
// hard.
bool IsFirst(int hotel, const LevelData& level) {
    return hotel == 1 && level.id <= kFirstLevels;
}

std::string Verdict(bool holds, std::string text) {
    // Pads the mark to the five letters of "short", so that the texts line up below each other.
    return fmt::format("{:5} {}", holds ? "ok" : "short", text);
}

std::string Levels(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += (text.empty() ? "" : " ") + std::to_string(id);
    return ids.empty() ? "none" : text;
}

}  // namespace

namespace {

/// What the rules look at, over a hotel's measured levels.
struct Figures {
    Figures(int hotel, const std::vector<MeasuredLevel>& levels) {
        for (const auto& [level, balance] : levels) {
            // Each level falls into one group. A first level counts towards the share of first
            // wins and is left out of the hard and ordinary limits, even if it is marked hard.
            if (IsFirst(hotel, level)) {
                firstWins += balance.wins;
                firstPlays += kSeeds;
            } else if (level.isHardLevel) {
                hardWins.first = std::min(hardWins.first, balance.wins);
                hardWins.second = std::max(hardWins.second, balance.wins);
                // The limits 4, 7 and 8 are plain win counts, and the verdicts word them as times
                // in 10. They do not follow kSeeds if it changes.
                if (balance.wins < 4 || balance.wins > 8) offHard.push_back(level.id);
            } else {
                fewestOrdinaryWins = std::min(fewestOrdinaryWins, balance.wins);
                if (balance.wins < 7) weakOrdinary.push_back(level.id);
            }
            if (balance.idleWins) idleWon.push_back(level.id);
            if (balance.seconds < kShortest || balance.seconds > kLongest) offLength.push_back(level.id);
            if (balance.longestLull > kLongestLull) lulls.push_back(level.id);
            longestLull = std::max(longestLull, balance.longestLull);
            length.first = std::min(length.first, balance.seconds);
            length.second = std::max(length.second, balance.seconds);
            // A negative count means that the level was not played at base tiers. Such levels stay
            // out of the sums, so basePlays / kSeeds gives the number of levels that were.
            if (balance.winsAtBase >= 0) {
                baseWins += balance.winsAtBase;
                basePlays += kSeeds;
                // Half of the attempts or more, in whole numbers: 5 wins of 10 put the level on
                // the list, 4 do not.
                if (2 * balance.winsAtBase >= kSeeds) baseWon.push_back(level.id);
            }
        }
    }

    int firstWins = 0, firstPlays = 0, baseWins = 0, basePlays = 0, fewestOrdinaryWins = kSeeds;
    // The lowest starts at the top and the highest at 0, so that the first hard level sets both.
    // The pair below works the same way for the length.
    std::pair<int, int> hardWins{kSeeds, 0};
    std::pair<double, double> length{kLongest * 10, 0};
    std::vector<int> weakOrdinary, offHard, idleWon, lulls, baseWon, offLength;
    double longestLull = 0;
};

}  // namespace

std::vector<std::string> Verdicts(int hotel, const std::vector<MeasuredLevel>& levels) {
    const Figures figures(hotel, levels);
    std::vector<std::string> lines;
    // Without first levels there is nothing to judge, and the line is left out.
    if (figures.firstPlays > 0) {
        // At least 95 in 100 without fractions: of 90 attempts 86 must be won, since 20 * 86 =
        // 1720 reaches 19 * 90 = 1710 and 20 * 85 = 1700 does not.
        lines.push_back(
            Verdict(20 * figures.firstWins >= 19 * figures.firstPlays,
                    fmt::format("levels 1 to {}: {} wins in {}", kFirstLevels, figures.firstWins, figures.firstPlays)));
    }
    lines.push_back(Verdict(figures.weakOrdinary.empty(),
                            "ordinary levels won fewer than 7 times in 10: " + Levels(figures.weakOrdinary)));
    lines.push_back(
        Verdict(figures.offHard.empty(), "hard levels won outside 4 to 8 times in 10: " + Levels(figures.offHard)));
    lines.push_back(Verdict(figures.idleWon.empty(), "levels won by the idle bot: " + Levels(figures.idleWon)));
    if (figures.basePlays > 0) {
        const int count = figures.basePlays / kSeeds;
        // Holds while fewer than half of the levels played at base tiers are on the list: of 8
        // levels, 3 pass and 4 fall short.
        lines.push_back(Verdict(2 * static_cast<int>(figures.baseWon.size()) < count,
                                fmt::format("at base tiers, {} wins in {}; levels won at least 5 times in 10: {}",
                                            figures.baseWins, figures.basePlays, Levels(figures.baseWon))));
    }
    lines.push_back(Verdict(figures.offLength.empty(),
                            "levels that last less than one minute or more than three: " + Levels(figures.offLength)));
    lines.push_back(
        Verdict(figures.lulls.empty(), fmt::format("longest lull {:.1f} s; levels above {} s: {}", figures.longestLull,
                                                   kLongestLull, Levels(figures.lulls))));
    return lines;
}

std::string SummaryRow(int hotel, const std::vector<MeasuredLevel>& levels) {
    const Figures figures(hotel, levels);
    const std::string first =
        figures.firstPlays > 0 ? fmt::format("{} in {}", figures.firstWins, figures.firstPlays) : "-";
    // The placeholders are numbered because the hotel appears twice, as the link's text and in its
    // path. A new argument in the middle shifts all the numbers after it.
    return fmt::format(
        "| [{0}](balance/{0}.tsv) | {1} | {2} in 10 | {3} to {4} in 10 | {5} | {6} in {7}; {8} of {9} "
        "| {10:.1f} s | {11:.0f} to {12:.0f} s |",
        hotel, first, figures.fewestOrdinaryWins, figures.hardWins.first, figures.hardWins.second,
        figures.idleWon.empty() ? "none" : Levels(figures.idleWon), figures.baseWins, figures.basePlays,
        figures.baseWon.size(), figures.basePlays / kSeeds, figures.longestLull, figures.length.first,
        figures.length.second);
}

// The heading and the row format list the same twelve columns in the same order and must change
// together. Flags are written as 0 or 1, and a negative winsAtBase goes out as it is.
std::string Table(const std::vector<MeasuredLevel>& levels) {
    std::string text =
        "level\tmission\ttarget\thard\tclock\tguests\torders\twins\twinsAtBase\tidleWins\tlongestLull\tseconds\n";
    for (const auto& [level, balance] : levels) {
        text += fmt::format("{}\t{}\t{}\t{:d}\t{}\t{}\t{}\t{}\t{}\t{:d}\t{:.1f}\t{:.0f}\n", level.id,
                            EnumName(level.missionType), level.missionValue, level.isHardLevel, level.time,
                            level.customerCount, level.amountOrder, balance.wins, balance.winsAtBase, balance.idleWins,
                            balance.longestLull, balance.seconds);
    }
    return text;
}

std::string Chart(int hotel, const std::vector<MeasuredLevel>& levels) {
    constexpr int kBar = 14, kGap = 4, kLeft = 56, kTop = 56, kHeight = 200, kBottom = 64;
    const int width = kLeft + static_cast<int>(levels.size()) * (kBar + kGap) + 24;
    // SVG counts y downwards, so more wins give a smaller y: 0 wins lie at 256, the bottom of the
    // plot, and kSeeds wins at 56. Taking wins as a double keeps the division from dropping the
    // fraction.
    const auto y = [&](double wins) { return kTop + kHeight - wins / kSeeds * kHeight; };
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
        R"(font-family="sans-serif" font-size="12">)"
        "\n"
        R"(<rect width="{0}" height="{1}" fill="#fff8ea"/>)"
        "\n"
        R"(<text x="{2}" y="24" font-size="16" font-weight="bold" fill="#3b2f2a">Hotel {3}: wins in {4} attempts )"
        R"(by the human bot</text>)"
        "\n",
        width, kTop + kHeight + kBottom, kLeft, hotel, kSeeds);
    for (int wins = 0; wins <= kSeeds; wins += 2) {
        svg += fmt::format(R"(<line x1="{0}" x2="{1}" y1="{2}" y2="{2}" stroke="#e2d5bf"/>)"
                           R"(<text x="{3}" y="{4}" text-anchor="end" fill="#3b2f2a">{5}</text>)"
                           "\n",
                           kLeft, width - 16, y(wins), kLeft - 8, y(wins) + 4, wins);
    }
    // What the levels must reach: 7 in 10 for an ordinary level, 4 to 8 for a hard one.
    svg += fmt::format(R"(<line x1="{0}" x2="{1}" y1="{2}" y2="{2}" stroke="#2a9d8f" stroke-dasharray="6 4"/>)"
                       "\n",
                       kLeft, width - 16, y(7));
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto& [level, balance] = levels[i];
        // Each level has a slot of 18, with half the gap on either side of its bar, so the first
        // two bars start at 58 and 76.
        const int x = kLeft + static_cast<int>(i) * (kBar + kGap) + kGap / 2;
        // Hard is asked first here, so a hard level among the first ones gets the hard colour,
        // although Figures counts it with the first levels.
        const char* colour = level.isHardLevel ? "#e76f51" : IsFirst(hotel, level) ? "#8ab17d" : "#2a9d8f";
        svg += fmt::format(R"(<rect x="{}" y="{:.1f}" width="{}" height="{:.1f}" fill="{}"><title>level {}: {} of {})"
                           R"(</title></rect>)"
                           "\n",
                           x, y(balance.wins), kBar, kTop + kHeight - y(balance.wins), colour, level.id, balance.wins,
                           kSeeds);
        // A dark mark 4 high, centred on the height of the base wins. It is drawn after the bar,
        // as later shapes cover earlier ones.
        if (balance.winsAtBase >= 0) {
            svg += fmt::format(R"(<rect x="{}" y="{:.1f}" width="{}" height="4" fill="#3b2f2a"/>)"
                               "\n",
                               x, y(balance.winsAtBase) - 2, kBar);
        }
        if (level.id % 5 == 0 || level.id == 1) {
            svg += fmt::format(R"(<text x="{}" y="{}" text-anchor="middle" fill="#3b2f2a">{}</text>)"
                               "\n",
                               x + kBar / 2, kTop + kHeight + 18, level.id);
        }
    }
    // The baseline of the legend, at 302 of a total height of 320. A larger offset needs a larger
    // kBottom.
    const int legend = kTop + kHeight + 46;
    // The square starts 10 above the baseline, because a text's y is its baseline and a
    // rectangle's is its top edge.
    const auto key = [&](int x, const char* colour, const char* text) {
        return fmt::format(R"(<rect x="{}" y="{}" width="12" height="12" fill="{}"/>)"
                           R"(<text x="{}" y="{}" fill="#3b2f2a">{}</text>)"
                           "\n",
                           x, legend - 10, colour, x + 18, legend, text);
    };
    svg += key(kLeft, "#8ab17d", "first levels");
    svg += key(kLeft + 110, "#2a9d8f", "ordinary");
    svg += key(kLeft + 200, "#e76f51", "hard");
    svg += key(kLeft + 260, "#3b2f2a", "at base tiers");
    svg += fmt::format(R"(<text x="{}" y="{}" fill="#2a9d8f">- - - 7 in 10</text>)"
                       "\n",
                       kLeft + 380, legend);
    return svg + "</svg>\n";
}

}  // namespace velmora

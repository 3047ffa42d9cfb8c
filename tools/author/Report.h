#pragma once

#include <filesystem>

#include "author/Balance.h"
#include "data/hotel/LevelData.h"

namespace velmora {

/// One measured level, as the report shows it.
struct MeasuredLevel {
    LevelData level;
    LevelBalance balance;
};

/// The figures that the balance asks for, over a hotel's measured levels, one line each, with "ok" or "short".
std::vector<std::string> Verdicts(int hotel, const std::vector<MeasuredLevel>& levels);

/// The hotel's row of the table in docs/content.md.
std::string SummaryRow(int hotel, const std::vector<MeasuredLevel>& levels);
/// The measured levels as a table with a tab between fields.
std::string Table(const std::vector<MeasuredLevel>& levels);
/// The wins of each level as a bar chart in SVG: the bot at the expected tiers, and at base tiers where it was played.
std::string Chart(int hotel, const std::vector<MeasuredLevel>& levels);

}  // namespace velmora

#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

namespace velmora {

/// The price targets of the special guest's four orders, level by level, and the sheet where they are written.
struct SpecialGuestData {
    /// The address of the spreadsheet.
    std::string main;
    /// The sheet within it.
    std::string path;
    /// Element n is the target of the level played after n levels passed.
    std::vector<int> arrayCoinPerLevel;

    /// Empty, with an error logged, for a level that has no target.
    std::optional<int> TargetAfter(int levelsPassed) const;

    /// Where the sheet can be read as comma-separated values.
    std::string SheetAddress() const;
    /// Takes the second field of each line below the header as the targets. A sheet in which one of them is not a
    /// whole number leaves the targets as they were, and logs an error.
    bool ReadSheet(std::string_view csv);
    /// Fetches the sheet and reads it; for authoring, never while the game runs.
    TaskOf<bool> GetData();
};
BOOST_DESCRIBE_STRUCT(SpecialGuestData, (), (main, path, arrayCoinPerLevel))

}  // namespace velmora

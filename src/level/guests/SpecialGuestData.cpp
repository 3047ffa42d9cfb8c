/*
 * Holds the special guest's target for each level and fills the list from a comma-separated sheet.
 * GetData fetches the text and passes it to ReadSheet, which splits it into lines and takes one
 * number from each. The new list replaces the old one only when the whole sheet has been read, so
 * a failed fetch or a bad line changes nothing.
 */
#include "level/guests/SpecialGuestData.h"

#include "engine/core/Log.h"
#include "platform/ParseNumber.h"
#include "services/HttpHelper.h"

namespace velmora {
namespace {

// Double quotes count as blanks here, so a quoted field such as "1200" is read as 1200. Text made
// up of blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\"";
    const size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

/// The lines that hold something, in order.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!Trimmed(line).empty()) lines.push_back(line);
        // The last line may have no newline. Without this break, npos + 1 would wrap to 0, nothing
        // would be removed and the loop would not end.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// For "3, 1200 ,x" this gives 1200. A line without a comma gives nothing, and a second field that
// ends the line needs no comma after it.
std::optional<int> SecondField(std::string_view line) {
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) return {};
    const std::string_view rest = line.substr(comma + 1);
    return ParseNumber<int>(Trimmed(rest.substr(0, rest.find(','))));
}

}  // namespace

std::optional<int> SpecialGuestData::TargetAfter(int levelsPassed) const {
    // std::ssize is signed, so a negative count is compared as it stands and fails the range test.
    if (levelsPassed >= 0 && levelsPassed < std::ssize(arrayCoinPerLevel)) return arrayCoinPerLevel[levelsPassed];
    Log::Error("The special guest has no target for the level after {} passed; there are {}", levelsPassed,
               arrayCoinPerLevel.size());
    return {};
}

std::string SpecialGuestData::SheetAddress() const {
    return main + "/export?format=csv&gid=" + path;
}

bool SpecialGuestData::ReadSheet(std::string_view csv) {
    const std::vector<std::string_view> lines = Lines(csv);
    std::vector<int> targets;
    // Index 0 is the header. Blank lines are gone by now, so the header is the first line that
    // holds something.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::optional<int> target = SecondField(lines[i]);
        if (!target) {
            Log::Error("The special guest's sheet has no whole number in the second field of \"{}\"", lines[i]);
            return false;
        }
        targets.push_back(*target);
    }
    if (targets.empty()) {
        Log::Error("The special guest's sheet holds no targets below its header");
        return false;
    }
    arrayCoinPerLevel = std::move(targets);
    return true;
}

TaskOf<bool> SpecialGuestData::GetData() {
    // The coroutine goes on using this object after the wait, so the data must outlive the task.
    const std::optional<std::string> sheet = co_await HttpHelper::GetRequest(SheetAddress());
    if (!sheet) {
        Log::Error("The special guest's sheet could not be fetched from {}", SheetAddress());
        co_return false;
    }
    co_return ReadSheet(*sheet);
}

}  // namespace velmora

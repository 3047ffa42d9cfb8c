/*
 * Picks the lines a staff member will say and shows one for each tap. Both lists hold indices into
 * the texts and are used up from the back; once both are empty, taps stay silent until
 * RecalculateContent draws again.
 */
#include "level/staff/StaffTalkContent.h"

#include <numeric>

#include "data/DataConfig.h"
#include "shell/utilities/Utils.h"

namespace velmora {
namespace {

constexpr float kTalkSeconds = 7;

// No index is drawn twice. Five texts and an amount of 3 may give {3, 0, 4}; two texts give only
// two.
std::vector<int> DrawLines(UI_Description::ContentDefault set, size_t amount) {
    std::vector<int> lines(UI_Description::Instance()->GetTalkContent(set).contents.size());
    std::iota(lines.begin(), lines.end(), 0);
    Utils::Shuffle(lines);
    lines.resize(std::min(amount, lines.size()));
    return lines;
}

}  // namespace

void StaffTalkContent::RecalculateContent() {
    listRandomTalk = DrawLines(randomTalk, AMOUNT_RANDOM);
    listEndingTalk = DrawLines(endingTalk, AMOUNT_ENDING);
}

void StaffTalkContent::ShowTalkContent() {
    const auto bubbles = UI_Description::Instance();
    const bool isEnding = listRandomTalk.empty();
    std::vector<int>& lines = isEnding ? listEndingTalk : listRandomTalk;
    // Leaving here uses up no line, so a tap while the bubble is unavailable costs nothing.
    if (lines.empty() || !bubbles->IsAvailableContentIndex(indexTalkStaff)) return;

    bubbles->ShowContent(isEnding ? endingTalk : randomTalk, Object(), DataConfig::POSITION_TALK, kTalkSeconds, false,
                         indexTalkStaff, lines.back());
    lines.pop_back();
}

}  // namespace velmora

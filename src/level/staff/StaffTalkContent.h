#pragma once

#include "ui/bubbles/UI_Description.h"

namespace velmora {

/// What a staff member says when tapped in the lobby: some small talk, then some lines to end on, then nothing.
class StaffTalkContent : public Component {
public:
    static constexpr size_t AMOUNT_RANDOM = 3;
    static constexpr size_t AMOUNT_ENDING = 2;

    /// Draws fresh lines.
    void RecalculateContent();
    void ShowTalkContent();

private:
    UI_Description::ContentDefault randomTalk{}, endingTalk{};
    UI_Description::IndexTalkStaff indexTalkStaff{};
    std::vector<int> listRandomTalk, listEndingTalk;

    BOOST_DESCRIBE_CLASS(StaffTalkContent, (Component), (), (), (randomTalk, endingTalk, indexTalkStaff))
};

}  // namespace velmora

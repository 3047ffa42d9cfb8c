#pragma once

#include "engine/widgets/Button.h"

namespace velmora {

class Text;

/// The lobby's way into a running season. While no season can start it stays as it is and does nothing.
class ButtonHotSeasonLobby : public Component {
public:
    void Init();
    void Refresh() {}
    void OnClickButton() {}
    void UpdatePerSecond();

private:
    Ref<Button> btnHotSeason;
    Ref<Text> txtCountdown;

    BOOST_DESCRIBE_CLASS(ButtonHotSeasonLobby, (Component), (), (), (btnHotSeason, txtCountdown))
};

}  // namespace velmora

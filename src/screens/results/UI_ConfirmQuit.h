#pragma once

#include "ui/layers/AbsUICanvas.h"

namespace velmora {

/// Asks whether the running level is really to be left, and holds it meanwhile.
class UI_ConfirmQuit : public AbsUICanvas {
public:
    void StartLayer() override;
    void ShowLayer() override;
    void Close() override;

private:
    void OnClickQuit();

    Ref<Button> btnClose, btnQuit, btnContinue;

    BOOST_DESCRIBE_CLASS(UI_ConfirmQuit, (AbsUICanvas), (), (), (btnClose, btnQuit, btnContinue))
};

}  // namespace velmora

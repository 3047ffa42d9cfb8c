#pragma once

#include "services/analytics/AnalyticHelper.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

/// Shows the terms of use. It reports its first opening, and every closing. No screen of the game opens it.
class UI_TermOfUse : public AbsUICanvas {
public:
    void StartLayer() override {
        AbsUICanvas::StartLayer();
        AnalyticHelper::LogEvent("click_term_of_use");
    }

    void Close() override {
        AbsUICanvas::Close();
        AnalyticHelper::LogEvent("click_close_term_of_use");
    }

    BOOST_DESCRIBE_CLASS(UI_TermOfUse, (AbsUICanvas), (), (), ())
};

}  // namespace velmora

#pragma once

#include <string_view>

#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Text;

/// The message box: a title, a text and up to two answers. A request for the text that the lowest open box already
/// shows is dropped; another text opens a box above it.
class UICanvasPopup : public AbsUICanvas {
public:
    /// Told true for OK, and false for the second button or the cross. The back key tells it nothing.
    using Result = std::function<void(bool)>;

    /// With `isClose` it has the cross and an OK button; without, no buttons at all.
    static void OpenPopup(std::string_view title, std::string_view content, bool isClose);
    /// Has an OK button in any case.
    static void OpenPopup(std::string_view title, std::string_view content, Result action, bool isClose);
    static void OpenPopup(std::string_view title, std::string_view content, std::string_view strBtOk,
                          std::string_view strBtCancel, Result action, bool isClose);
    /// Opens in the layer queue, after those queued before it and before those queued after it, so that news which
    /// comes while the lobby lines up its offers is not covered by them.
    static void QueuePopup(std::string_view title, std::string_view content, bool isClose);

    void ShowPopup(std::string_view title, std::string_view strInfo, std::string_view strBtOK,
                   std::string_view strBtnNotOk, Result action, bool isClose);

    void StartLayer() override;
    void HideLayer() override;

private:
    void Answer(bool result);

    Ref<Text> txtInfo, txtTitle, txtBtOk, txtBtCancel;
    Ref<Button> btnOk, btnNotOk, btnClose;
    Ref<SceneObject> gButtonGroup;
    Result ResultAction;

    BOOST_DESCRIBE_CLASS(UICanvasPopup, (AbsUICanvas), (), (),
                         (txtInfo, txtTitle, txtBtOk, txtBtCancel, btnOk, btnNotOk, btnClose, gButtonGroup))
};

}  // namespace velmora

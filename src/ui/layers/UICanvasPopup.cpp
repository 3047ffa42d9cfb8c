/*
 * Fills the message box and passes on the player's answer. The static calls get the box from the
 * controller, opened at once or queued, and ShowPopup then sets its texts, buttons and callback.
 * Each button leads to Answer, which closes the box and reports the result.
 */
#include "ui/layers/UICanvasPopup.h"

#include "engine/widgets/Text.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr std::string_view kOk = "OK";

}  // namespace

void UICanvasPopup::OpenPopup(std::string_view title, std::string_view content, bool isClose) {
    OpenPopup(title, content, "", "", nullptr, isClose);
}

void UICanvasPopup::OpenPopup(std::string_view title, std::string_view content, Result action, bool isClose) {
    OpenPopup(title, content, kOk, "", std::move(action), isClose);
}

void UICanvasPopup::OpenPopup(std::string_view title, std::string_view content, std::string_view strBtOk,
                              std::string_view strBtCancel, Result action, bool isClose) {
    const auto layers = UICanvasController::Instance();
    const auto* open = layers->GetLayer<UICanvasPopup>();
    // A box already showing this text stays as it is with its own callback, and the new `action`
    // is dropped.
    if (open && open->txtInfo->GetText() == content) return;
    layers->ShowLayer<UICanvasPopup>(UICanvasKey::POPUP)
        ->ShowPopup(title, content, strBtOk, strBtCancel, std::move(action), isClose);
}

void UICanvasPopup::QueuePopup(std::string_view title, std::string_view content, bool isClose) {
    const auto layers = UICanvasController::Instance();
    if (const auto box = layers ? layers->ShowLayerToQueueCache<UICanvasPopup>(UICanvasKey::POPUP) : nullptr) {
        box->ShowPopup(title, content, "", "", nullptr, isClose);
    }
}

void UICanvasPopup::ShowPopup(std::string_view title, std::string_view strInfo, std::string_view strBtOK,
                              std::string_view strBtnNotOk, Result action, bool isClose) {
    ResultAction = std::move(action);
    txtInfo->SetText(strInfo);
    txtTitle->SetText(title);
    txtBtOk->SetText(strBtOK.empty() ? kOk : strBtOK);
    txtBtCancel->SetText(strBtnNotOk);

    // A closable box has an OK button even without a caption for it: an empty `strBtOK` with
    // `isClose` true shows OK and the close button. With both captions empty and `isClose` false,
    // no button shows.
    const bool hasOk = isClose || !strBtOK.empty(), hasSecond = !strBtnNotOk.empty();
    gButtonGroup->SetActive(hasOk || hasSecond);
    btnOk->Object().SetActive(hasOk);
    btnNotOk->Object().SetActive(hasSecond);
    btnClose->Object().SetActive(isClose);
}

void UICanvasPopup::StartLayer() {
    AbsUICanvas::StartLayer();
    // Added once per instance, as StartLayer does not run again for a cached box.
    btnOk->onClick.Add(this, [this] { Answer(true); });
    btnNotOk->onClick.Add(this, [this] { Answer(false); });
    // The callback cannot tell closing from the second button, as both answer false.
    btnClose->onClick.Add(this, [this] { Answer(false); });
}

void UICanvasPopup::HideLayer() {
    AbsUICanvas::HideLayer();
    gButtonGroup->SetActive(false);
    for (Button* button : {btnOk, btnNotOk, btnClose}) button->Object().SetActive(false);
}

void UICanvasPopup::Answer(bool result) {
    // A copy, as the callback may fill this very box anew.
    const Result action = ResultAction;
    // Closing comes first, so that it cannot shut a box the callback opens.
    Close();
    if (action) action(result);
}

}  // namespace velmora

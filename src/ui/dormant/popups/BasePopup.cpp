/*
 * Brings a popup in by zoom or slide and takes it out the same way. `Show` gets the sort order
 * from the `PopupController`, settles the display type and unlocks the scene once the entrance
 * ends. `Close` plays the reverse, and `Closed` then releases the stack, runs `closeAction` and
 * deactivates the object.
 */
#include "ui/dormant/popups/BasePopup.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "ui/dormant/popups/PopupController.h"

namespace velmora {
namespace {

using Display = BasePopup::PopupDisplayType;

constexpr float kBeyondEdge = 100;

}  // namespace

int& BasePopup::SortOrder() const {
    if (!_canvasPopup) _canvasPopup = Object().Get<Canvas>();
    return _canvasPopup->sortOrder;
}

void BasePopup::Show(Action complete) {
    _popupController = PopupController::Instance();
    SortOrder() = _popupController->CalculatingSortingOrder();
    // The draw replaces `Random` for good, so that `Close` leaves in the manner of the entrance
    // and later shows repeat it.
    if (displayType == Display::Random) {
        displayType = static_cast<Display>(
            Random::Shared().Range(static_cast<int>(Display::Zoom), static_cast<int>(Display::Random)));
    }

    const Action shown = [this, complete = std::move(complete)] {
        _popupController->LockScene(false);
        if (complete) complete();
    };
    if (displayType == Display::None) return shown();

    Tween entrance;
    if (displayType == Display::Zoom) {
        Object().SetScale(0);
        entrance = ScaleTo(this, 1, Duration);
    } else {
        // From the left with a controller 1000 wide, this is -1 * (1000 + 100) = -1100 across and
        // 0 up. `Close` slides back to this stored point.
        _startPosition = Direction() * (_popupController->Object().Size() + kBeyondEdge);
        Object().SetLocalPosition(_startPosition);
        entrance = MoveTo(this, Vec2(0), Duration);
    }
    entrance.SetEase(Ease::OutBack).OnComplete(this, shown);
}

Vec2 BasePopup::Direction() const {
    switch (displayType) {
        case Display::LeftToRight:
            return {-1, 0};
        case Display::RightToLeft:
            return {1, 0};
        case Display::UptoBottom:
            return {0, 1};
        default:
            return {0, -1};
    }
}

void BasePopup::Close() {
    if (displayType == Display::None) return Closed();

    const bool zooms = displayType == Display::Zoom;
    // Closing may cut into the entrance, so the exit starts from full size.
    if (zooms) Object().SetScale(1);
    const Tween exit = zooms ? ScaleTo(this, 0, Duration) : LocalMoveTo(this, _startPosition, Duration);
    exit.SetEase(Ease::InBack).OnComplete(this, &BasePopup::Closed);
}

void BasePopup::Closed() {
    // There is no controller if the popup was closed without `Show`.
    if (_popupController) _popupController->ReleaseStack();
    if (closeAction) closeAction();
    Object().SetActive(false);
}

}  // namespace velmora

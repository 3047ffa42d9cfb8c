/*
 * Turns swipes and taps on the hotel carousel into calls on UI_MyHotel, and draws each hotel's
 * cell. Initialize wires the carousel, and a new cell gets its way back to the view in Setup;
 * until then UpdateContent has no data and leaves the cell alone. A tap runs from the cell through
 * the shared context to SelectCell, and a swipe arrives through OnSelectionChange, which both
 * paths use to tell the controller.
 */
#include "lobby/hotels/MyHotelScrollView.h"

#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Carousel.h"
#include "engine/widgets/Image.h"
#include "lobby/hotels/UI_MyHotel.h"

namespace velmora {
namespace {

constexpr float kScrollTime = 0.35f;
constexpr std::string_view kCellScroll = "CellScroll";

}  // namespace

void MyHotelScrollView::Initialize(UI_MyHotel& owner) {
    controller = &owner;
    context.OnElementClicked = [this](int index) { SelectCell(index); };
    scroller->onCellCreated.Add(this, [this](CarouselCell& cell) {
        if (auto* element = dynamic_cast<MyHotelElement*>(&cell)) element->Setup(*this);
    });
    scroller->onSelectionChanged.Add(this, &MyHotelScrollView::OnSelectionChange);
    scroller->onDragStart.Add(this, [this] { controller->OnStartDrag(); });
    scroller->onDragEnd.Add(this, [this] { controller->OnEndDrag(); });
}

void MyHotelScrollView::UpdateData(const std::vector<MyHotelData>& hotels) {
    // Pointers given out by Item point into this list, so they hold until the next UpdateData.
    items = hotels;
    scroller->SetCount(static_cast<int>(items.size()));
}

const MyHotelData* MyHotelScrollView::Item(int index) const {
    return index >= 0 && index < std::ssize(items) ? &items[static_cast<size_t>(index)] : nullptr;
}

void MyHotelScrollView::Refresh() {
    scroller->Refresh();
}

void MyHotelScrollView::OnSelectionChange(int index) {
    // SelectCell sets the selection before it scrolls, so a report of the same index from the
    // carousel ends here.
    if (index == context.SelectedIndex) return;
    context.SelectedIndex = index;
    Refresh();
    controller->OnScrollChangeIndex(index);
}

void MyHotelScrollView::MoveToIndex(int index) {
    scroller->ScrollTo(index, kScrollTime, Ease::OutCubic, [this] { controller->OnEndDrag(); });
}

void MyHotelScrollView::SelectCell(int index) {
    if (index < 0 || index >= std::ssize(items)) return;
    if (index == context.SelectedIndex) return controller->OnClickRewardIndex();
    OnSelectionChange(index);
    scroller->ScrollTo(index, kScrollTime, Ease::OutCubic, [this] { controller->OnEndDrag(); });
}

void MyHotelElement::Setup(MyHotelScrollView& owner) {
    view = &owner;
    btnOnClick->onClick.Add(this, &MyHotelElement::OnClick);
}

void MyHotelElement::OnClick() {
    if (!view || Index() < 0) return;
    const int index = Index();
    if (view->Context().OnElementClicked) view->Context().OnElementClicked(index);
    UpdateContent();
}

void MyHotelElement::UpdateContent() {
    const MyHotelData* data = view ? view->Item(Index()) : nullptr;
    UI_MyHotel* controller = view ? view->Controller() : nullptr;
    if (!data || !controller) return;
    const bool counting = UI_MyHotel::IsPackCounting(data->id);
    const bool unlocked = UI_MyHotel::IsThisHotelUnlocked(data->id);
    const bool ownPicture = controller->IsHaveImage(data->id);
    imgAvatar->sprite = shadowImage->sprite = controller->GetAvatarHotel(data->id, counting, unlocked);
    // Three looks: open is full colour, locked with its own picture is dimmed under the lock, and
    // locked without one shows the shared locked picture undimmed.
    imgAvatar->color = unlocked || !ownPicture ? Color{} : ClrFade;
    objLock->SetActive(!unlocked && ownPicture);
    btnOnClick->SetInteractable(unlocked);
    imgAvatar->SetNativeSize();
    shadowImage->SetNativeSize();
}

void MyHotelElement::UpdatePosition(float position) {
    currentPosition = position;
    CarouselCell::UpdatePosition(position);
    if (animator->Object().IsActive()) animator->Sample(kCellScroll, position);
    // The clip must not run by itself: its pose comes from the cell's place alone.
    animator->speed = 0;
}

void MyHotelElement::OnEnable() {
    // Moves made while the animator was inactive were not sampled, so the last place is applied
    // now.
    if (animator->Object().IsActive()) animator->Sample(kCellScroll, currentPosition);
}

}  // namespace velmora

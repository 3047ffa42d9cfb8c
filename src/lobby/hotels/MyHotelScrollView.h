#pragma once

#include "data/tables/MyHotelRegionData.h"
#include "engine/widgets/CarouselCell.h"

namespace velmora {

class Animator;
class Button;
class Carousel;
class Image;
class Text;
class UI_MyHotel;

/// What the cells of the hotel carousel share.
struct MyHotelContext {
    int SelectedIndex = -1;
    std::function<void(int)> OnElementClicked;
};

/// The snapping row of the hotels of a region.
class MyHotelScrollView : public Component {
public:
    void Initialize(UI_MyHotel& owner);
    void UpdateData(const std::vector<MyHotelData>& items);
    void MoveToIndex(int index);
    void SelectCell(int index);
    /// Every cell shows its hotel anew.
    void Refresh();

    const MyHotelData* Item(int index) const;
    int SelectedIndex() const { return context.SelectedIndex; }
    UI_MyHotel* Controller() const { return controller.Get(); }
    MyHotelContext& Context() { return context; }
    Carousel& Scroller() { return *scroller; }

private:
    void OnSelectionChange(int index);

    Ref<Carousel> scroller;
    Ref<UI_MyHotel> controller;
    std::vector<MyHotelData> items;
    MyHotelContext context;

    BOOST_DESCRIBE_CLASS(MyHotelScrollView, (Component), (), (), (scroller))
};

/// One hotel of the carousel: its picture, bright when its reward is ready, dimmed and locked before it opens. Its
/// look along the track is the clip "CellScroll", sampled at the cell's place.
class MyHotelElement : public CarouselCell {
public:
    static constexpr Color ClrFade{0.4f, 0.4f, 0.4f, 1};

    void Setup(MyHotelScrollView& view);

private:
    void UpdateContent() override;
    void UpdatePosition(float position) override;
    void OnEnable() override;
    void OnClick();

    Ref<Animator> animator;
    Ref<Button> btnOnClick;
    Ref<Image> imgAvatar;
    Ref<SceneObject> objLock;
    Ref<Image> shadowImage;
    Ref<MyHotelScrollView> view;
    float currentPosition = 0.5f;

    BOOST_DESCRIBE_CLASS(MyHotelElement, (CarouselCell), (), (),
                         (animator, btnOnClick, imgAvatar, objLock, shadowImage))
};

}  // namespace velmora

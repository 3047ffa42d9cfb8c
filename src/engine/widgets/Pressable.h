#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/input/Control.h"

namespace velmora {

/// What buttons and toggles share: they sink under a finger, can be locked, and announce their clicks. The sprites
/// stand in for that of the `Image` on the same object.
class Pressable : public Control {
public:
    /// Its own switch; a `CanvasGroup` above may lock it too.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it looks any different while its own switch is off.
    void SetShowsDisabled(bool value);
    /// Its own switch is off, and it shows that by a sprite or in grey.
    bool LooksDisabled() const { return !interactable && showsDisabled && (disabledSprite || greyWhenDisabled); }
    /// Its pressed look differs from its look at rest.
    bool ShowsPress() const { return pressedSprite || pressedOffset != Vec2(0) || pressedScale != 1; }
    bool IsSunk() const { return sunk; }

    /// Acts as if tapped, wherever it is; not while it is locked or inactive.
    void Click();

    bool Handles(Gesture gesture) const override { return gesture == Gesture::Press; }
    bool AnswersPress() const override;

    Sprite pressedSprite;
    Sprite disabledSprite;
    /// Move and scale its children, so that its own rectangle stays under the finger.
    Vec2 pressedOffset{0};
    float pressedScale = 1;
    /// Everything drawn on and below it turns grey while its own switch is off.
    bool greyWhenDisabled = false;

    /// Raised for every click, before the control acts, so that a click that closes its screen is still heard.
    Event<> clicked;

protected:
    virtual void Act() = 0;

    void OnCreate() override { ShowState(); }
    void OnDisable() override { Sink(false); }

private:
    struct Moved {
        Ref<SceneObject> object;
        Vec2 position, scale;
    };

    void OnPress() override { Sink(true); }
    void OnPressMove(bool isOver) override { Sink(isOver); }
    void OnRelease() override { Sink(false); }
    void OnClick() override { Click(); }

    void Sink(bool value);
    void ShowState();

    bool interactable = true;
    bool showsDisabled = true;
    bool sunk = false;
    bool grey = false;
    /// The children's places at rest.
    std::vector<Moved> moved;

    BOOST_DESCRIBE_CLASS(Pressable, (Control),
                         (pressedSprite, disabledSprite, pressedOffset, pressedScale, greyWhenDisabled), (),
                         (interactable, showsDisabled))
};

}  // namespace velmora

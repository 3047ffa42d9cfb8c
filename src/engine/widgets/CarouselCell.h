#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Base of the cells of a `Carousel`. One cell shows different items as the carousel turns.
class CarouselCell : public Component {
public:
    /// The item that it shows; -1 for none.
    int Index() const { return index; }

protected:
    /// It has a new item, or the carousel was refreshed.
    virtual void UpdateContent() {}

    /// From 0 at the left end of the track, through 0.5 in the middle, to 1 at the right end.
    virtual void UpdatePosition(float position) {
        Object().SetAnchoredPosition({(position - 0.5f) * Object().Parent()->Size().x, Object().AnchoredPosition().y});
    }

private:
    friend class Carousel;

    int index = -1;

    BOOST_DESCRIBE_CLASS(CarouselCell, (Component), (), (), ())
};

}  // namespace velmora

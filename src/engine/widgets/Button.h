#pragma once

#include "engine/widgets/Pressable.h"

namespace velmora {

/// Raises `onClick` when a finger goes down and up on it.
class Button : public Pressable {
public:
    Event<> onClick;

private:
    void Act() override { onClick.Raise(); }

    BOOST_DESCRIBE_CLASS(Button, (Pressable), (), (), ())
};

}  // namespace velmora

#pragma once

#include "level/spots/BaseRoom.h"

namespace velmora {

class Skeleton;

/// The special guest's place, with a swing. It always counts as full and is never cleaned.
class SpecialRoom : public BaseRoom {
public:
    void Initialized() override;
    void OnTouch() override;
    void OnGuestMoveComplete(Guest& guest) override;
    void ServeGuest(Guest& guest) override;
    void SupervisorMoveComplete() override;

private:
    /// The swing, and what it plays while nobody sits on it.
    Ref<Skeleton> _animationXichDu;
    std::string animMovingXichDu;

    BOOST_DESCRIBE_CLASS(SpecialRoom, (BaseRoom), (), (), (_animationXichDu, animMovingXichDu))
};

}  // namespace velmora

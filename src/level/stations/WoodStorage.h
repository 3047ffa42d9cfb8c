#pragma once

#include "level/stations/ItemStorage.h"

namespace velmora {

/// The pile that the supervisor fills with wood and from which the receptionist takes a piece for the fire. It shows
/// one piece for each that it holds.
class WoodStorage : public ItemStorage {
public:
    void Initialized() override;
    void InitTickLocation() override;
    void OnTouch() override;
    void SupervisorMoveComplete() override;
    void UpdateUi() override;

    /// The order made of the wood alone, which the supervisor brings.
    int idOrder = 0;

private:
    std::vector<Ref<SceneObject>> listObjects;

    BOOST_DESCRIBE_CLASS(WoodStorage, (ItemStorage), (), (), (listObjects))
};

}  // namespace velmora

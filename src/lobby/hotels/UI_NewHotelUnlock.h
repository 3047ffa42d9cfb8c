#pragma once

#include "data/tables/RewardSprite.h"
#include "engine/assets/Asset.h"
#include "engine/scene/ObjectTemplate.h"
#include "lobby/hotels/MyHotelResource.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Image;
class LocalizeText;
struct MyHotelData;
struct MyHotelRegionData;

/// The hotel just finished: what it was, and what finishing it brings. Shown, it opens the next hotel and pays the
/// rewards, both in one store, so that a quit at any moment pays them once; the button flies them to the wallet and
/// takes the player to the new hotel.
class UI_NewHotelUnlock : public AbsUICanvas {
public:
    /// Queues the popup when the current hotel's target has been reached and the next hotel is still shut.
    static void CheckUnlockNewHotel(const MyHotelRegionData& region);

    void StartLayer() override;
    void EnableLayer() override;

    static int& idHotel();
    static int& indexHotel();

private:
    void OnClickLetsGo();
    Task LetsGo();
    void Unlock();

    ObjectTemplate itemRewardPrefabs;
    Ref<Button> btnLetsGo;
    Ref<SceneObject> transfParent, trasnfGem;
    Asset<UnlockNewHotelResource> resource;
    Ref<LocalizeText> txtContent, txtHotelName;
    Ref<SceneObject> objBlock;
    /// The new hotel, as the carousel shows it.
    Asset<MyHotelResource> hotelPictures;
    OptionalRef<Image> imgHotel;

    const MyHotelData* currentHotel = nullptr;
    bool isReceivedReward = false;

    BOOST_DESCRIBE_CLASS(UI_NewHotelUnlock, (AbsUICanvas), (), (),
                         (itemRewardPrefabs, btnLetsGo, transfParent, trasnfGem, resource, txtContent, txtHotelName,
                          objBlock, hotelPictures, imgHotel))
};

}  // namespace velmora

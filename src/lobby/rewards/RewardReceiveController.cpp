/*
 * Turns a chest's contents into item objects that fly to set places, and pays the same contents
 * into the wallet on request. Init keeps the amounts apart from the items, so GiveReward does not
 * depend on how far the animation has come. Reset destroys the items and forgets the amounts, so
 * it must not come between Init and GiveReward. GiveReward leaves the amounts in place, so the
 * caller has to see that it runs once per chest.
 */
#include "lobby/rewards/RewardReceiveController.h"

#include "data/UserDataManager.h"
#include "data/lives/LivesManager.h"
#include "data/wallet/RewardKinds.h"
#include "engine/async/Wait.h"
#include "engine/tween/Tweens.h"
#include "lobby/rewards/ItemReward.h"
#include "shell/utilities/StringHelper.h"

namespace velmora {
namespace {

constexpr float kFlyDelay = 0.5f;
constexpr float kFly = 1;
constexpr float kBob = 10;
constexpr float kBobTime = 0.5f;
constexpr float kSlowBobTime = 0.8f;

// Rests on the order of RewardType: the timed kinds must stay together between these two values.
bool IsTimed(RewardType type) {
    return type >= RewardType::INFINITY_HEART && type <= RewardType::INFINITY_X2COINBOOST;
}

// Every value from the first token on counts as a token, so a new kind that is not one has to go
// before it in the enum.
bool IsToken(RewardType type) {
    return type >= RewardType::TOKEN_SPEED_BOOSTER;
}

}  // namespace

void RewardReceiveController::Reset() {
    for (const Ref<ItemReward>& item : listItem) {
        if (item) item->Object().Destroy();
    }
    listItem.clear();
    listBooster.clear();
    listBuff.clear();
    coin = gem = 0;
}

void RewardReceiveController::Init(const ChapterChest& data) {
    Reset();
    if (data.coin > 0) {
        coin = data.coin;
        SetData(coin, RewardType::COIN);
    }
    if (data.gem > 0) {
        gem = data.gem;
        SetData(gem, RewardType::DIAMOND);
    }
    for (const Booster& booster : data.boosters) {
        // One booster can show as two items but is stored as one entry: a count of 2 with 5 tokens
        // gives "x2" and "x5".
        if (booster.count <= 0 && booster.tokens <= 0) continue;
        if (booster.count > 0) SetData(booster.count, RewardOf(booster.type));
        if (booster.tokens > 0) SetData(booster.tokens, TokenOf(booster.type));
        listBooster.push_back(booster);
    }
    for (const Buff& buff : data.buffs) {
        if (buff.duration <= 0) continue;
        SetData(static_cast<int>(buff.duration), RewardOf(buff.type));
        listBuff.push_back(buff);
    }
    StartTask(FlyOut());
}

// Gives the tokens held before the grant, which is where the item's count starts; 0 for a type
// that is no token.
int RewardReceiveController::TokensOf(RewardType type) {
    for (const BoosterRewards& each : kBoosterRewards) {
        if (each.token == type) return UserDataManager::PeekBoosterData(each.type).tokens;
    }
    return 0;
}

void RewardReceiveController::SetData(int value, RewardType type) {
    ItemReward& item = itemPrefabs.Instantiate<ItemReward>(&Object());
    item.Object().SetAnchoredPosition(origin);
    // Starts small at the chest; FlyOut brings it to full size.
    item.Object().SetScale(0.4f);
    item.Init(spriteData->GetSpriteByType(type),
              IsTimed(type) ? StringHelper::ConverMinuteToTimeShowAtUI(value) : "x" + std::to_string(value));
    // With 8 tokens held and 5 in the chest, the item is told to count from 8 and add 5.
    if (IsToken(type)) {
        for (const BoosterRewards& each : kBoosterRewards) {
            if (each.token == type)
                item.SetThisIsTokenReward(spriteData->GetSpriteByType(each.booster), TokensOf(type), value);
        }
    }
    listItem.emplace_back(&item);
}

Task RewardReceiveController::FlyOut() {
    co_await Seconds(kFlyDelay);
    const int count = static_cast<int>(listItem.size());
    const Position* places = nullptr;
    // Places are looked up by the number of items less one, so three items need the entry with
    // index 2. Without a matching entry the items stay small at the origin.
    for (const Position& each : listPos) {
        if (each.index == count - 1) {
            places = &each;
            break;
        }
    }
    if (!places) co_return;
    // Items beyond the listed places are left where they are.
    for (int i = 0; i < count && i < static_cast<int>(places->listPos.size()); ++i) {
        const Ref<ItemReward>& item = listItem[i];
        if (!item) continue;
        SceneObject& object = item->Object();
        const Vec2 place = places->listPos[i];
        ScaleTo(&object, 1, kFly * 0.4f).SetEase(Ease::OutBack);
        // The place is captured by value because the bob starts only when the flight ends. It
        // swings between the resting height and 10 above it.
        AnchoredMoveTo(&object, place, kFly).SetEase(Ease::OutElastic).OnComplete(item.Get(), [&object, place] {
            MoveYTo(&object, Space::Anchored, place.y + kBob, kBobTime)
                .SetEase(Ease::InOutSine)
                .SetLoops(kForever, LoopType::Yoyo);
        });
    }
}

void RewardReceiveController::GiveReward() const {
    if (coin > 0) UserDataManager::UpdateUserAsset(RewardType::COIN, coin, SourceCurrency::OPEN_BOX);
    if (gem > 0) UserDataManager::UpdateUserAsset(RewardType::DIAMOND, gem, SourceCurrency::OPEN_BOX);
    for (const Booster& booster : listBooster) {
        UserDataManager::UpdateBoosterData(booster.type, booster.count, booster.tokens);
    }
    for (const Buff& buff : listBuff) {
        // Endless lives are kept by the LivesManager and not with the other buffs; without an
        // instance this buff is passed over.
        if (buff.type == BuffType::Immortality) {
            if (const auto lives = LivesManager::Instance()) lives->GiveInifinite(static_cast<int>(buff.duration));
        } else {
            UserDataManager::UpdateBuffData(buff.type, buff.duration);
        }
    }
    UserDataManager::LocalSave();
}

void RewardReceiveController::SetTween(ItemReward& item) {
    SceneObject& object = item.Object();
    MoveYTo(&object, Space::Local, object.LocalPosition().y + kBob, kSlowBobTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo);
}

Vec2 RewardReceiveController::GetPositionElement(int index) const {
    // An index out of range throws from at(), while an item that is gone gives the zero point.
    const Ref<ItemReward>& item = listItem.at(index);
    return item ? item->Object().WorldPosition() : Vec2(0);
}

}  // namespace velmora

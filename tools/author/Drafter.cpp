/*
 * Turns a hotel's curve into levels with their spawn windows. The constructor first plays through
 * the hotel on paper, earning and buying upgrades level by level, and keeps the tiers owned at
 * each level. Those tiers set the order prices, which in turn set the takings that pay for the
 * next upgrades. Afterwards PlannedPace proposes guests and orders for a level, and Make builds
 * the level and its timeline from a pace that the caller may have changed.
 */
#include "author/Drafter.h"

#include <cmath>

#include "level/guests/GuestDifficult.h"

namespace velmora {
namespace {

constexpr int kMostOrdersOfAGuest = 4;
// Shortens the gap between guests on a hard level: 10 seconds become 9.
constexpr float kHardPace = 0.9f;
/// What the last guest needs to check in, sleep and leave, and what each order adds.
constexpr float kShortestStay = 26, kStayPerOrder = 9;
constexpr float kFirstArrival = 0.5f, kWindow = 1.5f;
/// The seconds from one level to the next that are spent in the lobby and on the screens between.
constexpr float kBetweenLevels = 40;
/// Of a full house's payments, what a player really takes.
constexpr float kTakenShare = 0.85f;

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

float Tenths(float value) {
    return std::round(value * 10) / 10;
}

// The latest start that still leaves the last guest time to finish: 120 seconds at 2 orders per
// guest give 120 - 26 - 18 = 76.
float LastArrival(float seconds, float ordersPerGuest) {
    return seconds - kShortestStay - kStayPerOrder * ordersPerGuest;
}

}  // namespace

// The hotel is held by reference and must outlive the drafter. The curve has to be in place before
// the tiers are worked out, since its lengths and spending drive them.
Drafter::Drafter(const HotelInfo& hotel, HotelCurve given) : hotel(hotel), curve(std::move(given)) {
    ExpectTiers();
}

// A hard level of 120 seconds with 2 orders per guest and 8 seconds between guests has a gap of
// 7.2. 76 / 7.2 rounds to 11, so 12 guests come with 24 orders. Where nothing can be ordered yet,
// the guests need no time for orders and the order count is 0.
Pace Drafter::PlannedPace(int level) const {
    const float perGuest = OrderPrices(level).empty() ? 0 : curve.ordersPerGuest.At(level);
    const float gap = curve.secondsPerGuest.At(level) * (curve.Kind(level).hard ? kHardPace : 1);
    const int guests = 1 + Round(LastArrival(curve.seconds.At(level), perGuest) / gap);
    return {guests, Round(static_cast<float>(guests) * perGuest)};
}

Draft Drafter::Make(int number, Pace pace) const {
    const LevelKind& kind = curve.Kind(number);
    const int price = PriceOfOrders(number, pace.orders);
    // The clock is rounded to a multiple of 5, so 118 seconds become 120. The coin range lies
    // around the price of the planned orders: 7 orders worth 100 give 97 to 104. The extra 1 keeps
    // the range from being empty with a single order, and without orders both ends are 0.
    LevelData level{
        .id = number,
        .time = 5 * Round(curve.seconds.At(number) / 5),
        .customerCount = pace.guests,
        .missionType = kind.mission,
        .missionValue = 1,
        .noTrash = kind.noTrash,
        .noLeave = kind.noLeave,
        .noMissOrder = kind.noMissOrder,
        .isHardLevel = kind.hard,
        .amountOrder = pace.orders,
        .minCoin = price - pace.orders / 2,
        .maxCoin = price + pace.orders / 2 + (pace.orders > 0),
        .phaseRestMin = 0.5f,
        .phaseRestMax = 1.5f,
        .phaseLimit = Round(curve.phaseLimit.At(number)),
        .moveTime = 2.5f,
        .amountOrderBeforeRoom = Round(curve.frozenShare.At(number) * static_cast<float>(pace.guests)),
    };
    // The tiers also hold items that are still locked, hence the check on levelUnlock. An item
    // whose first tier takes time to complete counts as a machine.
    for (const auto& [id, tier] : tiers[number - 1]) {
        const bool isMachine = Item(id).upgradeInfo.front().completeTime > 0;
        if (Item(id).levelUnlock < number)
            (isMachine ? level.listLevelMachine : level.listLevelItem).push_back({id, tier});
    }
    return {level, Timeline(number, pace, static_cast<float>(level.time))};
}

LevelDesignData Drafter::Timeline(int level, Pace pace, float seconds) const {
    const float perGuest = static_cast<float>(pace.orders) / static_cast<float>(pace.guests);
    // Spreads the arrivals evenly from the first to the last possible one. It goes by the rounded
    // clock and the pace given, which may differ from the planned ones.
    const float gap = (LastArrival(seconds, perGuest) - kFirstArrival) / static_cast<float>(pace.guests - 1);
    const int fairShare = static_cast<int>(std::ceil(perGuest));

    LevelDesignData timeline{.level = level};
    float fussiness = 0;
    for (int guest = 0; guest < pace.guests; ++guest) {
        // Every third comes on the heels of the one before, which gives the level its rushes.
        const float start = kFirstArrival + gap * (static_cast<float>(guest) - (guest % 3 == 1 ? 0.2f : 0));
        // Adds up the share and makes a guest fussy whenever the sum reaches 1, carrying the rest
        // over, so that fussy guests are spread evenly. A share of 0.5 picks guests 1, 3, 5 and so
        // on.
        fussiness += curve.fussyShare.At(level);
        const bool fussy = fussiness >= 1;
        fussiness -= fussy;
        const int difficulty = !fussy      ? GuestDifficult::EASY
                               : guest % 2 ? GuestDifficult::HARD
                                           : GuestDifficult::NORMAL;
        // The last two guests get no order beyond the fair share, as their time is short. At 2.3
        // orders per guest the others may give 4 and these two 3.
        const bool hasTime = fairShare > 0 && guest < pace.guests - 2;
        timeline.spawnInfos.push_back({.minStartTime = Tenths(start),
                                       .maxStartTime = Tenths(start + kWindow),
                                       .maxHardOrder = 1,
                                       .customerDifficulty = difficulty,
                                       .limitOrder = std::min(fairShare + hasTime, kMostOrdersOfAGuest)});
    }
    return timeline;
}

int Drafter::PriceOfOrders(int level, int count) const {
    const std::vector<int> prices = OrderPrices(level);
    int sum = 0;
    // Prices 10 and 20 with a count of 5 give 10 + 20 + 10 + 20 + 10 = 70. The check for an empty
    // list also keeps the remainder from dividing by zero.
    for (int i = 0; i < count && !prices.empty(); ++i) sum += prices[i % prices.size()];
    return sum;
}

void Drafter::ExpectTiers() {
    Tiers owned;
    for (const ItemData& item : hotel.data.items) {
        if (!item.isHideAtShop && !item.upgradeInfo.empty()) owned[item.id] = 0;
    }
    struct Delivery {
        float minute;
        int item, tier;
    };
    std::vector<Delivery> onTheWay;
    // Hands over what has arrived by the given minute. The predicate both raises the tier and
    // removes the delivery; the maximum keeps a late lower tier from undoing a higher one.
    const auto deliver = [&](float minute) {
        std::erase_if(onTheWay, [&](const Delivery& delivery) {
            if (delivery.minute > minute) return false;
            owned[delivery.item] = std::max(owned[delivery.item], delivery.tier);
            return true;
        });
    };
    const auto& steps = hotel._recommendData->listRecommendOrder;
    auto step = steps.begin();
    float purse = 0, minute = 0;
    for (int level = 1; level <= LevelCount(); ++level) {
        deliver(minute);
        // The steps are bought strictly in order. One that must wait holds back all after it, and
        // the next level takes up at the same step.
        for (; step != steps.end(); ++step) {
            const ItemData& item = Item(step->id);
            const UpgradeData& tier = item.upgradeInfo.at(step->tier);
            const auto price = static_cast<float>(tier.upgradeCoinValue);
            // The catalogue sells an item from the second level after it came, and recommends no item's next tier
            // while one is on its way.
            if (item.levelUnlock >= level - 1 || price > purse) break;
            if (std::ranges::any_of(onTheWay, [&](const Delivery& other) { return other.item == item.id; })) break;
            purse -= price;
            onTheWay.push_back({minute + static_cast<float>(tier.upgradeTime), item.id, step->tier});
        }
        // A second time, for upgrades just bought that take no time.
        deliver(minute);
        // Must come before ExpectedTakings, which looks up this level's tiers in the entry added
        // here.
        tiers.push_back(owned);
        purse += curve.spending * static_cast<float>(ExpectedTakings(level));
        minute += (curve.seconds.At(level) + kBetweenLevels) / 60;
    }
}

// Takes the mean payment for a stay over the rooms that are open. With rooms paying 20 and 40, 12
// guests and orders worth 200, it gives 0.85 * (12 * 30 + 200) = 476.
int Drafter::ExpectedTakings(int level) const {
    float stays = 0, rooms = 0;
    for (const OrderData& order : hotel.data.orders) {
        if (order.type != OrderType::CheckIn || Item(order.productId.front()).levelUnlock >= level) continue;
        const UpgradeData& room = Tier(level, order.productId.front());
        stays += static_cast<float>(room.checkInCost + room.checkOutCost);
        ++rooms;
    }
    const Pace pace = PlannedPace(level);
    return Round(kTakenShare * (static_cast<float>(pace.guests) * stays / rooms +
                                static_cast<float>(PriceOfOrders(level, pace.orders))));
}

const ItemData& Drafter::Item(int id) const {
    const auto found = std::ranges::find(hotel.data.items, id, &ItemData::id);
    if (found == hotel.data.items.end()) throw std::runtime_error(fmt::format("there is no item {}", id));
    return *found;
}

// Throws for an item without an entry, such as one hidden from the shop that no recommended step
// has bought.
const UpgradeData& Drafter::Tier(int level, int item) const {
    return Item(item).upgradeInfo.at(tiers[level - 1].at(item));
}

// One price for each in-room order whose products are all unlocked. A product with a negative
// mainItemId is priced by its own tier, one with a positive id by that item's, and one with 0 adds
// nothing.
std::vector<int> Drafter::OrderPrices(int level) const {
    std::vector<int> prices;
    for (const OrderData& order : hotel.data.orders) {
        const auto locked = [&](int id) { return Item(id).levelUnlock >= level; };
        if (order.type != OrderType::InRoom || std::ranges::any_of(order.productId, locked)) continue;
        int& price = prices.emplace_back();
        for (const int product : order.productId) {
            const int main = Item(product).mainItemId;
            if (main != 0) price += Tier(level, main < 0 ? product : main).price;
        }
    }
    return prices;
}

}  // namespace velmora

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "drive/bot/Eyes.h"

namespace velmora {

/// What the supervisor will hold, and what will be left to do, once he has been to every spot that is tapped already.
class Errands {
public:
    using Products = std::vector<int>;

    /// `lastReached` is where he stands or stood last, which matters while he works there.
    Errands(std::vector<Want> wants, const Noticed& noticed, Coordinate* lastReached);

    /// The spot that gives this product; null when the hotel shows none.
    static Coordinate* SourceOf(int product);

    /// The hand that a visit to the source would fill, and with what; none when the visit would fail.
    std::optional<std::pair<size_t, int>> Yield(const Coordinate& source) const;

    std::array<Products, 2> trays;
    /// Most pressing first.
    std::vector<Want> wants;

private:
    void Visit(const Coordinate& spot);

    std::map<const Coordinate*, int> stock;
};

}  // namespace velmora

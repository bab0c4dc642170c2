#pragma once

#include <array>
#include <optional>

#include "controls.hpp"

namespace kolva {

// A machine as the window describes it: for each list the entry it counts
// and the entry it shows, which differ only where a blank entry keeps the one
// chosen before it counted; whether each box is ticked; and the rating of the
// user's own power supply, where they named one. A list left out counts and
// shows its first entry.
struct Machine {
    std::array<int, kListCount> counted{};
    std::array<int, kListCount> shown{};
    std::array<bool, kBoxCount> ticked{};
    std::optional<int> supply;  // whole watts, kLeastRating to kMostRating

    // Sets `list` to count and show `entry`.
    void choose(List list, int entry) { counted[indexOf(list)] = shown[indexOf(list)] = entry; }

    friend bool operator==(const Machine&, const Machine&) = default;
};

// The ratings a power supply may have, in whole watts: from the smallest
// units sold for small machines to well above any desktop supply.
inline constexpr int kLeastRating = 50;
inline constexpr int kMostRating = 5000;

}  // namespace kolva

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "estimate.hpp"
#include "machine.hpp"

namespace kolva {

// The names of the two lines of a copied machine that answer which power
// supply it needs: the standard sizes that cover its figures, and the user's
// own supply with its rating and whether it is enough.
//   Supplies that cover it: 350 W at stock speeds, 350 W under a heavy overclock
//   Supply: 300 W, which is 1 W short even at stock speeds; buy at least 350 W
inline constexpr std::string_view kSizesName = "Supplies that cover it";
inline constexpr std::string_view kSupplyName = "Supply";

// The ratings desktop power supplies are sold in, in watts.
inline constexpr auto kStandardRatings =
    std::to_array<int>({150, 200, 250, 300, 350, 400, 450,  500,  550,  600,  650,
                        700, 750, 800, 850, 900, 950, 1000, 1200, 1300, 1500, 1600});

// The smallest standard rating at or above `watts`; none above the largest.
std::optional<int> smallestCovering(int watts);

// The three figures as whole numbers, in the order the window shows them.
using Figures = std::array<int, 3>;
Figures figuresOf(const Estimate& estimate);

// The smallest standard rating that covers each figure, where one does.
using Sizes = std::array<std::optional<int>, 3>;
Sizes sizesFor(const Figures& figures);

// The standard sizes in words, the stock and heavy figures always and the
// mild one where their sizes differ: "350 W at stock speeds, 350 W under a
// heavy overclock". Empty while the figures read 0.
std::string sizesText(const Figures& figures);

// A supply of `rating` watts held against the figures: how many of them it
// covers, counted from the stock figure (the figures never fall from one to
// the next); the watts it has to spare over the heavy figure where it covers
// all three, else the watts the first figure it does not cover needs more.
struct Verdict {
    int rating = 0;
    int covered = 0;
    int watts = 0;
    std::optional<int> buy;  // where it covers none: the size to buy, if any

    friend bool operator==(const Verdict&, const Verdict&) = default;
};
Verdict verdictFor(int rating, const Figures& figures);

// The verdict in words, after the supply it is about: "covers all three
// figures, with 19 W to spare", "is 1 W short even at stock speeds; buy at
// least 350 W".
std::string verdictText(const Verdict& verdict, const Figures& figures);
// The whole sentence: "Your 320 W supply covers stock speeds and a mild
// overclock; a heavy overclock needs 11 W more."
std::string verdictSentence(const Verdict& verdict, const Figures& figures);
// Short enough for a one-line place: "Your 300 W supply is 1 W short".
std::string verdictBrief(const Verdict& verdict, const Figures& figures);
// What a figure that the supply does not cover is told: "your 300 W supply
// is 1 W short of it".
std::string shortOf(int rating, int figure);

// What the user typed as their supply's rating: whole watts from kLeastRating
// to kMostRating, with or without "W" or "watts" after them; nothing, to
// remove the supply; or why not, in a sentence that says what would do.
struct NoRating {
    friend bool operator==(NoRating, NoRating) = default;
};
using TypedRating = std::variant<int, NoRating, std::string>;
TypedRating readRating(std::string_view typed);

}  // namespace kolva

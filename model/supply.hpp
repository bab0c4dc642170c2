#pragma once

#include <string_view>

namespace kolva {

// The names of the two lines of a copied machine that answer which power
// supply it needs: the standard sizes that cover its figures, and the user's
// own supply with its rating and whether it is enough.
//   Supplies that cover it: 350 W at stock speeds, 350 W under a heavy overclock
//   Supply: 300 W, 1 W short even at stock speeds; buy at least 350 W
inline constexpr std::string_view kSizesName = "Supplies that cover it";
inline constexpr std::string_view kSupplyName = "Supply";

}  // namespace kolva

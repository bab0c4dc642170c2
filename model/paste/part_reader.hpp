#pragma once

#include <vector>

#include "line_kinds.hpp"
#include "machine_reader.hpp"
#include "reasons.hpp"

namespace kolva {

// Reads what a line of a part or of the ticked boxes chooses into `chosen`,
// or says why it cannot; the watts that it states go to `stated`.
MaybeFault readPart(const Line& line, Machine& chosen, std::vector<StatedWatts>& stated);

}  // namespace kolva

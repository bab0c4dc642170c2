#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "machine.hpp"

namespace kolva {

class PowerModel;

// Why a text gives no machine: the line it stumbled on and why, in words the
// user can act on, whole ("Kolva lists no optical drive "dvd-rx"; it lists
// DVDRW, …") and in brief ("Kolva lists no optical drive "dvd-rx"").
struct PasteRefusal {
    std::size_t line = 0;  // counted from 1; 0 where the text as a whole is no machine
    std::string text;      // what Kolva read on that line, without wrappers and spare spaces
    std::string reason;
    std::string brief;
};

// Watts that a pasted text states for a part, a box, the overhead or a
// figure, which Kolva names: {"VGA", "1 × 80 W = 80 W"}.
struct StatedWatts {
    std::string what;
    std::string text;
};

// A machine read from text, with the watts the text states for it.
struct PastedMachine {
    Machine machine;
    std::vector<StatedWatts> stated;
};

// Reads the machine that a text copied from Kolva holds, wherever it stands
// in what people post, and the power supply it names ("PSU: 380 W"). Its
// block runs from the first line of Kolva's own to the last; every line
// inside must be Kolva's, blank or a supply. Whole or not at all: a text with
// a line Kolva cannot read, or that tells no parts, gives only why.
std::variant<PastedMachine, PasteRefusal> readMachine(std::string_view text);

// Each of the watts that the pasted text states otherwise than Kolva does for
// `model`, to which the machine was applied, in the text's order: "VGA: 1 ×
// 250 W = 250 W in the text, 1 × 80 W = 80 W here".
std::vector<std::string> statedOtherwise(const PastedMachine& pasted, const PowerModel& model);

}  // namespace kolva

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls.hpp"

namespace kolva {

// What a line of pasted text may be to Kolva; kKinds in line_kinds.cpp tells
// how each is known, and which are Kolva's own.
enum class Kind : std::uint8_t {
    Wrapper,        // "```text", "[quote=Ann]", ">", "- "
    Blank,          // ""
    Title,          // "Kolva power supply estimate", "Kolva power supply estimate (my rig)"
    Part,           // "CPU: 2 × Opteron (2 × 85 W = 170 W)", "Floppy / ZIP: 1", "RAM: 2"
    Ticked,         // "Ticked: Sound Card (7 W), TV Tuner (7 W)"
    Overhead,       // "Overhead: 35 W"
    Figure,         // "Mild Overclock: 231 Watts (220 × 1.05)"
    Sizes,          // "Supplies that cover it: 250 W at stock speeds, …"
    NothingCounts,  // "Nothing counts yet, so the figures read 0 rather than …"
    MakeUp,         // "How the estimate is made:", "CPU   2 × 89 W   178 W"
    Supply,         // "PSU: Antec TruePower 380W", "Is my PSU: 380 W enough?"
    Named,          // "Sent from: my phone", "Coffee Maker: 1"
    Prose,          // "Thanks in advance!"
};

// A line of pasted text as Kolva reads it: its text, name and value (before
// and after a colon), and what it is.
struct Line {
    std::size_t number = 0;  // of its line in the text, counted from 1
    std::string text, name, value;
    bool wrapper = false;
    bool joined = false;  // it shares its line in the text with others of Kolva's
    Kind kind = Kind::Prose;

    // Whether it is one of Kolva's own lines, which mark the machine's block;
    // and whether it tells a machine's parts, if only that none counts.
    bool kolvas() const;
    bool tellsParts() const;
};

// The lines of `text` as Kolva reads them: without the quote markers, bullets,
// bold and wrappers that mail, forums and Markdown put around text ("> ",
// "- ", "1. ", "**", "```", "[code]", "[quote=…]", "<pre>", and their closing
// forms), with a garbled "×" mended ("Ã—") and every run of spaces one space.
// Lines a chat box joined into one are read apart: cut before each of
// Kolva's names that a colon follows ("CPU:"), its title and its sentence.
std::vector<Line> linesOf(std::string_view text);

// Kolva's names, as a copied machine writes them: the parts' (a counted
// group's once, at its model list) with "Ticked", and the boxes' captions.
struct Names {
    std::vector<std::string_view> parts, boxes;
};
const Names& names();

// The list whose part is called `name`, in any letter case, spaced or not.
std::optional<List> listNamed(std::string_view name);

// The name, as Kolva writes it, of the figure or the overhead whose watts a
// line called `name` states: "Stock Speeds" for "stock speeds".
std::optional<std::string_view> statedNamed(std::string_view name);

// Whether `text` ends in watts: "… 170 W", "25W".
bool endsInWatts(std::string_view text);

// The rating of the power supply that `line` names after "PSU:", "Power
// supply:" or "Supply:": the first whole number that "W" or "Watts" follows.
std::optional<double> ratingIn(std::string_view line);

// Whether `text` starts with `words`, letter case aside; and `text` in lower
// case and without spaces and hyphens, as names and entries are compared:
// "Floppy/ZIP" is "Floppy / ZIP", "DVD-RW" is "DVDRW".
bool startsAs(std::string_view text, std::string_view words);
std::string key(std::string_view text);

}  // namespace kolva

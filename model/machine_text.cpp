/*
 * Turns a PowerModel into clipboard text by reading its make-up lines and looking each part's
 * watts up in them by name. machineText takes one linesOf result and walks the controls in reading
 * order: each list that adds a part gets its own line, while ticked boxes are gathered into a
 * single line. The overhead, the three figures, the sizes and the user's supply follow. Parts find
 * their watts only through addedBy, so a name that differs from the make-up's leaves a line
 * without its bracket.
 */
#include "machine_text.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "number_text.hpp"
#include "selection_rules.hpp"
#include "supply.hpp"

namespace kolva {

namespace {

// Why a group counts nothing yet, after its value: " (a model counts ...)".
std::string note(std::string_view waits) {
    return " (" + std::string(waits) + ")";
}

std::string entryText(List list, int entry) {
    return std::string(trimmed(entriesOf(list)[static_cast<std::size_t>(entry)]));
}

// A model and its number: "2 × Opteron", or why the one chosen does not count.
std::optional<std::string> groupValue(const PowerModel& model, List modelList, const Group& group) {
    const LoadSheet& sheet = model.sheet();
    const std::string count = toText(sheet.number(group.count));
    // A unit of 0 means no model is chosen. A number alone then waits; with the number at "0" too,
    // nothing was chosen and no line is written.
    if (sheet.number(group.unit) == 0) {
        return count == "0" ? std::nullopt : std::optional(count + note(kNumberWaits));
    }
    std::string value = count + " × " + entryText(modelList, model.listState(modelList).counted);
    // A model with a number of "0" is still shown, as "0 × model", followed by why it adds
    // nothing.
    return count == "0" ? value + note(kModelWaits) : value;
}

// What the window shows for a part chosen with `list`, if it adds a part. A
// counted group is told once, at its model list.
std::optional<std::string> listValue(const PowerModel& model, List list) {
    const ListRule& rule = ruleFor(list);
    if (rule.group) {
        // Both lists of a group share this rule, so only the list whose slot is the group's unit
        // tells it, which keeps the group to one line.
        if (rule.slot != rule.group->unit) {
            return std::nullopt;
        }
        return groupValue(model, list, *rule.group);
    }
    if (model.sheet().number(rule.slot) == 0) {
        return std::nullopt;
    }
    return entryText(list, model.listState(list).counted);
}

// The make-up's line for `what`, where it adds watts.
const MakeUpLine* addedBy(const std::vector<MakeUpLine>& lines, std::string_view what) {
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const MakeUpLine& l) {
        // Skipping lines whose watts read kNoWatts keeps a waiting part from getting a "(0 W)"
        // bracket; its note already says why.
        return l.what == what && l.watts != kNoWatts;
    });
    return line == lines.end() ? nullptr : &*line;
}

// What a part adds, after it: " (2 × 89 W = 178 W)", " (25 W)".
std::string wattsOf(const std::vector<MakeUpLine>& lines, std::string_view what) {
    const MakeUpLine* line = addedBy(lines, what);
    if (line == nullptr) {
        return {};
    }
    // An empty working is a part that adds its watts plainly, such as a box's allowance: " (25
    // W)".
    return " (" + (line->working.empty() ? line->watts : line->working + " = " + line->watts) + ")";
}

// "Mild Overclock: 310 Watts (296 × 1.05 = 310.8, rounded down)".
std::string figureLine(const std::vector<MakeUpLine>& lines, std::string_view heading,
                       const std::string& figure) {
    std::string line = std::string(heading) + ": " + figure + " Watts";
    // The stock line's working "total" says nothing new and is left out, but "total 296.4 W,
    // rounded down" is kept. While the figures read 0, the make-up has no figure lines, so no
    // bracket follows.
    if (const MakeUpLine* made = addedBy(lines, heading); made && made->working != kWholeTotal) {
        line += " (" + made->working + ")";
    }
    return line + "\n";
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r";
    const auto first = text.find_first_not_of(kSpaces);
    // A string holding only spaces, tabs and carriage returns, or nothing at all, trims to empty.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::string cut(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only UTF-8 lead bytes count as characters. For example, cut("héllo", 2) counts h and é,
        // skips é's second byte, and stops at the first l, giving "hé…". Text of `characters` or
        // fewer characters is returned whole, with no "…".
        const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        if (starts && seen++ == characters) {
            return std::string(text.substr(0, at)) + "…";
        }
    }
    return std::string(text);
}

std::string machineText(const PowerModel& model) {
    const EstimateMakeUp makeUp = model.makeUp();
    const std::vector<MakeUpLine> lines = linesOf(makeUp);
    std::string text = std::string(kMachineTitle) + "\n";
    std::string ticked;
    for (const Control& control : readingOrder()) {
        if (const List* list = std::get_if<List>(&control)) {
            if (const auto value = listValue(model, *list)) {
                const std::string_view name = ruleFor(*list).name;
                text += std::string(name) + ": " + *value + wattsOf(lines, name) + "\n";
            }
        } else if (const Box box = std::get<Box>(control); model.isChecked(box)) {
            const std::string_view caption = ruleFor(box).caption;
            ticked += (ticked.empty() ? "" : ", ") + std::string(caption) + wattsOf(lines, caption);
        }
    }
    if (!ticked.empty()) {
        text += std::string(kTickedName) + ": " + ticked + "\n";
    }
    if (const MakeUpLine* overhead = addedBy(lines, kOverheadName)) {
        text += std::string(kOverheadName) + ": " + overhead->watts + "\n";
    }
    const Estimate& figures = makeUp.figures;
    text += figureLine(lines, kStockHeading, figures.stock);
    text += figureLine(lines, kMildHeading, figures.mild);
    text += figureLine(lines, kHeavyHeading, figures.heavy);
    // The three figure lines are still written at 0, and this line follows them to say why.
    if (figures.stock == "0") {
        text += std::string(kNothingCounts) + "\n";
    }
    const Figures numbers = figuresOf(figures);
    if (const std::string sizes = sizesText(numbers); !sizes.empty()) {
        text += std::string(kSizesName) + ": " + sizes + "\n";
    }
    if (const std::optional<int> supply = model.supply()) {
        text += std::string(kSupplyName) + ": " + std::to_string(*supply) + " W, which " +
                verdictText(verdictFor(*supply, numbers), numbers) + "\n";
    }
    return text;
}

}  // namespace kolva

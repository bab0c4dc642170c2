#include "part_reader.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "machine_text.hpp"
#include "number_text.hpp"
#include "selection_rules.hpp"

namespace kolva {

namespace {

// What a list chooses, in the words of a reason, from what the window says
// it chooses: "processor" for "Processor model", "optical drive" for
// "Optical drive 1", "hard drives" for "Number of hard drives".
std::string choiceOf(List list) {
    constexpr std::string_view kNumberOf = "Number of ";
    const std::string_view purpose = ruleFor(list).purpose;
    if (purpose.starts_with(kNumberOf)) {
        return std::string(purpose.substr(kNumberOf.size()));
    }
    std::string words(purpose.substr(
        0, std::min(purpose.find(" model"), purpose.find_last_not_of(" 0123456789") + 1)));
    if (std::islower(static_cast<unsigned char>(words[1])) != 0) {
        words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
    }
    return words;
}

// What a count list offers, in words: "0 to 12 hard drives", "0 to 990
// TEC watts in steps of 10", "0, 1, 2, 4 or 8 processors".
std::string offered(List list) {
    const std::vector<std::string>& entries = entriesOf(list);
    const double step = toNumber(entries[1]) - toNumber(entries[0]);
    bool even = true;
    std::string all = entries.front();
    for (std::size_t i = 1; i < entries.size(); ++i) {
        even = even && toNumber(entries[i]) - toNumber(entries[i - 1]) == step;
        all += (i + 1 < entries.size() ? ", " : " or ") + entries[i];
    }
    const std::string units = " " + choiceOf(list);
    return !even ? all + units
                 : entries.front() + " to " + entries.back() + units +
                       (step == 1 ? "" : " in steps of " + toText(step));
}

// `text` apart from the brackets it ends with: "2 × Opteron" and "2 × 85 W =
// 170 W" of "2 × Opteron (2 × 85 W = 170 W)". Brackets after a part that
// hold no watts hold a note: "(a model counts once its number is chosen)".
std::pair<std::string_view, std::string_view> bracketed(std::string_view text) {
    const auto open = text.rfind('(');
    if (!text.ends_with(')') || open == std::string_view::npos) {
        return {text, {}};
    }
    return {trimmed(text.substr(0, open)), text.substr(open + 1, text.size() - open - 2)};
}

// Chooses the entry of `list` that `value` names and that counts, or says why not.
MaybeFault readList(Machine& into, List list, std::string_view value) {
    const std::vector<std::string>& entries = entriesOf(list);
    const auto* lookup = std::get_if<LookupRule>(&ruleFor(list).write);
    // A model list's first entry asks for a choice; a count's is "0".
    const auto entry =
        std::find_if(entries.begin() + (lookup != nullptr ? 1 : 0), entries.end(),
                     [&](const std::string& e) { return !value.empty() && key(e) == key(value); });
    const auto index = static_cast<std::size_t>(entry - entries.begin());
    if (entry != entries.end() &&
        (lookup == nullptr || lookup->table[index].watts.value_or("0") != "0")) {
        into.choose(list, static_cast<int>(index));
        return std::nullopt;
    }
    if (lookup == nullptr) {
        return faultOf(kNotCounted, {offered(list), value});
    }
    // The entries to choose from: neither a blank nor a maker's heading.
    std::vector<std::string_view> choosable;
    for (const TableRow& row : lookup->table.subspan(1)) {
        if (row.watts.value_or("0") != "0") {
            choosable.push_back(trimmed(row.text));
        }
    }
    const std::string nearest = nearestNames(value, choosable);
    if (value.empty()) {
        return faultOf(kNoEntry, {choiceOf(list), nearest});
    }
    return entry == entries.end() ? faultOf(kUnknownEntry, {choiceOf(list), value, nearest})
                                  : faultOf(kMakersHeading, {value, choiceOf(list), nearest});
}

// "2 × Opteron", with "x", "X" or "*" for "×" or none; or the number alone.
MaybeFault readGroup(Machine& into, List modelList, std::string_view value) {
    const Group& group = *ruleFor(modelList).group;
    List countList = modelList;
    for (std::size_t i = 0; i < kListCount; ++i) {
        const ListRule& rule = ruleFor(static_cast<List>(i));
        countList = rule.group && rule.group->total == group.total && rule.slot == group.count
                        ? rule.list
                        : countList;
    }
    const std::size_t digits = std::min(value.find_first_not_of("0123456789"), value.size());
    if (digits == 0) {
        return faultOf(kNumberMissing, {choiceOf(countList), offered(countList), value});
    }
    std::string_view model = trimmed(value.substr(digits));
    for (const std::string_view sign : {"\u00d7", "x", "X", "*"}) {
        model = trimmed(model.starts_with(sign) ? model.substr(sign.size()) : model);
    }
    MaybeFault fault = readList(into, countList, value.substr(0, digits));
    return fault || model.empty() ? fault : readList(into, modelList, model);
}

MaybeFault readTicked(Machine& into, std::string_view value, std::vector<StatedWatts>& stated) {
    const std::vector<std::string_view>& captions = names().boxes;
    while (!value.empty()) {
        const auto comma = value.find(',');
        const auto [caption, watts] = bracketed(trimmed(value.substr(0, comma)));
        value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
        const auto box = std::ranges::find(captions, key(caption), key);
        if (box == captions.end()) {
            return faultOf(kUnknownBox, {caption, nearestNames(caption, captions)});
        }
        into.ticked[static_cast<std::size_t>(box - captions.begin())] = true;
        if (endsInWatts(watts)) {
            stated.push_back({std::string(*box), std::string(watts)});
        }
    }
    return std::nullopt;
}

}  // namespace

MaybeFault readPart(const Line& line, Machine& chosen, std::vector<StatedWatts>& stated) {
    const std::optional<List> list = listNamed(line.name);
    const auto [value, watts] = bracketed(line.value);
    if (!list) {
        return readTicked(chosen, line.value, stated);
    }
    MaybeFault fault =
        ruleFor(*list).group ? readGroup(chosen, *list, value) : readList(chosen, *list, value);
    if (!fault && endsInWatts(watts)) {
        stated.push_back({std::string(ruleFor(*list).name), std::string(watts)});
    }
    return fault;
}

}  // namespace kolva

#include "machine_reader.hpp"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

#include "line_kinds.hpp"
#include "machine_text.hpp"
#include "number_text.hpp"
#include "part_reader.hpp"
#include "power_model.hpp"
#include "reasons.hpp"
#include "selection_rules.hpp"

namespace kolva {

namespace {

// Longer than any machine Kolva copies, with every line quoted and spaced.
constexpr std::size_t kLongestText = std::size_t{16} * 1024;
// At most this many characters of a line go into a refusal.
constexpr std::size_t kQuotedCharacters = 60;

// A refusal at `line`; at a line of number 0, of the text as a whole.
PasteRefusal refusal(const Line& line, Fault fault) {
    const std::string joined = line.joined ? " " + std::string(kJoined) : "";
    return {line.number, cut(line.text, kQuotedCharacters), fault.reason + joined,
            std::move(fault.brief)};
}

// Reads the lines of a text, in order; the first that cannot be read stops it.
class BlockReader {
public:
    explicit BlockReader(std::vector<Line> lines) : lines_(std::move(lines)) {}

    std::variant<PastedMachine, PasteRefusal> read() {
        const auto kolvas = [](const Line& line) { return line.kolvas(); };
        const auto first = std::find_if(lines_.begin(), lines_.end(), kolvas) - lines_.begin();
        const auto last = lines_.rend() - std::find_if(lines_.rbegin(), lines_.rend(), kolvas);
        const Line* previous = nullptr;
        for (std::ptrdiff_t at = 0; at < std::ssize(lines_); ++at) {
            const Line& line = lines_[static_cast<std::size_t>(at)];
            // A line of Kolva's twice running, a slip of copying, is read once.
            const bool again = previous != nullptr && key(previous->text) == key(line.text);
            previous = line.kolvas() ? &line : previous;
            if (MaybeFault fault =
                    again ? std::nullopt : readLine(line, at >= first && at < last)) {
                return refusal(line, std::move(*fault));
            }
        }
        // A title, figures or a supply alone are no machine: its parts must be told.
        if (std::ranges::none_of(lines_, &Line::tellsParts)) {
            return refusal(Line{}, faultOf(kNotAMachine));
        }
        PastedMachine pasted{{}, std::move(stated_)};
        Machine& machine = pasted.machine;
        // Each part chooses its own lists and boxes, which no other part does.
        for (const auto& [line, chosen] : parts_) {
            std::ranges::transform(machine.counted, chosen.counted, machine.counted.begin(),
                                   std::plus{});
            std::ranges::transform(machine.ticked, chosen.ticked, machine.ticked.begin(),
                                   std::logical_or{});
        }
        machine.shown = machine.counted;
        // A device list needs its bus box ticked, or the window would not offer it.
        for (std::size_t i = 0; i < kBoxCount; ++i) {
            const auto* bus = std::get_if<BusBox>(&ruleFor(static_cast<Box>(i)).kind);
            const std::size_t devices = bus == nullptr ? 0 : indexOf(bus->devices);
            if (bus != nullptr && !machine.ticked[i] && machine.counted[devices] != 0) {
                const auto part = std::ranges::find_if(
                    parts_, [&](const auto& read) { return read.second.counted[devices] != 0; });
                return refusal(
                    *part->first,
                    faultOf(kDevicesWithoutBus, {ruleFor(bus->devices).name, names().boxes[i]}));
            }
        }
        machine.supply = supply_;
        return pasted;
    }

private:
    MaybeFault readLine(const Line& line, bool inBlock) {
        switch (line.kind) {
            case Kind::Title:
                return std::exchange(titled_, true) ? MaybeFault(faultOf(kSecondMachine))
                                                    : std::nullopt;
            case Kind::Part:
            case Kind::Ticked:
                return readPartLine(line);
            case Kind::Figure:
            case Kind::Overhead:  // what it states, without how a figure was rounded
                stated_.push_back(
                    {std::string(*statedNamed(line.name)),
                     std::string(trimmed(line.value.substr(0, line.value.find('('))))});
                return std::nullopt;
            case Kind::Supply:
                return readSupply(line, inBlock);
            case Kind::Named:
                return inBlock
                           ? MaybeFault(faultOf(
                                 kUnknownPart, {line.name, nearestNames(line.name, names().parts)}))
                           : std::nullopt;
            case Kind::Prose:
                return inBlock ? MaybeFault(faultOf(kNotAPart)) : std::nullopt;
            default:  // wrappers, blank lines and Kolva's lines that state nothing to read
                return std::nullopt;
        }
    }

    // A part named twice must be named alike.
    MaybeFault readPartLine(const Line& line) {
        Machine chosen;
        if (MaybeFault fault = readPart(line, chosen, stated_)) {
            return fault;
        }
        const auto earlier = std::ranges::find_if(
            parts_, [&](const auto& part) { return key(part.first->name) == key(line.name); });
        if (earlier == parts_.end()) {
            parts_.emplace_back(&line, chosen);
        } else if (earlier->second != chosen) {
            return faultOf(kNamedOtherwise, {line.name, std::to_string(earlier->first->number)});
        }
        return std::nullopt;
    }

    // A supply is read wherever it stands; inside the block, it needs its rating.
    MaybeFault readSupply(const Line& line, bool inBlock) {
        const std::optional<double> rating = ratingIn(line.text);
        if (!rating) {
            return inBlock ? MaybeFault(faultOf(kNoRating)) : std::nullopt;
        }
        if (*rating < kLeastRating || *rating > kMostRating) {
            return faultOf(kRatingOutOfRange,
                           {toText(kLeastRating), toText(kMostRating), toText(*rating)});
        }
        if (supply_ && *supply_ != *rating) {
            return faultOf(kOtherRating,
                           {std::to_string(supplyLine_), toText(*supply_), toText(*rating)});
        }
        supply_ = static_cast<int>(*rating);
        supplyLine_ = line.number;
        return std::nullopt;
    }

    std::vector<Line> lines_;
    bool titled_ = false;
    std::optional<int> supply_;
    std::size_t supplyLine_ = 0;
    std::vector<std::pair<const Line*, Machine>> parts_;
    std::vector<StatedWatts> stated_;
};

// The last number in `text`, which states its watts: 170 in "2 × 85 W = 170 W".
double wattsIn(std::string_view text) {
    const std::size_t end = text.find_last_of("0123456789") + 1;
    const std::size_t start = text.find_last_not_of(".0123456789", end - 1) + 1;
    return toNumber(text.substr(start, end - start));
}

}  // namespace

std::variant<PastedMachine, PasteRefusal> readMachine(std::string_view text) {
    const bool binary = std::ranges::any_of(text, [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r' && c != '\t';
    });
    if (text.size() > kLongestText || binary) {
        return refusal(Line{}, faultOf(kNotAMachine));
    }
    return BlockReader(linesOf(text)).read();
}

std::vector<std::string> statedOtherwise(const PastedMachine& pasted, const PowerModel& model) {
    // The watts as Kolva states them in its own copy of the machine.
    const auto copied = readMachine(machineText(model));
    const std::vector<StatedWatts> own = std::holds_alternative<PastedMachine>(copied)
                                             ? std::get<PastedMachine>(copied).stated
                                             : std::vector<StatedWatts>();
    std::vector<std::string> otherwise;
    for (const StatedWatts& stated : pasted.stated) {
        const auto worked = std::ranges::find(own, stated.what, &StatedWatts::what);
        const std::string here = worked == own.end() ? std::string(kNoWatts) : worked->text;
        if (wattsIn(stated.text) != wattsIn(here)) {
            otherwise.push_back(stated.what + ": " + stated.text + " in the text, " + here +
                                " here");
        }
    }
    return otherwise;
}

}  // namespace kolva

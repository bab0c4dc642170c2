#include "line_kinds.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "estimate_makeup.hpp"
#include "keyed_table.hpp"
#include "machine_text.hpp"
#include "number_text.hpp"
#include "selection_rules.hpp"
#include "supply.hpp"

namespace kolva {

namespace {

// What mail and Markdown put before a line: a quote marker or a bullet.
constexpr auto kMarkers = std::to_array<std::string_view>({">", "- ", "* ", "\u2022 "});

// What Kolva reads in place of: "×" and the no-break space as UTF-8 read as
// Windows-1252 shows them, the no-break space itself, and Markdown's bold.
constexpr std::array<std::array<std::string_view, 2>, 5> kReadAs = {
    {{"\u00c3\u2014", "\u00d7"}, {"\u00c2\u00a0", " "}, {"\u00a0", " "}, {"**", ""}, {"__", ""}}};

// The tags that forums and mail wrap around text, in square or angle
// brackets: "[code]", "[quote=Ann]", "[/quote]", "<pre class=…>".
constexpr auto kWrapperTags =
    std::to_array<std::string_view>({"code", "quote", "pre", "blockquote"});

// Markdown's fences: "```" or "~~~", the opening one with a language word.
constexpr std::string_view kFenceMarks = "`~";
constexpr std::size_t kFenceLength = 3;

// The length of the wrapper tag that `text` starts with; 0 if none.
std::size_t tagLength(std::string_view text) {
    if (!text.starts_with('[') && !text.starts_with('<')) {
        return 0;
    }
    const char close = text.front() == '[' ? ']' : '>';
    const std::string_view name = text.substr(text.substr(1).starts_with('/') ? 2 : 1);
    for (const std::string_view tag : kWrapperTags) {
        const char after = name.size() > tag.size() ? name[tag.size()] : '\0';
        if (startsAs(name, tag) && (after == close || after == '=' || after == ' ')) {
            const std::size_t end = text.find(close);
            return end == std::string_view::npos ? 0 : end + 1;
        }
    }
    return 0;
}

std::size_t fenceLength(std::string_view text) {
    const std::size_t run =
        text.empty() ? 0 : std::min(text.find_first_not_of(text.front()), text.size());
    return run >= kFenceLength && kFenceMarks.find(text.front()) != std::string_view::npos ? run
                                                                                           : 0;
}

// `line` without the markers, wrapper tags and fences around it, those at its start first.
std::string_view unwrapped(std::string_view line) {
    for (const std::string_view marker : kMarkers) {
        if (line.starts_with(marker)) {
            return unwrapped(trimmed(line.substr(marker.size())));
        }
    }
    // A numbered list's "1. " or "2) ".
    const std::size_t digits = std::min(line.find_first_not_of("0123456789"), line.size());
    if (digits > 0 &&
        (line.substr(digits).starts_with(". ") || line.substr(digits).starts_with(") "))) {
        return unwrapped(trimmed(line.substr(digits + 2)));
    }
    if (const std::size_t fence = fenceLength(line)) {
        // A word right after the opening fence names the language of what follows.
        const std::string_view rest = trimmed(line.substr(fence));
        return rest.find(' ') == std::string_view::npos ? std::string_view() : unwrapped(rest);
    }
    if (const std::size_t tag = tagLength(line)) {
        return unwrapped(trimmed(line.substr(tag)));
    }
    const std::size_t tag = line.find_last_of("[<");
    if (tag != std::string_view::npos && tagLength(line.substr(tag)) == line.size() - tag) {
        return unwrapped(trimmed(line.substr(0, tag)));
    }
    const std::size_t fence = line.find_last_not_of(line.empty() ? ' ' : line.back()) + 1;
    return fenceLength(line.substr(fence)) != 0 ? unwrapped(trimmed(line.substr(0, fence))) : line;
}

// `line` without what is around it, and whether it held wrappers or markers alone.
std::pair<std::string, bool> plainLine(std::string_view line) {
    std::string text(line);
    for (const auto& [shown, meant] : kReadAs) {
        for (auto at = text.find(shown); at != std::string::npos;
             at = text.find(shown, at + meant.size())) {
            text.replace(at, shown.size(), meant);
        }
    }
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    text.erase(
        std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
        text.end());
    const std::string_view plain = unwrapped(trimmed(text));
    return {std::string(plain), plain.empty() && !trimmed(text).empty()};
}

// A piece of a joined line without the bullet or number that began the next
// line: "CPU: 2 × Opteron" of "CPU: 2 × Opteron - RAM: …" or "… 3. RAM: …".
std::string_view withoutNextMarker(std::string_view piece) {
    const std::size_t last = piece.rfind(' ') + 1;  // 0 where it holds no space
    const bool marker = unwrapped(std::string(piece.substr(last)) + " x") == "x";
    return marker ? trimmed(piece.substr(0, last)) : piece;
}

constexpr auto kStatedNames =
    std::to_array<std::string_view>({kStockHeading, kMildHeading, kHeavyHeading, kOverheadName});
constexpr std::string_view kMakeUpName = kMakeUpHeading.substr(0, kMakeUpHeading.size() - 1);

// What a line of Kolva's starts with: its words, and whether a colon follows.
using Start = std::pair<std::string_view, bool>;
// The names that people write before a power supply's rating.
constexpr std::array<Start, 4> kSupplyNames = {
    {{"Power supply unit", true}, {"Power supply", true}, {"PSU", true}, {kSupplyName, true}}};

bool namesAPart(const ListRule& rule) {
    return !rule.group || rule.slot != rule.group->count;
}

bool isLetterOrDigit(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

const std::vector<Start>& lineStarts() {
    static const std::vector<Start> starts = [] {
        std::vector<Start> all = {{kMachineTitle, false}, {kNothingCountsStart, false}};
        all.insert(all.end(), kSupplyNames.begin(), kSupplyNames.end());
        for (const auto& words : {std::span(kStatedNames).subspan(0), std::span(names().parts)}) {
            for (const std::string_view name : words) {
                all.emplace_back(name, true);
            }
        }
        all.insert(all.end(), {{kSizesName, true}, {kMakeUpName, true}});
        return all;
    }();
    return starts;
}

// The length of `start` at the start of `text`, with its colon; 0 if not there.
std::size_t lengthOf(const Start& start, std::string_view text) {
    const auto& [words, colon] = start;
    if (!startsAs(text, words)) {
        return 0;
    }
    const std::size_t after = words.size() + (text.substr(words.size()).starts_with(' ') ? 1 : 0);
    return !colon ? words.size() : (text.substr(after).starts_with(':') ? after + 1 : 0);
}

// Where each of `starts` stands in `text` at the start of a word, and its length.
std::vector<std::pair<std::size_t, std::size_t>> startsIn(std::string_view text,
                                                          std::span<const Start> starts) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto start = std::ranges::find_if(
            starts, [&](const Start& s) { return lengthOf(s, text.substr(at)) != 0; });
        if (start != starts.end() && (at == 0 || !isLetterOrDigit(text[at - 1]))) {
            found.emplace_back(at, lengthOf(*start, text.substr(at)));
            at += found.back().second - 1;
        }
    }
    return found;
}

std::size_t afterSupplyName(std::string_view text) {
    const auto found = startsIn(text, kSupplyNames);
    return found.empty() ? std::string_view::npos : found.front().first + found.front().second;
}

// `line` cut before each start of Kolva's lines, where it holds more than one;
// each piece without what was around its line before the lines were joined.
std::vector<std::string> apart(const std::string& line) {
    const auto starts = startsIn(line, lineStarts());
    std::vector<std::string> pieces;
    for (std::size_t i = 0, from = 0; starts.size() > 1 && i <= starts.size(); ++i) {
        const std::size_t to = i < starts.size() ? starts[i].first : line.size();
        std::string_view piece = trimmed(std::string_view(line).substr(from, to - from));
        piece = unwrapped(i < starts.size() ? withoutNextMarker(piece) : piece);
        if (!piece.empty()) {
            pieces.emplace_back(piece);
        }
        from = to;
    }
    return pieces.empty() ? std::vector<std::string>{line} : pieces;
}

// The make-up's heading, with any rows a chat box joined to it, or a row as
// Kolva 1.0.0 copied it, its columns apart: "CPU   2 × 89 W   178 W".
bool isMakeUp(const Line& line) {
    const auto rowOf = [&](std::string_view name) {
        return startsAs(line.text, name) && line.text.substr(name.size()).starts_with(' ');
    };
    const bool row = std::ranges::any_of(lineStarts(), rowOf, &Start::first) ||
                     std::ranges::any_of(names().boxes, rowOf);
    return key(line.name.empty() ? line.text : line.name) == key(kMakeUpName) ||
           (row && endsInWatts(line.text));
}

// A few words before a colon that begin with a letter, and a value after it
// that is no web address: "Sent from: my phone".
bool isNamed(const Line& line) {
    return !line.name.empty() && std::isalpha(static_cast<unsigned char>(line.name[0])) != 0 &&
           std::ranges::count(line.name, ' ') < 4 && !line.value.empty() &&
           !line.value.starts_with("//");
}

// How each kind of line that Kolva knows in pasted text is known: a line is of
// the first kind whose test it passes. Kolva's own lines mark the machine's
// block; inside it, a line that is not Kolva's, blank or a supply is refused,
// and outside it, it is left aside, though a supply is read.
struct LineKind {
    Kind kind;
    bool kolvas;
    bool tellsParts;
    bool (*is)(const Line&);
};
constexpr std::array<LineKind, 13> kKinds = {{
    {Kind::Wrapper, false, false, [](const Line& l) { return l.wrapper; }},
    {Kind::Blank, false, false, [](const Line& l) { return l.text.empty(); }},
    {Kind::Title, true, false, [](const Line& l) { return startsAs(l.text, kMachineTitle); }},
    {Kind::Part, true, true, [](const Line& l) { return listNamed(l.name).has_value(); }},
    {Kind::Ticked, true, true, [](const Line& l) { return key(l.name) == key(kTickedName); }},
    {Kind::Overhead, true, false, [](const Line& l) { return key(l.name) == key(kOverheadName); }},
    {Kind::Figure, true, false, [](const Line& l) { return statedNamed(l.name).has_value(); }},
    {Kind::Sizes, true, false, [](const Line& l) { return key(l.name) == key(kSizesName); }},
    {Kind::NothingCounts, true, true,
     [](const Line& l) { return key(l.text) == key(kNothingCounts); }},
    {Kind::MakeUp, true, false, isMakeUp},
    {Kind::Supply, false, false,
     [](const Line& l) { return afterSupplyName(l.text) != std::string_view::npos; }},
    {Kind::Named, false, false, isNamed},
    {Kind::Prose, false, false, [](const Line&) { return true; }},
}};
static_assert(inKeyOrder(kKinds, &LineKind::kind));

}  // namespace

std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    for (std::size_t number = 1; !text.empty(); ++number) {
        const auto [plain, wrapper] = plainLine(text.substr(0, text.find('\n')));
        text.remove_prefix(std::min(text.find('\n'), text.size() - 1) + 1);
        const std::vector<std::string> pieces = apart(plain);
        for (const std::string_view piece : pieces) {
            const std::size_t colon = piece.find(':');
            const bool named = colon != std::string_view::npos;
            Line& line =
                lines.emplace_back(Line{number, std::string(piece),
                                        std::string(named ? trimmed(piece.substr(0, colon)) : ""),
                                        std::string(named ? trimmed(piece.substr(colon + 1)) : ""),
                                        wrapper, pieces.size() > 1});
            line.kind =
                std::ranges::find_if(kKinds, [&](const auto& k) { return k.is(line); })->kind;
        }
    }
    return lines;
}

bool Line::kolvas() const {
    return kKinds[static_cast<std::size_t>(kind)].kolvas;
}

bool Line::tellsParts() const {
    return kKinds[static_cast<std::size_t>(kind)].tellsParts;
}

const Names& names() {
    static const Names all = [] {
        Names made;
        for (std::size_t i = 0; i < kListCount; ++i) {
            if (const ListRule& rule = ruleFor(static_cast<List>(i)); namesAPart(rule)) {
                made.parts.push_back(rule.name);
            }
        }
        made.parts.push_back(kTickedName);
        for (std::size_t i = 0; i < kBoxCount; ++i) {
            made.boxes.push_back(ruleFor(static_cast<Box>(i)).caption);
        }
        return made;
    }();
    return all;
}

std::optional<List> listNamed(std::string_view name) {
    for (std::size_t i = 0; i < kListCount; ++i) {
        if (const ListRule& rule = ruleFor(static_cast<List>(i));
            namesAPart(rule) && key(rule.name) == key(name)) {
            return rule.list;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> statedNamed(std::string_view name) {
    const auto* found = std::ranges::find(kStatedNames, key(name), key);
    return found == kStatedNames.end() ? std::nullopt : std::optional(*found);
}

bool endsInWatts(std::string_view text) {
    const bool watts = text.ends_with('W') || text.ends_with('w');
    const std::string_view number = trimmed(text.substr(0, watts ? text.size() - 1 : 0));
    return !number.empty() && std::isdigit(static_cast<unsigned char>(number.back())) != 0;
}

std::optional<double> ratingIn(std::string_view line) {
    const std::string_view rest = line.substr(std::min(afterSupplyName(line), line.size()));
    const auto digitsFrom = [&](std::size_t from) {
        return std::min(rest.find_first_not_of("0123456789", from), rest.size());
    };
    for (std::size_t at = 0; at < rest.size(); ++at) {
        std::size_t end = digitsFrom(at);
        // Thousands apart: "1,000 W".
        while (end > at && rest.substr(end).starts_with(',') && digitsFrom(end + 1) == end + 4) {
            end += 4;
        }
        const std::string_view unit = trimmed(rest.substr(end));
        const bool whole = end > at && (at == 0 || (!isLetterOrDigit(rest[at - 1]) &&
                                                    rest[at - 1] != '.' && rest[at - 1] != ','));
        for (const std::string_view watts : {"watts", "w"}) {
            if (whole && startsAs(unit, watts) &&
                (unit.size() == watts.size() || !isLetterOrDigit(unit[watts.size()]))) {
                std::string number(rest.substr(at, end - at));
                std::erase(number, ',');
                return toNumber(number);
            }
        }
        at = std::max(at, end);
    }
    return std::nullopt;
}

bool startsAs(std::string_view text, std::string_view words) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return text.size() >= words.size() &&
           std::equal(words.begin(), words.end(), text.begin(),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

std::string key(std::string_view text) {
    std::string key;
    for (const char c : text) {
        if (c != ' ' && c != '-') {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

}  // namespace kolva

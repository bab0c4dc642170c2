#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "estimate_makeup.hpp"
#include "machine_text.hpp"
#include "oracle.hpp"
#include "paste/machine_reader.hpp"
#include "power_model.hpp"
#include "selection_rules.hpp"
#include "supply.hpp"

namespace kolva {
namespace {

constexpr int kSeeds = 20;
constexpr int kEventsPerSeed = 5000;

// One random user action applied to both the model and the oracle. Picks go
// to any list and any entry, a few beyond the list's end; toggles flip a box
// as a click does; now and then a figure is clicked for its explanation, or a
// supply named or removed, which the oracle has no part in.
void applyRandomEvent(std::mt19937& random, PowerModel& model, oracle::Oracle& expected) {
    if (std::uniform_int_distribution(0, 19)(random) == 0) {
        const int rating = std::uniform_int_distribution(kLeastRating - 1, kMostRating)(random);
        model.nameSupply(rating < kLeastRating ? std::nullopt : std::optional(rating));
        return;
    }
    const int kind = std::uniform_int_distribution(0, 9)(random);
    if (kind < 6) {
        const auto list =
            static_cast<List>(std::uniform_int_distribution<int>(0, kListCount - 1)(random));
        const int entry = std::uniform_int_distribution(-1, oracle::entryCount(list))(random);
        model.pick(list, entry);
        expected.pick(list, entry);
    } else if (kind < 9) {
        const auto box =
            static_cast<Box>(std::uniform_int_distribution<int>(0, kBoxCount - 1)(random));
        const bool checked = !model.isChecked(box);
        model.toggle(box, checked);
        expected.toggle(box, checked);
    } else {
        const auto control = static_cast<Explained>(
            std::uniform_int_distribution<int>(0, kExplainedCount - 1)(random));
        model.explain(control);
        expected.explain(control);
    }
}

// The make-up's addends add up to the oracle's sum with the overhead and the
// allowances, and the figures it states are the oracle's.
void expectMakeUpAgreement(const PowerModel& model, const oracle::Oracle& expected) {
    const EstimateMakeUp makeUp = model.makeUp();
    double sum = 0;
    for (const Addend& addend : makeUp.addends) {
        // Only a part that waits for its model or number adds nothing.
        ASSERT_NE(addend.watts == 0, addend.waits.empty()) << addend.what;
        if (addend.perUnit) {
            ASSERT_EQ(addend.perUnit->count * addend.perUnit->watts, addend.watts) << addend.what;
        }
        sum += addend.watts;
    }
    ASSERT_EQ(sum, makeUp.total);
    const int allowances = (expected.checked(Box::UsbController) ? 20 : 0) +
                           (expected.checked(Box::FirewireController) ? 40 : 0);
    ASSERT_EQ(makeUp.total * 2, expected.halfWatts() + 70 + allowances);
    const oracle::Figures figures = expected.figures();
    ASSERT_EQ(makeUp.figures.stock, figures.stock);
    ASSERT_EQ(makeUp.figures.mild, figures.mild);
    ASSERT_EQ(makeUp.figures.heavy, figures.heavy);
}

// The ratings supplies are sold in, as a shop lists them.
std::vector<int> ratingsOnSale() {
    std::vector<int> ratings;
    for (int watts = 150; watts <= 1000; watts += 50) {
        ratings.push_back(watts);
    }
    ratings.insert(ratings.end(), {1200, 1300, 1500, 1600});
    return ratings;
}

// The sizes that cover the figures are the smallest on sale at or above
// each; a named supply covers every figure at or below its rating, and the
// watts it is said to spare or need are those between it and the figures.
void expectSupplyAgreement(const PowerModel& model, const oracle::Oracle& expected) {
    static const std::vector<int> onSale = ratingsOnSale();
    const oracle::Figures figures = expected.figures();
    const Figures numbers = {std::stoi(figures.stock), std::stoi(figures.mild),
                             std::stoi(figures.heavy)};
    const Sizes sizes = sizesFor(numbers);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto size = std::find_if(onSale.begin(), onSale.end(),
                                       [&](int watts) { return watts >= numbers[i]; });
        ASSERT_EQ(sizes[i], size == onSale.end() ? std::nullopt : std::optional(*size))
            << "the size for " << numbers[i] << " W";
    }
    if (!model.supply()) {
        return;
    }
    const int rating = *model.supply();
    const Verdict verdict = verdictFor(rating, numbers);
    const auto covered =
        std::count_if(numbers.begin(), numbers.end(), [&](int figure) { return figure <= rating; });
    ASSERT_EQ(verdict.covered, covered) << rating << " W against " << figures.stock;
    ASSERT_EQ(verdict.watts, covered == 3 ? rating - numbers[2]
                                          : numbers[static_cast<std::size_t>(covered)] - rating)
        << rating << " W against " << figures.stock;
}

void expectAgreement(const PowerModel& model, const oracle::Oracle& expected) {
    expectMakeUpAgreement(model, expected);
    expectSupplyAgreement(model, expected);
    const oracle::Figures figures = expected.figures();
    ASSERT_EQ(model.estimate().stock, figures.stock);
    ASSERT_EQ(model.estimate().mild, figures.mild);
    ASSERT_EQ(model.estimate().heavy, figures.heavy);
    ASSERT_EQ(model.help(), expected.help());
    for (std::size_t i = 0; i < kListCount; ++i) {
        const auto list = static_cast<List>(i);
        ASSERT_EQ(model.listState(list).entry, expected.entry(list)) << ruleFor(list).purpose;
        ASSERT_EQ(model.listState(list).enabled, expected.enabled(list)) << ruleFor(list).purpose;
    }
}

TEST(RandomSequences, ModelAgreesWithOracleAfterEveryEvent) {
    int checked = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "replay with seed " << seed);
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        PowerModel model;
        model.load();
        oracle::Oracle expected;
        for (int event = 0; event < kEventsPerSeed; ++event) {
            SCOPED_TRACE(testing::Message() << "event " << event);
            applyRandomEvent(random, model, expected);
            expectAgreement(model, expected);
            if (HasFatalFailure()) {
                return;
            }
            ++checked;
        }
    }
    RecordProperty("events_checked", checked);
    EXPECT_EQ(checked, kSeeds * kEventsPerSeed);
}

// A posted text, line by line, with what each line is to whoever reads it:
// one of Kolva's that tells the machine's parts, another of Kolva's (its
// title, figures and make-up), blank or a wrapper, prose around the machine,
// or the power supply it runs on. With the names of the edits that made it
// and of the watts it states otherwise than Kolva works them out.
enum class Role : std::uint8_t { Part, Kolva, Blank, Prose, Supply };

struct Posted {
    std::vector<std::pair<std::string, Role>> lines;
    std::vector<std::string> edits;
    std::set<std::string> statedOtherwise;
    bool supplied = false;  // whether a line, joined to others or not, names the supply
};

constexpr auto kProse = std::to_array<std::string_view>(
    {"Hi all, here is my build:", "On Monday, Ann wrote:", "Thanks in advance!", "-- ",
     "Cheers, Ann", "What do you think?", "Specs: see below, my PSU died last week",
     "Sent from: my phone", "Subject: my new PC", "Case: Antec"});
// Lines that name a supply, its rating after each.
constexpr auto kSupplies = std::to_array<std::pair<std::string_view, std::string_view>>(
    {{"PSU: Corsair ", "W"},
     {"Is my PSU: ", " W enough?"},
     {"Power supply: Seasonic S12 ", " Watts"}});
// The rating a post names where the copied machine names none.
constexpr int kPostedRating = 450;
constexpr auto kBullets = std::to_array<std::string_view>({"- ", "* ", "\u2022 "});
constexpr auto kWrappers =
    std::to_array<std::pair<std::string_view, std::string_view>>({{"```", "```"},
                                                                  {"```text", "```"},
                                                                  {"[code]", "[/code]"},
                                                                  {"[quote=Ann]", "[/quote]"},
                                                                  {"[QUOTE]", "[/QUOTE]"},
                                                                  {"<pre>", "</pre>"}});

bool isFigure(std::string_view line) {
    return line.starts_with(kStockHeading) || line.starts_with(kMildHeading) ||
           line.starts_with(kHeavyHeading) || line.starts_with(kOverheadName);
}

bool isFigureOrMakeUp(std::string_view line) {
    return isFigure(line) || line.starts_with(kSizesName);
}

// `line` with a "1" before its number at `at` or the first after it: a figure
// with another number, the overhead or a part with other watts.
std::string edited(const std::string& line, std::size_t at = 0) {
    const auto digit = line.find_first_of("0123456789", at);
    return line.substr(0, digit) + "1" + line.substr(digit);
}

// What people do to a copied text before and as they post it, each edit at
// random and named in the post: its parts reordered, their watts edited; its
// figure and make-up lines moved, edited or removed; its title left out,
// moved, given a comment or left alone; a line doubled; bullets before its
// lines, or its lines joined into one (all of them, or the title with the
// next); blank lines anywhere; the machine wrapped for a forum or in
// Markdown; prose before, after or inside it, with or without a colon; its
// power supply named anywhere.
Posted humanlyEdited(std::mt19937& random, const std::string& copied, int rating) {
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution(0, 99)(random) < percent;
    };
    const auto anywhere = [&](const auto& lines) {
        return lines.begin() + std::uniform_int_distribution<std::ptrdiff_t>(
                                   0, static_cast<std::ptrdiff_t>(lines.size()))(random);
    };
    const auto any = [&](const auto& texts) {
        return std::string(
            texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(random)]);
    };
    Posted posted;
    auto& lines = posted.lines;
    const auto edit = [&](int percent, const char* name) {
        const bool done = chance(percent);
        if (done) {
            posted.edits.emplace_back(name);
        }
        return done;
    };
    std::vector<std::string> parts;
    std::vector<std::string> ending;
    std::vector<std::string> supplied;
    std::istringstream text(copied);
    std::string title;
    std::getline(text, title);
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with(std::string(kSupplyName) + ":")) {
            supplied.push_back(line);
        } else {
            (isFigureOrMakeUp(line) ? ending : parts).push_back(line);
        }
    }
    if (edit(50, "parts reordered")) {
        std::shuffle(parts.begin(), parts.end(), random);
    }
    const auto watts = std::find_if(parts.begin(), parts.end(), [](const std::string& part) {
        return part.ends_with(" W)") && !part.starts_with(kTickedName);
    });
    if (watts != parts.end() && edit(20, "a part's watts edited")) {
        posted.statedOtherwise.insert(watts->substr(0, watts->find(':')));
        *watts = edited(*watts, watts->find_last_not_of(".0123456789", watts->size() - 4));
    }
    if (edit(10, "machine cut to its title")) {
        parts.clear();
        ending.clear();
        supplied.clear();
    }
    if (!edit(30, "title left out")) {
        lines.emplace_back(title + (edit(30, "title given a comment") ? " (my rig)" : ""),
                           Role::Kolva);
    }
    for (const std::string& part : parts) {
        lines.emplace_back(part, Role::Part);
    }
    for (const std::string& line : ending) {
        const Role role = line == kNothingCounts ? Role::Part : Role::Kolva;
        switch (std::uniform_int_distribution(0, 3)(random)) {
            case 0:
                posted.edits.push_back("removed: " + line.substr(0, line.find(':')));
                break;
            case 1:
                posted.edits.push_back("moved: " + line.substr(0, line.find(':')));
                lines.emplace(anywhere(lines), line, role);
                break;
            case 2:
                if (isFigure(line)) {
                    posted.edits.push_back("edited: " + line.substr(0, line.find(':')));
                    posted.statedOtherwise.insert(line.substr(0, line.find(':')));
                    lines.emplace_back(edited(line), role);
                    break;
                }
                [[fallthrough]];
            default:
                lines.emplace_back(line, role);
        }
    }
    for (const std::string& line : supplied) {
        lines.emplace_back(line, Role::Supply);
        posted.supplied = true;
    }
    if (lines.size() > 1 && edit(20, "title moved")) {
        const auto to = lines.begin() + std::uniform_int_distribution<std::ptrdiff_t>(
                                            1, static_cast<std::ptrdiff_t>(lines.size()))(random);
        std::rotate(lines.begin(), lines.begin() + 1, to);
    }
    if (!lines.empty() && edit(10, "a line doubled")) {
        const auto at =
            lines.begin() + std::uniform_int_distribution<std::ptrdiff_t>(
                                0, static_cast<std::ptrdiff_t>(lines.size()) - 1)(random);
        // A copy: inserting may move the line it copies.
        auto line = *at;
        lines.insert(at + 1, std::move(line));
    }
    if (edit(10, "bullets")) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i].first.insert(0, chance(25) ? std::to_string(i + 1) + ". " : any(kBullets));
        }
    }
    if (lines.size() > 1 && edit(10, "all lines joined into one")) {
        std::string all;
        for (const auto& [line, role] : lines) {
            all += (all.empty() ? "" : " ") + line;
        }
        const bool tellsParts = std::any_of(
            lines.begin(), lines.end(), [](const auto& line) { return line.second == Role::Part; });
        lines = {{all, tellsParts ? Role::Part : Role::Kolva}};
    } else if (lines.size() > 1 && lines.front().second == Role::Kolva &&
               lines.front().first.starts_with(kMachineTitle) &&
               edit(20, "title joined with the next line")) {
        lines[1].first = lines.front().first + " " + lines[1].first;
        lines.erase(lines.begin());
    }
    for (int blanks = std::uniform_int_distribution(0, 4)(random); blanks > 0; --blanks) {
        lines.emplace(anywhere(lines), chance(50) ? "" : "  \t", Role::Blank);
    }
    if (!lines.empty() && edit(40, "wrapped")) {
        const auto& [opening, closing] =
            kWrappers[std::uniform_int_distribution<std::size_t>(0, kWrappers.size() - 1)(random)];
        if (chance(30) && !opening.starts_with('`')) {
            lines.front().first.insert(0, opening);
            lines.back().first += closing;
        } else {
            lines.emplace(lines.begin(), opening, Role::Blank);
            lines.emplace_back(closing, Role::Blank);
        }
    }
    if (edit(50, "prose before")) {
        lines.emplace(lines.begin(), any(kProse), Role::Prose);
    }
    if (edit(50, "prose after")) {
        lines.emplace_back(any(kProse), Role::Prose);
    }
    if (edit(10, "prose anywhere")) {
        lines.emplace(anywhere(lines), any(kProse), Role::Prose);
    }
    if (edit(15, "supply named")) {
        const auto& [before, after] =
            kSupplies[std::uniform_int_distribution<std::size_t>(0, kSupplies.size() - 1)(random)];
        lines.emplace(anywhere(lines),
                      std::string(before) + std::to_string(rating) + std::string(after),
                      Role::Supply);
        posted.supplied = true;
    }
    return posted;
}
// The text of a posted machine: quoted or not, in its own letter case or all
// in one, with "x" for "×" or not, its lines ended as Unix or Windows ends them.
std::string textOf(std::mt19937& random, const Posted& posted) {
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution(0, 99)(random) < percent;
    };
    const std::string quote = chance(30) ? (chance(50) ? "> " : ">> ") : "";
    const std::string end = chance(20) ? "\r\n" : "\n";
    std::string text;
    for (const auto& line : posted.lines) {
        text.append(quote).append(line.first).append(end);
    }
    if (chance(30)) {
        const auto lower = chance(70);
        std::transform(text.begin(), text.end(), text.begin(), [lower](unsigned char c) {
            return static_cast<char>(lower ? std::tolower(c) : std::toupper(c));
        });
    }
    for (auto times = text.find("×"); chance(20) && times != std::string::npos;
         times = text.find("×")) {
        text.replace(times, std::string_view("×").size(), "x");
    }
    return text;
}

// The line, counted from 1, that a reader must refuse the posted machine
// at: the first line of prose between Kolva's first line and its last; 0
// where the post tells no parts; none where it is to paste.
std::optional<std::size_t> refusedLine(const Posted& posted) {
    const auto& lines = posted.lines;
    const auto isKolvas = [](const auto& line) {
        return line.second == Role::Part || line.second == Role::Kolva;
    };
    const auto first = std::find_if(lines.begin(), lines.end(), isKolvas);
    const auto last = std::find_if(lines.rbegin(), lines.rend(), isKolvas).base();
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->second == Role::Prose && line > first && line < last) {
            return static_cast<std::size_t>(line - lines.begin()) + 1;
        }
    }
    if (std::none_of(lines.begin(), lines.end(),
                     [](const auto& line) { return line.second == Role::Part; })) {
        return 0;
    }
    return std::nullopt;
}

// Whatever people do to a copied machine as they post it, pasting the post
// gives exactly that machine, with the supply the post names, its watts
// worked out again and each that the post changed named; or the post is
// refused at the line that no machine has, or as no machine where it tells
// no parts. An accepted paste never gives another machine.
TEST(RandomSequences, PastingAPostedMachineGivesItBackOrNamesTheLine) {
    constexpr int kPostsPerMachine = 4;
    int posts = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "replay with seed " << seed);
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        PowerModel model;
        model.load();
        oracle::Oracle ignored;
        for (int event = 1; event <= kEventsPerSeed / 10; ++event) {
            applyRandomEvent(random, model, ignored);
            if (event % 5 != 0) {
                continue;
            }
            const std::string copied = machineText(model);
            for (int post = 0; post < kPostsPerMachine; ++post, ++posts) {
                const int rating = model.supply().value_or(kPostedRating);
                const Posted posted = post == 0 ? Posted{} : humanlyEdited(random, copied, rating);
                const std::string text = post == 0 ? copied : textOf(random, posted);
                std::ostringstream said;
                said << "edits:";
                for (const std::string& edit : posted.edits) {
                    said << " " << edit << ";";
                }
                said << "\n" << text;
                const auto read = readMachine(text);
                if (const auto line = post == 0 ? std::nullopt : refusedLine(posted)) {
                    ASSERT_TRUE(std::holds_alternative<PasteRefusal>(read)) << said.str();
                    ASSERT_EQ(std::get<PasteRefusal>(read).line, *line)
                        << std::get<PasteRefusal>(read).reason << "\n"
                        << said.str();
                    continue;
                }
                ASSERT_TRUE(std::holds_alternative<PastedMachine>(read))
                    << "line " << std::get<PasteRefusal>(read).line << ": "
                    << std::get<PasteRefusal>(read).reason << "\n"
                    << said.str();
                const auto& pasted = std::get<PastedMachine>(read);
                const bool supplied = post == 0 ? model.supply().has_value() : posted.supplied;
                ASSERT_EQ(pasted.machine.supply, supplied ? std::optional(rating) : std::nullopt)
                    << said.str();
                PowerModel again;
                again.apply(pasted.machine);
                Machine expected = model.machine();
                expected.supply = pasted.machine.supply;
                PowerModel withItsSupply;
                withItsSupply.apply(expected);
                ASSERT_EQ(machineText(again), machineText(withItsSupply)) << said.str();
                ASSERT_EQ(pasted.machine.ticked, model.machine().ticked) << said.str();
                std::set<std::string> otherwise;
                for (const std::string& stated : statedOtherwise(pasted, again)) {
                    otherwise.insert(stated.substr(0, stated.find(':')));
                }
                ASSERT_EQ(otherwise, posted.statedOtherwise) << said.str();
            }
        }
    }
    RecordProperty("posts_pasted", posts);
}

}  // namespace
}  // namespace kolva

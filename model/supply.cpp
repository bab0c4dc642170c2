/*
 * Turns the three estimate figures into supply advice and reads the rating a user types for their
 * own supply. figuresOf makes the estimate's texts whole numbers, sizesFor maps each through
 * smallestCovering to a standard rating, and verdictFor counts how many figures a rating covers
 * from the stock one up; the text functions word that Verdict in full or in brief. readRating
 * trims the text, drops a trailing unit and thousands commas, then checks shape and range in a
 * fixed order, returning a number, NoRating or a sentence saying what would do.
 */
#include "supply.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "machine_text.hpp"
#include "number_text.hpp"

namespace kolva {

namespace {

// What a figure stands for, as the verdict and the sizes name it.
constexpr std::array<std::string_view, 3> kUnder = {"stock speeds", "a mild overclock",
                                                    "a heavy overclock"};
// Both are indexed by figure, 0 stock, 1 mild, 2 heavy; kUnder is also indexed by a verdict's
// covered count, which is the first figure not covered.
constexpr std::array<std::string_view, 3> kWhere = {"at stock speeds", "under a mild overclock",
                                                    "under a heavy overclock"};
// At most this many characters of what was typed go into a reason.
constexpr std::size_t kLongestShown = 20;

std::string watts(int value) {
    return std::to_string(value) + " W";
}

// What a typed rating must be, as a reason ends.
std::string wholeFromLeastToMost() {
    return "a whole number from " + std::to_string(kLeastRating) + " to " +
           std::to_string(kMostRating);
}

std::string whatWouldDo() {
    return "type " + wholeFromLeastToMost() + ".";
}

std::string yourSupply(int rating) {
    return "Your " + watts(rating) + " supply ";
}

// `text` without a unit of watts at its end: "350 W", "350w", "350 watts".
std::string_view withoutUnit(std::string_view text) {
    // The lower-case copy is only for comparing; it has the same length as text, so the cut lands
    // in the original and "350 Watts" gives "350".
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const std::string_view unit : {"watts", "watt", "w"}) {
        if (lower.ends_with(unit)) {
            return trimmed(text.substr(0, text.size() - unit.size()));
        }
    }
    return text;
}

// `number` without the commas that set its thousands apart, "1,000" as
// "1000"; as it stands where a comma does anything else.
std::string withoutGrouping(std::string_view number) {
    std::string plain(number);
    // The search resumes at the comma's own place because erasing it moves the next character
    // there. Each comma needs a digit before it and exactly three digits after it: "1,000,000"
    // loses both commas, while "1,00" comes back unchanged.
    for (auto comma = plain.find(','); comma != std::string::npos; comma = plain.find(',', comma)) {
        const auto digits =
            std::min(plain.find_first_not_of("0123456789", comma + 1), plain.size());
        if (comma == 0 || std::isdigit(static_cast<unsigned char>(plain[comma - 1])) == 0 ||
            digits - comma != 4) {
            return std::string(number);
        }
        plain.erase(comma, 1);
    }
    return plain;
}

}  // namespace

std::optional<int> smallestCovering(int watts) {
    // Needs kStandardRatings in ascending order: lower_bound gives the first rating not below
    // watts, so 351 gives 400, 350 gives 350 and anything above 1600 gives none.
    const auto* size = std::lower_bound(kStandardRatings.begin(), kStandardRatings.end(), watts);
    return size == kStandardRatings.end() ? std::nullopt : std::optional(*size);
}

Figures figuresOf(const Estimate& estimate) {
    return {static_cast<int>(toNumber(estimate.stock)), static_cast<int>(toNumber(estimate.mild)),
            static_cast<int>(toNumber(estimate.heavy))};
}

Sizes sizesFor(const Figures& figures) {
    return {smallestCovering(figures[0]), smallestCovering(figures[1]),
            smallestCovering(figures[2])};
}

std::string sizesText(const Figures& figures) {
    if (figures[0] == 0) {
        return {};
    }
    const Sizes sizes = sizesFor(figures);
    std::string text;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Figures never fall, so where stock and heavy need the same size the mild one does too
        // and is left out: 320, 330 and 339 give "350 W at stock speeds, 350 W under a heavy
        // overclock".
        if (i == 1 && sizes[0] == sizes[2]) {
            continue;
        }
        text += (text.empty() ? "" : ", ") + (sizes[i] ? watts(*sizes[i]) : "none") + " " +
                std::string(kWhere[i]);
    }
    // Only the heavy size is checked, as it is the first to run out when the figures never fall.
    if (!sizes[2]) {
        text +=
            " (no single desktop supply gives more than " + watts(kStandardRatings.back()) + ")";
    }
    return text;
}

Verdict verdictFor(int rating, const Figures& figures) {
    Verdict verdict{rating, 0, 0, std::nullopt};
    // Counting stops at the first figure above the rating. For a rating of 320 and figures 300,
    // 315 and 331 it stops at 2, and watts becomes 331 − 320 = 11.
    while (verdict.covered < 3 && figures[static_cast<std::size_t>(verdict.covered)] <= rating) {
        ++verdict.covered;
    }
    if (verdict.covered == 3) {
        verdict.watts = rating - figures[2];
        return verdict;
    }
    verdict.watts = figures[static_cast<std::size_t>(verdict.covered)] - rating;
    // Only a supply that covers nothing gets a size to buy: 300 against a stock figure of 301
    // gives 350.
    if (verdict.covered == 0) {
        verdict.buy = smallestCovering(figures[0]);
    }
    return verdict;
}

std::string verdictText(const Verdict& verdict, const Figures& figures) {
    const auto covered = static_cast<std::size_t>(verdict.covered);
    // Checked before covered, since with every figure 0 any rating would count as covering all
    // three.
    if (figures[0] == 0) {
        return "has nothing to cover yet";
    }
    if (covered == 3) {
        return "covers all three figures, with " + watts(verdict.watts) + " to spare";
    }
    const std::string more =
        std::string(kUnder[covered]) + " needs " + std::to_string(verdict.watts) + " W more";
    if (covered == 2) {
        return "covers stock speeds and a mild overclock; " + more;
    }
    if (covered == 1) {
        return "covers stock speeds; " + more;
    }
    return "is " + watts(verdict.watts) + " short even at stock speeds; " +
           (verdict.buy ? "buy at least " + watts(*verdict.buy)
                        : "no single desktop supply covers it");
}

std::string verdictSentence(const Verdict& verdict, const Figures& figures) {
    return yourSupply(verdict.rating) + verdictText(verdict, figures) + ".";
}

std::string verdictBrief(const Verdict& verdict, const Figures& figures) {
    const auto covered = static_cast<std::size_t>(verdict.covered);
    const std::string your = yourSupply(verdict.rating);
    if (figures[0] == 0) {
        return your + "has nothing to cover yet";
    }
    if (covered == 3) {
        return your + "covers all three, " + watts(verdict.watts) + " to spare";
    }
    if (covered > 0) {
        return your + "is " + watts(verdict.watts) + " short of " + std::string(kUnder[covered]);
    }
    return your + "is " + watts(verdict.watts) + " short" +
           (verdict.buy ? "; buy at least " + watts(*verdict.buy) : " at stock speeds");
}

std::string shortOf(int rating, int figure) {
    return "your " + watts(rating) + " supply is " + watts(figure - rating) + " short of it";
}

TypedRating readRating(std::string_view typed) {
    const std::string_view text = trimmed(typed);
    if (text.empty()) {
        return NoRating{};
    }
    // The unit goes first, then the commas, so "1,000 W" becomes "1000".
    const std::string grouped = withoutGrouping(withoutUnit(text));
    const std::string_view number = grouped;
    const bool negative = number.starts_with('-');
    const std::string_view digits = number.substr(negative ? 1 : 0);
    const auto point = digits.find('.');
    std::string_view whole = digits.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Later reasons show the number once unit and commas are gone; only the shape reason shows the
    // trimmed text as typed.
    const std::string shown = cut(number, kLongestShown);
    // A missing whole part or an empty fraction fails here, so ".5" and "350." are refused, while
    // "350.0" passes and its zero fraction is let through below.
    if (!allDigits(whole) || (point != std::string_view::npos && !allDigits(fraction))) {
        return "\"" + cut(text, kLongestShown) +
               "\" is no number of watts; type the rating on the supply's label, " +
               wholeFromLeastToMost() + ", such as 350.";
    }
    if (fraction.find_first_not_of('0') != std::string_view::npos) {
        return "Supplies are rated in whole watts, not " + shown + " W; " + whatWouldDo();
    }
    // Leading zeros go before the zero and range checks, so "0350" reads as 350 and "-0" as a 0 W
    // supply rather than a negative one.
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty()) {
        return "A 0 W supply powers nothing; " + whatWouldDo();
    }
    if (negative) {
        return "A rating is never below 0 W; " + whatWouldDo();
    }
    // A number too long for an int is above the most, as it stays.
    int value = kMostRating + 1;
    std::from_chars(whole.data(), whole.data() + whole.size(), value);
    if (value < kLeastRating) {
        return "No desktop supply is rated as low as " + shown + " W; " + whatWouldDo();
    }
    if (value > kMostRating) {
        return "No desktop supply is rated as high as " + shown + " W; " + whatWouldDo();
    }
    return value;
}

}  // namespace kolva

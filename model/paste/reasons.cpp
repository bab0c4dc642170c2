#include "reasons.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

#include "line_kinds.hpp"
#include "machine_text.hpp"

namespace kolva {

namespace {

// What was written goes whole into a brief up to this many characters: a
// model's name ("Athlon 64 X2 Toldeo") where it is misspelt at its end.
constexpr std::size_t kBriefCharacters = 20;

// The optimal string alignment distance: the Levenshtein distance, with two
// neighbouring letters swapped ("Crad" for "Card") costing one.
std::size_t distance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        for (std::size_t j = 0; j <= b.size(); ++j) {
            d[i][j] = i == 0 || j == 0
                          ? i + j
                          : std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                      d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

std::string filled(std::string_view text, std::initializer_list<std::string_view> words,
                   bool brief) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool place = text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}';
        const auto word = place ? static_cast<std::size_t>(text[at + 1] - '1') : words.size();
        if (word >= words.size()) {
            result += text[at];
            continue;
        }
        const std::string_view written = *(words.begin() + word);
        const bool quoted = at > 0 && text[at - 1] == '"';
        result += brief && quoted ? cut(written, kBriefCharacters) : std::string(written);
        at += 2;
    }
    return result;
}

}  // namespace

Fault faultOf(std::string_view reason, std::initializer_list<std::string_view> words) {
    const std::string whole = filled(reason, words, false);
    // A list of names that goes on ends with "…", which ends the sentence.
    return {whole.ends_with("…") ? whole : whole + ".",
            filled(reason.substr(0, reason.find(';')), words, true)};
}

std::string nearestNames(std::string_view written, std::span<const std::string_view> known) {
    constexpr std::size_t kCount = 3;
    // Longer than any name; what is written beyond it makes no name nearer.
    constexpr std::size_t kLongestName = 40;
    const std::string seen = key(written.substr(0, kLongestName));
    std::vector<std::size_t> distances;
    for (const std::string_view name : known) {
        // People shorten a name to its first words: "Additional" for "Additional PCI Cards".
        distances.push_back(distance(seen, key(name)));
        for (auto space = name.find(' '); space != std::string_view::npos;
             space = name.find(' ', space + 1)) {
            distances.back() =
                std::min(distances.back(), distance(seen, key(name.substr(0, space))));
        }
    }
    std::vector<std::size_t> order(known.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (!seen.empty()) {
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return distances[a] < distances[b]; });
        // Names much farther than the nearest are no help: "CPU" for "Floppy/ZIP".
        const std::size_t farthest = 2 * distances[order.front()] + 2;
        order.erase(std::find_if(order.begin() + 1, order.end(),
                                 [&](std::size_t i) { return distances[i] > farthest; }),
                    order.end());
    }
    order.resize(std::min(kCount, order.size()));
    std::string names;
    for (const std::size_t i : order) {
        names += (names.empty() ? "" : ", ") + std::string(known[i]);
    }
    return known.size() > order.size() ? names + ", …" : names;
}

}  // namespace kolva

#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kolva {

// Every reason Kolva refuses a paste for, in sentences, with what differs
// from one refusal to the next in the places {1}, {2}, …; what was written
// stands in quotes. The first clause, before any ";", is the brief.
inline constexpr std::string_view kNotAMachine = "The clipboard does not hold a Kolva machine";
inline constexpr std::string_view kSecondMachine =
    "A second machine starts here; Kolva pastes one at a time";
inline constexpr std::string_view kNotAPart = R"(Kolva reads a part as "Name: value")";
inline constexpr std::string_view kUnknownPart = R"(Kolva knows no part "{1}"; it knows {2})";
inline constexpr std::string_view kUnknownBox = R"(Kolva knows no box "{1}"; it knows {2})";
inline constexpr std::string_view kUnknownEntry = R"(Kolva lists no {1} "{2}"; it lists {3})";
inline constexpr std::string_view kNoEntry = "It names no {1}; Kolva lists {2}";
inline constexpr std::string_view kMakersHeading =
    R"(Kolva lists "{1}" as a maker's heading; it is no {2}, and Kolva lists {3})";
inline constexpr std::string_view kNotCounted = R"(Kolva counts {1}; "{2}" is not one of them)";
inline constexpr std::string_view kNumberMissing =
    R"(The number of {1} is missing; Kolva counts {2} before "{3}")";
inline constexpr std::string_view kNamedOtherwise =
    R"(Another "{1}" than on line {2}; a machine has each part once)";
inline constexpr std::string_view kDevicesWithoutBus = R"({1} need "{2}" ticked)";
inline constexpr std::string_view kNoRating =
    R"(It names a power supply without its rating; Kolva reads one as "PSU: 380 W")";
inline constexpr std::string_view kRatingOutOfRange =
    R"(Kolva takes supplies of {1} W to {2} W; "{3} W" is not one of them)";
inline constexpr std::string_view kOtherRating =
    "A second supply, of {3} W; line {1} names one of {2} W";
// Said after the reason of a line that holds several of Kolva's lines.
inline constexpr std::string_view kJoined =
    "This line holds several of Kolva's lines joined into one; Kolva reads each of them apart.";

// A reason told: whole, each sentence ending with its mark; and in brief,
// without a mark and with what was written cut short.
struct Fault {
    std::string reason;
    std::string brief;
};
using MaybeFault = std::optional<Fault>;

Fault faultOf(std::string_view reason, std::initializer_list<std::string_view> words = {});

// At most three names of `known` near to `written`, nearest first, by the
// letters to change to make a name or its first words ("Additional" for
// "Additional PCI Cards"); none much farther than the nearest, and "…" where
// `known` holds more: "DVDRW, DVD-ROM, CDRW, …". With nothing written, the first.
std::string nearestNames(std::string_view written, std::span<const std::string_view> known);

}  // namespace kolva

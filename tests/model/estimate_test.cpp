/*
 * Pins the model's figures and texts to worked examples. Summed slots on a load sheet, plus any
 * ticked controllers, give the stock, mild and heavy estimates. A picked and ticked model copies
 * to machine text that explains each part and figure. A supply rating is held against the figures
 * for the sizes to buy and a verdict, and typed ratings are read into a rating, no rating or a
 * message.
 */
#include "estimate.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "case_name.hpp"
#include "estimate_makeup.hpp"
#include "machine_text.hpp"
#include "model_driver.hpp"
#include "supply.hpp"

namespace kolva {
namespace {

using testing_support::CaseName;
using testing_support::PrintTo;  // NOLINT(misc-unused-using-decls): found by GoogleTest

// One load sheet and its controllers, with the three figures estimateFor must give for them.
struct EstimateCase {
    const char* name;
    // Summed slots to fill; every other slot stays "0".
    std::vector<std::pair<Slot, const char*>> slots;
    // Ticked controllers; the cases show USB adding 10 W and FireWire 20 W on top of the 35 W
    // overhead, so USB alone gives 45, 47.25 and 49.5, shown rounded down as 45, 47 and 49.
    Controllers controllers;
    Estimate expected;
};

class EstimateTest : public testing::TestWithParam<EstimateCase> {};

TEST_P(EstimateTest, ComputesTheThreeFigures) {
    LoadSheet sheet;
    for (const auto& [slot, text] : GetParam().slots) {
        sheet.set(slot, text);
    }
    const Estimate got = estimateFor(sheet, GetParam().controllers);
    EXPECT_EQ(got.stock, GetParam().expected.stock);
    EXPECT_EQ(got.mild, GetParam().expected.mild);
    EXPECT_EQ(got.heavy, GetParam().expected.heavy);
}

// The cases trace the rounding. 22.5 W plus the 35 W overhead is 57.5, shown as 57, and the
// overclocks multiply that rounded 57 (59.85 → 59, 62.7 → 62), not 57.5 (60.375 → 60). 96 + 35 =
// 131 gives 137.55 → 137 and 144.1 → 144, and 65 + 35 = 100 must give exactly 105 and 110. An
// empty sheet, or one holding only unit and count slots, reads 0 rather than the bare 35 W, but
// ticked controllers alone do count.
INSTANTIATE_TEST_SUITE_P(
    Recalculation, EstimateTest,
    testing::Values(
        EstimateCase{"EmptySheetShowsZeroNotOverhead", {}, {}, {"0", "0", "0"}},
        EstimateCase{"EmptySheetWithUsb", {}, {.usb = true}, {"45", "47", "49"}},
        EstimateCase{"EmptySheetWithFirewire", {}, {.firewire = true}, {"55", "57", "60"}},
        EstimateCase{"EmptySheetWithBothControllers",
                     {},
                     {.usb = true, .firewire = true},
                     {"65", "68", "71"}},
        EstimateCase{"SumOf265",
                     {{Slot::HardDrives, "200"}, {Slot::TecElement, "65"}},
                     {},
                     {"300", "315", "330"}},
        EstimateCase{
            "OverclockUsesRoundedStock", {{Slot::MemoryTotal, "22.5"}}, {}, {"57", "59", "62"}},
        EstimateCase{"OneHalfWattStick", {{Slot::MemoryTotal, "7.5"}}, {}, {"42", "44", "46"}},
        EstimateCase{"StockOf100IsExact", {{Slot::OtherPciCards, "65"}}, {}, {"100", "105", "110"}},
        EstimateCase{
            "LastSummedSlotCounts", {{Slot::FirewireDevices, "96"}}, {}, {"131", "137", "144"}},
        EstimateCase{"UnitAndCountSlotsAreNotSummed",
                     {{Slot::ProcessorWatts, "110"},
                      {Slot::ProcessorCount, "8"},
                      {Slot::MemoryStickWatts, "7.5"}},
                     {},
                     {"0", "0", "0"}}),
    CaseName());

TEST(Recalculation, EveryWholeStockMatchesIntegerArithmetic) {
    // The double factors lie just above 1.05 and 1.1; rounding through the
    // 15-digit text must never lose or gain a watt against exact arithmetic.
    for (int stock = 36; stock <= 5000; ++stock) {
        LoadSheet sheet;
        // The slot holds stock − 35, so the 35 W overhead brings the total to exactly stock;
        // starting at 36 keeps the slot at 1 W or more, so the sheet always counts.
        sheet.set(Slot::TecElement, std::to_string(stock - 35));
        const Estimate got = estimateFor(sheet, {});
        ASSERT_EQ(got.stock, std::to_string(stock));
        // Integer division floors, matching the rounded-down figures: for 131, 13755 / 100 = 137.
        // The streamed stock names the value that failed.
        ASSERT_EQ(got.mild, std::to_string(stock * 105 / 100)) << stock;
        ASSERT_EQ(got.heavy, std::to_string(stock * 110 / 100)) << stock;
    }
}

// The copied machine: its parts in the window's words and reading order, each
// with its watts, in lines that need no columns; never a part that seems to
// count while nothing does.
TEST(MachineText, DescribesTheMachineAndHowItsEstimateIsMade) {
    // Each pick and toggle returns the LoadedModel, so one chain sets up the whole machine;
    // machine.model is what gets copied.
    testing_support::LoadedModel machine;
    machine.pick(List::ProcessorModel, "Pentium 4 Prescott")
        .pick(List::ProcessorCount, "2")
        .pick(List::MemoryType, "DDR2 SDRAM")
        .pick(List::MemoryStickCount, "3")
        .pick(List::OpticalDrive1, "DVDRW")
        .pick(List::SystemFans, "3")
        .toggle(Box::SoundCard, true)
        .toggle(Box::UsbController, true)
        .pick(List::UsbDevices, "2");
    // Worked total: 178 + 22.5 + 25 + 10 + 9 + 10 + 7 + 35 = 296.5, shown as 296, and both
    // overclocks multiply 296. Each size is the smallest on sale at or above its figure: 300 for
    // 296, and 350 for both 310 and 325.
    EXPECT_EQ(machineText(machine.model),
              "Kolva power supply estimate\n"
              "CPU: 2 × Pentium 4 Prescott (2 × 89 W = 178 W)\n"
              "RAM: 3 × DDR2 SDRAM (3 × 7.5 W = 22.5 W)\n"
              "Optical #1: DVDRW (25 W)\n"
              "USB Devices: 2 (2 × 5 W = 10 W)\n"
              "System Fans: 3 (3 × 3 W = 9 W)\n"
              "Ticked: USB Enabled (10 W), Sound Card (7 W)\n"
              "Overhead: 35 W\n"
              "Stock Speeds: 296 Watts (total 296.5 W, rounded down)\n"
              "Mild Overclock: 310 Watts (296 × 1.05 = 310.8, rounded down)\n"
              "Heavy Overclock: 325 Watts (296 × 1.1 = 325.6, rounded down)\n"
              "Supplies that cover it: 300 W at stock speeds, 350 W under a mild overclock, "
              "350 W under a heavy overclock\n");
    // The user's own supply follows, with whether it is enough.
    machine.model.nameSupply(300);
    // A 300 W supply covers 296 but not 310, so the verdict names the 10 W the mild figure still
    // needs; only the text's end is checked.
    EXPECT_THAT(
        machineText(machine.model),
        testing::EndsWith("350 W under a heavy overclock\n"
                          "Supply: 300 W, which covers stock speeds; a mild overclock needs 10 W "
                          "more\n"));

    // Models whose number is still 0, and a number without its model.
    testing_support::LoadedModel waiting;
    // A model without a count and a count without a model each add nothing, and nothing else is
    // chosen here.
    waiting.pick(List::GraphicsCardModel, "Radeon X800")
        .pick(List::ProcessorModel, "Opteron")
        .pick(List::MemoryStickCount, "2");
    // Waiting parts are still listed with what they wait for, but with nothing counting the
    // figures read 0, and the overhead and sizes lines are left out.
    EXPECT_EQ(machineText(waiting.model),
              "Kolva power supply estimate\n"
              "CPU: 0 × Opteron (a model counts once its number is chosen)\n"
              "RAM: 2 (a number counts once its model is chosen)\n"
              "VGA: 0 × Radeon X800 (a model counts once its number is chosen)\n"
              "Stock Speeds: 0 Watts\n"
              "Mild Overclock: 0 Watts\n"
              "Heavy Overclock: 0 Watts\n"
              "Nothing counts yet, so the figures read 0 rather than the 35 W overhead alone.\n");

    // A maker's heading row chosen is no part.
    testing_support::LoadedModel heading;
    // Picking the maker's heading row leaves the CPU with a count but no model, so it shows as
    // waiting, like a count alone.
    heading.pick(List::ProcessorModel, "====== Intel ======").pick(List::ProcessorCount, "1");
    EXPECT_THAT(machineText(heading.model), testing::StartsWith("Kolva power supply estimate\n"
                                                                "CPU: 1 (a number counts"));
}

// A supply held against the figures: the sizes that cover them, and what it
// covers, with the watts it has to spare or needs more.
struct SupplyCase {
    const char* name;
    // Stock, mild and heavy watts, in that order.
    Figures figures;
    int rating;
    // Expected sizesText: the cases leave the mild size out wherever it matches the stock size,
    // and expect an empty text when every figure is 0.
    const char* sizes;
    const char* verdict;
    // Expected verdictBrief, which names only the first figure the supply fails to cover.
    const char* brief;
};

class SupplyTest : public testing::TestWithParam<SupplyCase> {};

TEST_P(SupplyTest, SaysWhatItCoversAndWhatToBuy) {
    const SupplyCase& c = GetParam();
    // One verdict feeds both texts, and each also takes the figures to name sizes and shortfalls.
    const Verdict verdict = verdictFor(c.rating, c.figures);
    EXPECT_EQ(sizesText(c.figures), c.sizes);
    EXPECT_EQ(verdictText(verdict, c.figures), c.verdict);
    EXPECT_EQ(verdictBrief(verdict, c.figures), c.brief);
}

// Against 301, 316 and 331, the verdict counts the figures at or below the rating and gives the
// watts to the first one above it. 320 covers two and is 331 − 320 = 11 W short; 301 covers stock
// exactly and needs 316 − 301 = 15 W more. Covering all three, it gives the spare over heavy: 350
// − 331 = 19. Past 1600 W no size exists, and all-zero figures leave nothing to cover.
INSTANTIATE_TEST_SUITE_P(
    Supply, SupplyTest,
    testing::Values(
        SupplyCase{"ShortEvenAtStockSpeeds",
                   {301, 316, 331},
                   300,
                   "350 W at stock speeds, 350 W under a heavy overclock",
                   "is 1 W short even at stock speeds; buy at least 350 W",
                   "Your 300 W supply is 1 W short; buy at least 350 W"},
        SupplyCase{"CoversAMildOverclock",
                   {301, 316, 331},
                   320,
                   "350 W at stock speeds, 350 W under a heavy overclock",
                   "covers stock speeds and a mild overclock; a heavy overclock needs 11 W more",
                   "Your 320 W supply is 11 W short of a heavy overclock"},
        SupplyCase{"CoversStockSpeedsExactly",
                   {301, 316, 331},
                   301,
                   "350 W at stock speeds, 350 W under a heavy overclock",
                   "covers stock speeds; a mild overclock needs 15 W more",
                   "Your 301 W supply is 15 W short of a mild overclock"},
        SupplyCase{"CoversAllThree",
                   {301, 316, 331},
                   350,
                   "350 W at stock speeds, 350 W under a heavy overclock",
                   "covers all three figures, with 19 W to spare",
                   "Your 350 W supply covers all three, 19 W to spare"},
        SupplyCase{"SizesDifferFromFigureToFigure",
                   {296, 310, 325},
                   5000,
                   "300 W at stock speeds, 350 W under a mild overclock, 350 W under a heavy "
                   "overclock",
                   "covers all three figures, with 4675 W to spare",
                   "Your 5000 W supply covers all three, 4675 W to spare"},
        SupplyCase{"SmallestSize",
                   {60, 63, 66},
                   50,
                   "150 W at stock speeds, 150 W under a heavy "
                   "overclock",
                   "is 10 W short even at stock speeds; buy at least 150 W",
                   "Your 50 W supply is 10 W short; buy at least 150 W"},
        SupplyCase{"AboveEveryDesktopSupply",
                   {1500, 1575, 1650},
                   1000,
                   "1500 W at stock speeds, 1600 W under a mild overclock, none under a heavy "
                   "overclock (no single desktop supply gives more than 1600 W)",
                   "is 500 W short even at stock speeds; buy at least 1500 W",
                   "Your 1000 W supply is 500 W short; buy at least 1500 W"},
        SupplyCase{"NoSizeAtAll",
                   {2922, 3068, 3214},
                   1600,
                   "none at stock speeds, none under a heavy overclock (no single desktop "
                   "supply gives more than 1600 W)",
                   "is 1322 W short even at stock speeds; no single desktop supply covers it",
                   "Your 1600 W supply is 1322 W short at stock speeds"},
        SupplyCase{"NothingCountsYet",
                   {0, 0, 0},
                   350,
                   "",
                   "has nothing to cover yet",
                   "Your 350 W supply has nothing to cover yet"}),
    CaseName());

// What a user types as their supply's rating: whole watts in range, with or
// without a unit; nothing, which removes the supply; or why not.
struct TypedRatingCase {
    const char* name;
    const char* typed;
    // The rating read, NoRating for empty or blank text, or the message shown instead.
    TypedRating read;
};

class TypedRatingTest : public testing::TestWithParam<TypedRatingCase> {};

TEST_P(TypedRatingTest, GivesTheRatingOrSaysWhatWouldDo) {
    // Equality compares whichever alternative was read, so a message must match character for
    // character.
    EXPECT_EQ(readRating(GetParam().typed), GetParam().read);
}

// The ending of each message for a number that is read but not allowed; unreadable text gets its
// own longer wording.
constexpr const char* kWouldDo = "type a whole number from 50 to 5000.";

// Accepted forms ignore spaces, a W or Watts unit in either case, and a zero fraction; they take a
// comma that sets three digits apart, as in 1,000, but not as in 1,00. Quotes of the typed text
// stop at 20 characters, counted as characters rather than bytes, and end in an ellipsis, so 24
// digits show as their first 20.
INSTANTIATE_TEST_SUITE_P(
    Supply, TypedRatingTest,
    testing::Values(
        TypedRatingCase{"Number", "350", 350}, TypedRatingCase{"WithUnitAndSpaces", " 350 W ", 350},
        TypedRatingCase{"WithLowerCaseUnit", "350w", 350},
        TypedRatingCase{"WithUnitInWords", "350 Watts", 350},
        TypedRatingCase{"WholeWithAPoint", "350.0", 350},
        TypedRatingCase{"Least", "50", kLeastRating}, TypedRatingCase{"Most", "5000", kMostRating},
        TypedRatingCase{"Empty", "", NoRating{}}, TypedRatingCase{"Spaces", "  ", NoRating{}},
        TypedRatingCase{"Letters", "abc",
                        "\"abc\" is no number of watts; type the rating on the supply's label, "
                        "a whole number from 50 to 5000, such as 350."},
        TypedRatingCase{"UnitAlone", "W",
                        "\"W\" is no number of watts; type the rating on the supply's label, a "
                        "whole number from 50 to 5000, such as 350."},
        // Quoted up to 20 characters, never cut inside one.
        TypedRatingCase{"LongWords", "aääääääääääää supplies",
                        "\"aääääääääääää suppli…\" is no number of "
                        "watts; type the rating on the supply's label, a whole number from 50 "
                        "to 5000, such as 350."},
        TypedRatingCase{"ThousandsApart", "1,000 W", 1000},
        TypedRatingCase{"CommaOtherwise", "1,00 W",
                        "\"1,00 W\" is no number of watts; type the rating on the supply's "
                        "label, a whole number from 50 to 5000, such as 350."},
        TypedRatingCase{"Fraction", "350.5",
                        std::string("Supplies are rated in whole watts, not 350.5 W; ") + kWouldDo},
        TypedRatingCase{"Zero", "0", std::string("A 0 W supply powers nothing; ") + kWouldDo},
        TypedRatingCase{"Negative", "-300",
                        std::string("A rating is never below 0 W; ") + kWouldDo},
        TypedRatingCase{"BelowTheLeast", "49",
                        std::string("No desktop supply is rated as low as 49 W; ") + kWouldDo},
        TypedRatingCase{"AboveTheMost", "5001",
                        std::string("No desktop supply is rated as high as 5001 W; ") + kWouldDo},
        TypedRatingCase{"FarAboveTheMost", "123456789012345678901234",
                        std::string("No desktop supply is rated as high as 12345678901234567890… "
                                    "W; ") +
                            kWouldDo}),
    CaseName());

}  // namespace
}  // namespace kolva

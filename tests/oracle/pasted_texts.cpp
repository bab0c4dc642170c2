/*
 * Holds the oracle tables of clipboard texts for the paste reader's tests. One table holds texts
 * the reader must refuse, each with the line it stumbles on and the reason it gives. One holds
 * texts it must accept, each with the copy it must come out as. One holds texts whose stated watts
 * differ from the program's, each with the remarks pasting must make. Small helpers build most
 * texts from a shared title line, part lines and figure lines, so the line numbers in the refused
 * table can be traced. Each table is a function-local static vector built on its first call and
 * handed out as a span that stays valid for the rest of the run.
 */
#include "pasted_texts.hpp"

#include <algorithm>
#include <vector>

namespace kolva::oracle {

namespace {

constexpr std::string_view kTitle = "Kolva power supply estimate\n";
constexpr std::string_view kNotAMachine = "The clipboard does not hold a Kolva machine.";

std::string machine(std::string_view parts) {
    return std::string(kTitle) + std::string(parts) + "Stock Speeds: 0 Watts\n";
}

// Thirteen good parts, so that the bad line after them has a number of two
// digits (15), as a long machine's has.
std::string afterLongMachine(std::string_view bad) {
    return std::string(kTitle) +
           "CPU: 2 × Opteron\nRAM: 4 × DDR SDRAM\nVGA: 1 × GeForce 6800\n"
           "Optical #1: DVDRW\nOptical #2: CD-ROM\nAdditional PCI Cards: 2\n"
           "System Fans: 3\nCase Lights: 2\nCard Reader: 1\nFloppy / ZIP: 1\n"
           "USB Devices: 3\nFirewire Devices: 2\n"
           "Ticked: 12V Pump, USB Enabled, 1394 Enabled, 56k Modem, Network Card\n" +
           std::string(bad) + "\n";
}

// The parts of a full machine, a line each, and its figures, as Kolva copies
// them.
constexpr std::string_view kParts =
    "CPU: 1 × Athlon 64 X2 Toledo\nRAM: 4 × DDR SDRAM\nVGA: 1 × GeForce 7800 GTX\n"
    "Optical #1: DVDRW\nOptical #2: CD-ROM\nUSB Devices: 4\nFirewire Devices: 2\n"
    "System Fans: 4\nCard Reader: 1\nFloppy / ZIP: 1\nHard Drives: 2\n"
    "Ticked: USB Enabled, 1394 Enabled\n";
// These agree with the working in kCopiedByKolva100: its parts and boxes sum to 456 W, and 456 ×
// 1.05 = 478.8 and 456 × 1.1 = 501.6 are rounded down to 478 and 501. AsKolvaStatesThem relies on
// this agreement to draw no remarks.
constexpr std::string_view kFigures =
    "Stock Speeds: 456 Watts\nMild Overclock: 478 Watts\nHeavy Overclock: 501 Watts\n";

// Title and parts without the figure lines. Most forgiven texts that carry kFigures still expect
// exactly this as their copy.
std::string fullMachine() {
    return std::string(kTitle) + std::string(kParts);
}

// `text` with each line after `before` and before `after`.
std::string eachLine(std::string_view text, std::string_view before, std::string_view after) {
    // Only lines ended by '\n' are copied, so any text after the last newline is dropped and an
    // empty text yields an empty result. For example, eachLine("a\nb\n", "> ", "") gives "> a\n>
    // b\n", and an `after` of "\n" follows every line with a blank one.
    std::string result;
    // The condition sets `end` before the body reads it, and `start` moves just past each newline
    // found.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos;
         start = end + 1) {
        result += std::string(before) + std::string(text.substr(start, end - start)) +
                  std::string(after) + "\n";
    }
    return result;
}

// An empty machine as Kolva copies it: its last line tells that no part counts.
constexpr std::string_view kEmptyMachine =
    "Kolva power supply estimate\nStock Speeds: 0 Watts\nMild Overclock: 0 Watts\n"
    "Heavy Overclock: 0 Watts\n"
    "Nothing counts yet, so the figures read 0 rather than the 35 W overhead alone.\n";

// `text` with its line breaks made spaces, as a chat box leaves a post.
std::string joined(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The full machine as Kolva 1.0.0 copied it, in columns, and a machine of
// groups that wait: people have posted texts like these.
constexpr std::string_view kCopiedByKolva100 =
    "Kolva power supply estimate\n"
    "CPU: 1 × Athlon 64 X2 Toledo\n"
    "RAM: 4 × DDR SDRAM\n"
    "VGA: 1 × GeForce 7800 GTX\n"
    "Optical #1: DVDRW\n"
    "Optical #2: CD-ROM\n"
    "USB Devices: 4\n"
    "Firewire Devices: 2\n"
    "System Fans: 4\n"
    "Card Reader: 1\n"
    "Floppy / ZIP: 1\n"
    "Hard Drives: 2\n"
    "Ticked: USB Enabled, 1394 Enabled\n"
    "Stock Speeds: 456 Watts\n"
    "Mild Overclock: 478 Watts\n"
    "Heavy Overclock: 501 Watts\n"
    "\n"
    "How the estimate is made:\n"
    "CPU               1 × 110 W                         110 W\n"
    "RAM               4 × 10 W                           40 W\n"
    "VGA               1 × 80 W                           80 W\n"
    "Optical #1                                           25 W\n"
    "Optical #2                                           20 W\n"
    "USB Devices       4 × 5 W                            20 W\n"
    "Firewire Devices  2 × 8 W                            16 W\n"
    "System Fans       4 × 3 W                            12 W\n"
    "Card Reader       1 × 10 W                           10 W\n"
    "Floppy / ZIP      1 × 8 W                             8 W\n"
    "Hard Drives       2 × 25 W                           50 W\n"
    "Overhead                                             35 W\n"
    "USB Enabled                                          10 W\n"
    "1394 Enabled                                         20 W\n"
    "Stock Speeds      total                             456 W\n"
    "Mild Overclock    456 × 1.05 = 478.8, rounded down  478 W\n"
    "Heavy Overclock   456 × 1.1 = 501.6, rounded down   501 W\n";
// A machine whose groups are only half chosen: a model with a count of 0, or a count without a
// model. Every figure therefore reads 0 and no overhead is added. Its forgiven copy keeps the
// counts and models but drops the parenthesised notes and the whole working.
constexpr std::string_view kWaitingCopiedByKolva100 =
    "Kolva power supply estimate\n"
    "CPU: 0 × Opteron (a model counts once its number is chosen)\n"
    "RAM: 2 (a number counts once its model is chosen)\n"
    "VGA: 0 × Radeon X800 (a model counts once its number is chosen)\n"
    "Stock Speeds: 0 Watts\n"
    "Mild Overclock: 0 Watts\n"
    "Heavy Overclock: 0 Watts\n"
    "\n"
    "How the estimate is made:\n"
    "CPU  a model counts once its number is chosen  0 W\n"
    "RAM  a number counts once its model is chosen  0 W\n"
    "VGA  a model counts once its number is chosen  0 W\n"
    "Nothing counts yet, so the figures read 0 rather than the 35 W overhead alone.\n";

}  // namespace

// Built once, on the first call, as a function-local static; the returned span views that vector,
// so it stays valid after the function returns.
std::span<const RefusedText> refusedTexts() {
    static const std::vector<RefusedText> texts = {
        {"Empty", "", 0, std::string(kNotAMachine)},
        {"AnotherProgramsText", "Hello,\nmy PC has an Opteron.\n", 0, std::string(kNotAMachine)},
        {"ProseInsideTheMachine",
         machine("CPU: 2 × Opteron\nI think this is right\nRAM: 2 × DDR SDRAM\n"), 3,
         R"(Kolva reads a part as "Name: value".)"},
        {"FiguresAlone", "Stock Speeds: 220 Watts\n", 0, std::string(kNotAMachine)},
        {"Binary", std::string(kTitle) + std::string("CPU\0\x01", 5), 0, std::string(kNotAMachine)},
        {"OverLong", std::string(kTitle) + std::string(20000, ' '), 0, std::string(kNotAMachine)},
        {"SecondMachine", machine("CPU: 1 × Opteron\n") + machine("CPU: 2 × Opteron\n"), 4,
         "A second machine starts here; Kolva pastes one at a time."},
        {"UnknownPart", machine("Coffee Maker: 1\n"), 2,
         "Kolva knows no part \"Coffee Maker\"; it knows Card Reader, Case Lights, Firewire "
         "Devices, …"},
        {"ModelNotInTheList", machine("CPU: 2 × Pentium 9\n"), 2,
         "Kolva lists no processor \"Pentium 9\"; it lists Pentium, Pentium II, Pentium III Slot "
         "1, …"},
        {"UnknownMemory", machine("RAM: 2 × DDR5\n"), 2,
         "Kolva lists no memory type \"DDR5\"; it lists DDR SDRAM, DDR2 SDRAM, …"},
        {"UnknownGraphicsCard", machine("VGA: 1 × GeForce 8800 GTX\n"), 2,
         "Kolva lists no graphics card \"GeForce 8800 GTX\"; it lists GeForce 7800 GTX, GeForce "
         "6800 "
         "GT, GeForce 7800 GT, …"},
        {"UnknownOpticalDrive", machine("Optical #2: Blu-ray\n"), 2,
         "Kolva lists no optical drive \"Blu-ray\"; it lists CD-ROM, DVD-ROM, CDRW, …"},
        {"MisspeltOpticalDrive", machine("Optical #1: dvd-rx\n"), 2,
         "Kolva lists no optical drive \"dvd-rx\"; it lists DVDRW, DVD-ROM, DVD / CDRW, …"},
        {"HeadingRowIsNoModel", machine("CPU: 1 × ====== Intel ======\n"), 2,
         "Kolva lists \"====== Intel ======\" as a maker's heading; it is no processor, and Kolva "
         "lists Pentium, Pentium II, Pentium III Slot 1, …"},
        {"EmptyValue", machine("Optical #1: \n"), 2,
         "It names no optical drive; Kolva lists CD-ROM, DVD-ROM, CDRW, …"},
        {"NoNumberBeforeTheModel", machine("VGA: GeForce 6800\n"), 2,
         "The number of graphics cards is missing; Kolva counts 0, 1, 2 or 4 graphics cards before "
         "\"GeForce 6800\"."},
        {"ProcessorsNotOffered", machine("CPU: 3 × Pentium 4 600 Series and up\n"), 2,
         "Kolva counts 0, 1, 2, 4 or 8 processors; \"3\" is not one of them."},
        {"SticksNotOffered", machine("RAM: 9 × DDR SDRAM\n"), 2,
         "Kolva counts 0 to 8 memory sticks; \"9\" is not one of them."},
        {"GraphicsCardsNotOffered", machine("VGA: 3 × Radeon X800\n"), 2,
         "Kolva counts 0, 1, 2 or 4 graphics cards; \"3\" is not one of them."},
        {"WattsNotOffered", afterLongMachine("TEC (Watts): 45"), 15,
         "Kolva counts 0 to 990 TEC watts in steps of 10; \"45\" is not one of them."},
        {"HardDrivesNotOffered", afterLongMachine("Hard Drives: 13"), 15,
         "Kolva counts 0 to 12 hard drives; \"13\" is not one of them."},
        {"FansNotOffered", machine("System Fans: many\n"), 2,
         "Kolva counts 0 to 12 system fans; \"many\" is not one of them."},
        {"LightsNotOffered", machine("Case Lights: 13\n"), 2,
         "Kolva counts 0 to 12 case lights; \"13\" is not one of them."},
        {"CardReadersNotOffered", machine("Card Reader: 5\n"), 2,
         "Kolva counts 0 to 4 card readers; \"5\" is not one of them."},
        {"DrivesNotOffered", machine("Floppy / ZIP: 5\n"), 2,
         "Kolva counts 0 to 4 floppy, Zip and tape drives; \"5\" is not one of them."},
        {"CardsNotOffered", machine("Additional PCI Cards: 8\n"), 2,
         "Kolva counts 0 to 7 additional PCI cards; \"8\" is not one of them."},
        {"DevicesNotOffered", machine("Ticked: USB Enabled\nUSB Devices: 20\n"), 3,
         "Kolva counts 0 to 12 USB devices; \"20\" is not one of them."},
        {"PartTwice", afterLongMachine("Additional PCI Cards: 4"), 15,
         "Another \"Additional PCI Cards\" than on line 7; a machine has each part once."},
        {"PartTwiceInOtherLetters", machine("CPU: 1 × Opteron\ncpu: 2 × Opteron\n"), 3,
         "Another \"cpu\" than on line 2; a machine has each part once."},
        {"TickedTwice", machine("Ticked: Sound Card\nTicked: TV Tuner\n"), 3,
         "Another \"Ticked\" than on line 2; a machine has each part once."},
        {"UnknownBox", machine("Ticked: Coffee Maker\n"), 2,
         "Kolva knows no box \"Coffee Maker\"; it knows 56k Modem, Sound Card, USB Enabled, …"},
        {"MisspeltBoxAmongFour", machine("Ticked: 12V Pump, USB Enabled, Sound Crad, TV Tuner\n"),
         2, "Kolva knows no box \"Sound Crad\"; it knows Sound Card, …"},
        {"NoColon", machine("Hard Drives 3\n"), 2, R"(Kolva reads a part as "Name: value".)"},
        {"TitleAlone", std::string(kTitle), 0, std::string(kNotAMachine)},
        {"TitleAndSupplyAlone", std::string(kTitle) + "PSU: 380 W\n", 0, std::string(kNotAMachine)},
        {"WordOfAPartName", machine("Additional: 7\n"), 2,
         "Kolva knows no part \"Additional\"; it knows Additional PCI Cards, …"},
        {"JoinedWithAnUnreadableLine", joined(machine("CPU: 3 × Opteron\nRAM: 2 × DDR SDRAM\n")), 1,
         "Kolva counts 0, 1, 2, 4 or 8 processors; \"3\" is not one of them. This line holds "
         "several of Kolva's "
         "lines joined into one; Kolva reads each of them apart."},
        {"SupplyWithoutRatingInTheMachine", machine("CPU: 1 × Opteron\nPSU: Antec TruePower\n"), 3,
         "It names a power supply without its rating; Kolva reads one as \"PSU: 380 W\"."},
        {"TwoSupplies", "PSU: 380 W\n" + machine("CPU: 1 × Opteron\n") + "Supply: 450W\n", 5,
         "A second supply, of 450 W; line 1 names one of 380 W."},
        {"SupplyTooSmall", machine("Power supply: 20 W\n"), 2,
         "Kolva takes supplies of 50 W to 5000 W; \"20 W\" is not one of them."},
        {"DevicesOfADisabledList", machine("USB Devices: 2\n"), 2,
         "USB Devices need \"USB Enabled\" ticked."},
        {"FirewireDevicesOfADisabledList",
         machine("Ticked: USB Enabled\nUSB Devices: 1\nFirewire Devices: 2\n"), 4,
         "Firewire Devices need \"1394 Enabled\" ticked."},
    };
    // The span's lifetime rests on the static above; a plain local vector here would leave the
    // caller's span dangling.
    return texts;
}

// Uses the same static-vector scheme as refusedTexts. In the copies, a supply appears only as a
// whole rating: "1,000 W" becomes "PSU: 1000 W". In KolvasOwnSupplyLines, the line saying 300 W is
// 156 W short (456 − 300) comes out as just "PSU: 300 W". NotesInOtherLetters keeps its notes and
// only fixes their case.
std::span<const ForgivenText> forgivenTexts() {
    // The copies follow the program's own order and spelling rather than the paste's. In LowerCase
    // the processor line moves before the hard drives and the boxes come as "12V Pump, Sound
    // Card". In SpacesAnywhere, USB Devices moves ahead of Floppy / ZIP. Repeats that agree after
    // case and sign are normalised are forgiven, as in LinesDoubled, SamePartTwiceApart and
    // BoxTwice. A repeat with another count, as in the refused PartTwiceInOtherLetters, is
    // rejected. TimesReadAsWindows1252 writes × as its UTF-8 bytes read back as Windows-1252.
    static const std::vector<ForgivenText> texts = {
        {"LowerCase",
         "kolva power supply estimate\nhard drives: 2\ncpu: 2 × pentium 4 prescott\n"
         "ticked: sound card, 12v pump\n",
         "Kolva power supply estimate\nCPU: 2 × Pentium 4 Prescott\nHard Drives: 2\n"
         "Ticked: 12V Pump, Sound Card\n"},
        {"UpperCase", "KOLVA POWER SUPPLY ESTIMATE\nVGA: 2 × GEFORCE 6800 GT\nTICKED: SCSI CARD\n",
         "Kolva power supply estimate\nVGA: 2 × GeForce 6800 GT\nTicked: SCSI Card\n"},
        {"LetterXForTimes", "Kolva power supply estimate\nCPU: 2 x Pentium III Tualatin\n",
         "Kolva power supply estimate\nCPU: 2 × Pentium III Tualatin\n"},
        {"CapitalXWithoutSpaces", "Kolva power supply estimate\nCPU: 2X Athlon 64 X2 Toledo\n",
         "Kolva power supply estimate\nCPU: 2 × Athlon 64 X2 Toledo\n"},
        {"StarForTimes", "Kolva power supply estimate\nRAM: 4*DDR2 SDRAM\nVGA: 1 * Radeon X800\n",
         "Kolva power supply estimate\nRAM: 4 × DDR2 SDRAM\nVGA: 1 × Radeon X800\n"},
        {"NoTitle", "CPU: 1 × Opteron\nOptical #1: DVDRW\nStock Speeds: 145 Watts\n",
         "Kolva power supply estimate\nCPU: 1 × Opteron\nOptical #1: DVDRW\n"},
        {"NoTitleQuotedAndLowerCase", "> > optical #2: dvd / cdrw\r\n> ticked: tv tuner\r\n",
         "Kolva power supply estimate\nOptical #2: DVD / CDRW\nTicked: TV Tuner\n"},
        {"SpacesAnywhere",
         "Kolva  power supply estimate\n  TEC (Watts) :  40\nFloppy  /  ZIP:1\n"
         "Ticked:USB Enabled ,  1394 Enabled\nUSB Devices:\t3\n",
         "Kolva power supply estimate\nTEC (Watts): 40\nUSB Devices: 3\nFloppy / ZIP: 1\n"
         "Ticked: USB Enabled, 1394 Enabled\n"},
        {"NoBreakSpaces", "Kolva power supply estimate\nCPU:\u00a02\u00a0×\u00a0Opteron\n",
         "Kolva power supply estimate\nCPU: 2 × Opteron\n"},
        {"NotesInOtherLetters",
         "kolva power supply estimate\ncpu: 0 x opteron (A model counts once its number is "
         "chosen)\nram: 2 (a NUMBER counts once its model is chosen)\n",
         "Kolva power supply estimate\nCPU: 0 × Opteron (a model counts once its number is "
         "chosen)\nRAM: 2 (a number counts once its model is chosen)\n"},
        {"NothingCounted", "Kolva power supply estimate\nHard Drives: 0\nVGA: 0\n",
         std::string(kEmptyMachine)},
        {"BlankLineAfterTheTitle",
         std::string(kTitle) + "\n" + std::string(kParts) + std::string(kFigures), fullMachine()},
        {"BlankLinesBetweenAll", eachLine(fullMachine() + std::string(kFigures), "", "\n"),
         fullMachine()},
        {"BareQuoteMarkerLine", eachLine(std::string(kTitle) + "\n" + std::string(kParts), ">", ""),
         fullMachine()},
        {"FiguresInTheMiddle",
         std::string(kTitle) + "CPU: 1 × Athlon 64 X2 Toledo\n" + std::string(kFigures) +
             std::string(kParts.substr(kParts.find('\n') + 1)),
         fullMachine()},
        {"FiguresFirst", std::string(kTitle) + std::string(kFigures) + std::string(kParts),
         fullMachine()},
        {"FiguresFirstWithoutTheTitle", std::string(kFigures) + std::string(kParts), fullMachine()},
        {"DevicesAfterABlankLineBeforeTheirBox",
         std::string(kTitle) + "Optical #2: CD-ROM\n\nUSB Devices: 4\nTicked: USB Enabled\n",
         std::string(kTitle) + "USB Devices: 4\nOptical #2: CD-ROM\nTicked: USB Enabled\n"},
        {"InAForumPost",
         "Hi all, here is my build:\n\n" + fullMachine() + std::string(kFigures) +
             "\nWhat do you think?\n-- \nAnn\n",
         fullMachine()},
        {"InMarkdownFences", "My build:\n```\n" + fullMachine() + "```\nThanks!\n", fullMachine()},
        {"InAMarkdownTextBlock", "```text\n" + fullMachine() + "```", fullMachine()},
        {"InCodeTagsOnItsLines", "[code]" + fullMachine() + "[/code]", fullMachine()},
        {"InQuoteTags", "[quote=Ann]\n" + eachLine(fullMachine(), "> ", "") + "[/quote]\n",
         fullMachine()},
        {"TitleWithAComment", "Kolva power supply estimate (my rig)\n" + std::string(kParts),
         fullMachine()},
        {"TitleAfterAPart", "CPU: 1 × Opteron\n" + std::string(kTitle),
         std::string(kTitle) + "CPU: 1 × Opteron\n"},
        {"TitleLineHoldsAPart",
         "Kolva power supply estimate CPU: 1 × Athlon 64 X2 Toledo (1 × 110 W = 110 W)\n" +
             std::string(kParts.substr(kParts.find('\n') + 1)),
         fullMachine()},
        {"JoinedIntoOneLine", joined(fullMachine() + std::string(kFigures)), fullMachine()},
        {"JoinedAfterAGreeting", "Hi all, my build: " + joined(fullMachine()), fullMachine()},
        {"EmptyJoined", joined(std::string(kEmptyMachine)), std::string(kEmptyMachine)},
        {"ProseWithColonsAround",
         "Specs: see below, my PSU died last week\nSubject: my new PC\n" + fullMachine() +
             std::string(kFigures) + "Sent from: my phone\n",
         fullMachine()},
        {"Bullets", eachLine(fullMachine(), "- ", "") + "* Stock Speeds: 456 Watts\n",
         fullMachine()},
        {"RoundBullets", eachLine(std::string(kParts), "\u2022 ", ""), fullMachine()},
        {"NumberedAndBold",
         "1. **CPU:** 1 × Athlon 64 X2 Toledo\n2) " + eachLine(std::string(kParts), "", ""),
         fullMachine()},
        {"LinesDoubled",
         std::string(kTitle) + fullMachine() + "Ticked: USB Enabled, 1394 Enabled\n",
         fullMachine()},
        {"SamePartTwiceApart",
         std::string(kTitle) + "CPU: 2 × Opteron\nRAM: 2 × DDR SDRAM\ncpu: 2 x opteron\n",
         std::string(kTitle) + "CPU: 2 × Opteron\nRAM: 2 × DDR SDRAM\n"},
        {"BoxTwice", std::string(kTitle) + "Ticked: Audio Front Panel, audio front panel\n",
         std::string(kTitle) + "Ticked: Audio Front Panel\n"},
        {"NoSignBetween", std::string(kTitle) + "CPU: 2 Opteron\n",
         std::string(kTitle) + "CPU: 2 × Opteron\n"},
        {"TimesReadAsWindows1252", std::string(kTitle) + "CPU: 2 \u00c3\u2014 Opteron\n",
         std::string(kTitle) + "CPU: 2 × Opteron\n"},
        {"EntryWithAHyphen", std::string(kTitle) + "Optical #1: DVD-RW\n",
         std::string(kTitle) + "Optical #1: DVDRW\n"},
        {"NamesWithoutTheirSpaces", std::string(kTitle) + "Floppy/ZIP: 1\nOptical#1: DVD/CDRW\n",
         std::string(kTitle) + "Floppy / ZIP: 1\nOptical #1: DVD / CDRW\n"},
        {"MailHeaderBeforeTheMachine", "Subject: my new PC\nCPU: 2 × Opteron\n",
         std::string(kTitle) + "CPU: 2 × Opteron\n"},
        {"SupplyBeforeTheMachine", "PSU: Antec TruePower 380W\n" + fullMachine(),
         fullMachine() + "Supply: 380 W\n"},
        {"SupplyInThousands", fullMachine() + "PSU: Corsair 1,000 W\n",
         fullMachine() + "PSU: 1000 W\n"},
        {"SupplyInAQuestionAfterIt", fullMachine() + "\nIs my PSU: 380 watts enough?\n",
         fullMachine() + "PSU: 380 W\n"},
        {"SupplyInsideTheMachine",
         std::string(kTitle) + "Power supply: Seasonic S12 430 W\n" + std::string(kParts),
         fullMachine() + "PSU: 430 W\n"},
        {"KolvasOwnSupplyLines",
         fullMachine() + std::string(kFigures) +
             "Supplies that cover it: 500 W at stock speeds, 550 W under a heavy overclock\n"
             "Supply: 300 W, 156 W short even at stock speeds; buy at least 500 W\n",
         fullMachine() + "PSU: 300 W\n"},
        {"CopiedByKolva100", std::string(kCopiedByKolva100), fullMachine()},
        {"WaitingCopiedByKolva100", std::string(kWaitingCopiedByKolva100),
         std::string(kTitle) + "CPU: 0 × Opteron\nRAM: 2\nVGA: 0 × Radeon X800\n"},
    };
    return texts;
}

// Each entry lists the remarks pasting must make, in the order the stated figures appear; an empty
// list means every stated watt agrees with the program's own.
std::span<const StatedText> statedTexts() {
    // WattsWithoutTheirWorking states 80 W, matching the card's 80 W in kCopiedByKolva100's
    // working, so nothing is said. In PartAndBoxEdited the TV Tuner's 7 W draws no remark, while
    // the card and SCSI Card do. In OverheadAndFigureEdited, one processor plus the 35 W overhead
    // makes 120 W. The text's mild figure of 126 (120 × 1.05) agrees, so only the overhead and the
    // stock figure are named.
    static const std::vector<StatedText> texts = {
        {"AsKolvaStatesThem", fullMachine() + std::string(kFigures), {}},
        {"WattsWithoutTheirWorking",
         std::string(kTitle) + "VGA: 1 × GeForce 7800 GTX (80 W)\n",
         {}},
        {"PartAndBoxEdited",
         std::string(kTitle) + "VGA: 1 × GeForce 7800 GTX (1 × 250 W = 250 W)\nTicked: SCSI Card "
                               "(30 W), TV Tuner (7 W)\n",
         {"VGA: 1 × 250 W = 250 W in the text, 1 × 80 W = 80 W here",
          "SCSI Card: 30 W in the text, 25 W here"}},
        {"OverheadAndFigureEdited",
         std::string(kTitle) + "CPU: 1 × Opteron\nOverhead: 40 W\nStock Speeds: 125 Watts\n"
                               "Mild Overclock: 126 Watts (120 × 1.05)\n",
         {"Overhead: 40 W in the text, 35 W here",
          "Stock Speeds: 125 Watts in the text, 120 Watts here"}},
    };
    return texts;
}

}  // namespace kolva::oracle

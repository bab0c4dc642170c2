/*
 * Fuzzes the paste reader with arbitrary bytes. They must either be refused with a non-empty
 * reason, or paste as a machine whose copied text reads back, copies to the same text again and
 * states no watts other than its model works out. A fault found is returned as its description.
 */
#include "paste_round_trip.hpp"

#include <string_view>
#include <variant>

#include "machine_text.hpp"
#include "paste/machine_reader.hpp"
#include "power_model.hpp"

namespace kolva::fuzz {

std::optional<std::string> pasteFault(std::span<const std::uint8_t> text) {
    const auto read = readMachine({reinterpret_cast<const char*>(text.data()), text.size()});
    if (const auto* refusal = std::get_if<PasteRefusal>(&read)) {
        if (refusal->reason.empty()) {
            return "a refusal without a reason";
        }
        return std::nullopt;
    }
    PowerModel model;
    model.apply(std::get<PastedMachine>(read).machine);
    const std::string copied = machineText(model);
    const auto again = readMachine(copied);
    if (!std::holds_alternative<PastedMachine>(again)) {
        return "its own copy refused: " + std::get<PasteRefusal>(again).reason;
    }
    PowerModel pasted;
    pasted.apply(std::get<PastedMachine>(again).machine);
    // Comparing the two copies, rather than the machines, catches a text that is accepted but
    // describes another machine.
    if (machineText(pasted) != copied) {
        return "a copy that pastes as another machine:\n" + copied;
    }
    if (!statedOtherwise(std::get<PastedMachine>(again), pasted).empty()) {
        return "a copy that states other watts than its machine's:\n" + copied;
    }
    return std::nullopt;
}

}  // namespace kolva::fuzz

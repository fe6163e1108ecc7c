// The bank directives: .BANK gathers sections under a bank-group name,
// .ASSIGNBANK names the bank register through which sections (or the
// sections of a group) are reached. Both only record here; the back end
// applies them (be/bank_step.h).
#pragma once

#include <cstdint>

namespace qasm {
namespace fe {
struct FeRun;
}
}

namespace qasm::fe {

// name .BANK section[,section...]
void dir_bank(FeRun& run, uint32_t code, uint32_t size);
// .ASSIGNBANK bank:name[,name...]
void dir_assignbank(FeRun& run, uint32_t code, uint32_t size);

// The bank-register word of an .ASSIGNBANK record (number[0]): register
// group in the high half, register number in the low one.
constexpr uint32_t bank_word(uint32_t group, uint32_t number) { return (group << 16) | number; }
constexpr uint8_t bank_of_word(uint32_t word) { return static_cast<uint8_t>(word & 0xFF); }

}  // namespace qasm::fe

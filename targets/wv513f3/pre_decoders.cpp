#include "targets/wv513f3/pre_decoders.h"

#include "targets/wv513f3/fetch.h"

namespace wv513f3 {
namespace {

// A chain fetches at most this many bytes after its first prefix byte.
inline constexpr uint32_t kChainBudget = 0xFFFF;

enum class ChainByte : uint8_t { kEnds, kBankPrefix, kVariantPrefix, kInterleaved };

constexpr ChainByte chain_byte(uint32_t b) {
  switch (b) {
    case 0x04:
    case 0x05:
    case 0x06:
    case 0x07: return ChainByte::kBankPrefix;
    case 0x10:
    case 0x11: return ChainByte::kVariantPrefix;
    // MOV ILM,#imm8, AND CCR,#imm8, OR CCR,#imm8 and POPW PS.
    case 0x1A:
    case 0x24:
    case 0x25:
    case 0x5E: return ChainByte::kInterleaved;
    default: return ChainByte::kEnds;
  }
}

// 0x04-0x07 select the groups 1-4 of EaAccessTable, held as group x 36.
constexpr uint32_t bank_group_of(uint32_t prefix) { return (prefix - 0x04 + 1) * 36; }
static_assert(bank_group_of(0x04) == 36 && bank_group_of(0x07) == 144);

// An instruction met inside the chain runs at once, decoded into the
// chain's entry, with its cycles and its count; the prefixed instruction
// then runs from the chain's first byte as every instruction runs from its
// own.
void run_interleaved(Machine* m, DecodedInsn* e, const OpcodeRecord* r, uint32_t byte) {
  SimMemoryCell* const chain = m->run.current_cell;
  r->predecode(m, e, r, byte);
  e->next_cell = &m->run.program.cells[m->cpu.pc];
  m->run.cycles += e->executor(m, e);
  ++m->run.instructions;
  m->run.current_cell = chain;
  m->decode.decode_afresh = true;
}

}  // namespace

void SimPreDecodePrefix(Machine* m, DecodedInsn* e, const OpcodeRecord*, uint32_t byte) {
  const OpcodeRecord* map0 = m->core.records;
  DecodeState& d = m->decode;
  int32_t prefix_cycles = 0;
  for (uint32_t budget = kChainBudget;;) {
    const OpcodeRecord* r = &map0[byte];
    switch (chain_byte(byte)) {
      case ChainByte::kBankPrefix:
        d.bank_group = bank_group_of(byte);
        prefix_cycles += r->cycles;
        break;
      case ChainByte::kVariantPrefix:
        d.variant |= byte == 0x11 ? 1 : 2;
        prefix_cycles += r->cycles;
        break;
      case ChainByte::kInterleaved: run_interleaved(m, e, r, byte); break;
      case ChainByte::kEnds:
        r->predecode(m, e, r, byte);
        e->cycles += prefix_cycles;
        e->cycles_not_taken += prefix_cycles;
        d.bank_group = 0;
        d.variant = 0;
        return;
    }
    byte = SimFetchCodeByte(m, e);
    if (--budget == 0) {
      record_abandoning_stop(m->run, kStopInvalidated, m->run.stop_address);
      throw RunExit{};
    }
  }
}

void SimPreDecodeUndefined(Machine* m, DecodedInsn* e, const OpcodeRecord* r, uint32_t) {
  e->executor = r->executor[m->decode.variant];
  e->cycles = 0;
}

}  // namespace wv513f3

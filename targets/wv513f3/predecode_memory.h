// The pre-decoder of the memory forms of maps 4-19 (ea 8-31), as a
// template over the shape of a form: which routines it installs, whether
// it is a read-modify-write, where its register goes and which operand
// bytes follow the ea extension. Each operation group's memory forms
// are the instance of its group's shape (predecode_operand_maps.h); the
// shape each form of the opcode rows stands for (memory_shape below) is
// what the group tables are checked against.
//
// The executor and the cycle words come from the first record of the
// form's half of its operation (op x 32 + 8; record 0x08 in maps 13-19,
// where bits 7-5 are a register), the cycles of MOVL ea,A, MOV ea,#imm8 and
// MOVEA RWi,ea from the record itself.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/fetch.h"
#include "targets/wv513f3/machine.h"
#include "targets/wv513f3/opcode_ids.h"

namespace wv513f3 {

// Operand bytes after the ea extension, and the return addresses calls
// store instead.
enum class Further : uint8_t {
  kNone,
  kImm8,   // immediate, zero-extended
  kImm16,  // immediate, low byte first
  kRel,    // target_cell: the offset after the byte plus the byte, signed
  kRet16,  // immediate: the offset after the instruction
  kRet24,  // immediate: program bank << 16 | that offset
};

inline constexpr int8_t kNoRoutine = -1;

struct MemoryShape {
  int8_t read = kNoRoutine;   // EaOp into access
  int8_t write = kNoRoutine;  // EaOp into write_access
  // Reads and writes its operand: rmw_flag set and the write-back columns.
  bool rmw = false;
  // Decoded as a read-modify-write although it only reads (JMPP, JMP and
  // CALL through memory): rmw_flag set.
  bool rmw_flag = false;
  bool register_in_immediate = false;  // maps 13-19: immediate = bits 7-5
  bool own_cycles = false;             // word 5 of the record itself
  Further further[2] = {Further::kNone, Further::kNone};
};

constexpr MemoryShape reading(EaOp op) { return {static_cast<int8_t>(op)}; }
constexpr MemoryShape writing(EaOp op) { return {kNoRoutine, static_cast<int8_t>(op)}; }
constexpr MemoryShape read_modify_write(EaOp read_op, EaOp write_op) {
  return {static_cast<int8_t>(read_op), static_cast<int8_t>(write_op), true};
}
constexpr MemoryShape then(MemoryShape s, Further a, Further b = Further::kNone) {
  s.further[0] = a;
  s.further[1] = b;
  return s;
}
constexpr MemoryShape flagged(MemoryShape s) {
  s.rmw_flag = true;
  return s;
}
constexpr MemoryShape to_register(MemoryShape s) {
  s.register_in_immediate = true;
  return s;
}
constexpr MemoryShape own_cycles(MemoryShape s) {
  s.own_cycles = true;
  return s;
}

// The shape of every memory form; other forms have none.
constexpr MemoryShape memory_shape(PreForm f) {
  using enum PreForm;
  using O = EaOp;
  using F = Further;
  switch (f) {
    case kEaReadByte: return reading(O::kReadByte);
    case kEaReadWord: return reading(O::kReadWord);
    case kEaReadLong: return reading(O::kReadLong);
    case kEaReadFarRet24: return then(reading(O::kReadFar), F::kRet24);
    case kEaAddress: return reading(O::kAddress);
    case kEaJumpLong: return flagged(reading(O::kReadLong));
    case kEaJumpWord: return flagged(reading(O::kReadWord));
    case kEaCallWord: return then(flagged(reading(O::kReadWord)), F::kRet16);
    case kEaRmwByte: return read_modify_write(O::kReadByte, O::kWriteByte);
    case kEaRmwWord: return read_modify_write(O::kReadWord, O::kWriteWord);
    case kEaRmwLong: return read_modify_write(O::kReadLong, O::kWriteLong);
    case kEaWriteByte: return writing(O::kWriteByte);
    case kEaWriteWord: return writing(O::kWriteWord);
    case kEaWriteLong: return own_cycles(writing(O::kWriteLong));
    case kEaWriteByteImm8: return own_cycles(then(writing(O::kWriteByte), F::kImm8));
    case kEaWriteWordImm16: return then(writing(O::kWriteWord), F::kImm16);
    case kEaReadByteImm8Branch: return then(reading(O::kReadByte), F::kImm8, F::kRel);
    case kEaReadWordImm16Branch: return then(reading(O::kReadWord), F::kImm16, F::kRel);
    case kEaRmwByteBranch: return then(read_modify_write(O::kReadByte, O::kWriteByte), F::kRel);
    case kEaRmwWordBranch: return then(read_modify_write(O::kReadWord, O::kWriteWord), F::kRel);
    case kEaAddressToRegister: return own_cycles(to_register(reading(O::kAddress)));
    case kEaReadByteToRegister: return to_register(reading(O::kReadByte));
    case kEaReadWordToRegister: return to_register(reading(O::kReadWord));
    case kEaWriteByteFromRegister: return to_register(writing(O::kWriteByte));
    case kEaWriteWordFromRegister: return to_register(writing(O::kWriteWord));
    case kEaExchangeByte: return to_register(read_modify_write(O::kReadByte, O::kWriteByte));
    case kEaExchangeWord: return to_register(read_modify_write(O::kReadWord, O::kWriteWord));
    default: return {};
  }
}

// operand_address from the extension bytes of an address column (the ea
// field in maps 4-19, a fixed column in maps 0-3).
inline void fetch_operand_address(Machine* m, DecodedInsn* e, uint32_t column) {
  switch (kEaForms[column].extension) {
    case EaExtension::kNone: break;
    case EaExtension::kZero8: e->operand_address = SimFetchCodeByte(m, e); break;
    case EaExtension::kSigned8: e->operand_address = static_cast<int8_t>(SimFetchCodeByte(m, e)); break;
    case EaExtension::kZero16: e->operand_address = SimFetchCodeWord(m, e); break;
    case EaExtension::kPcRelative16: {
      const int32_t displacement = static_cast<int16_t>(SimFetchCodeWord(m, e));
      e->operand_address = displacement + m->cpu.pc;
      break;
    }
  }
}

inline void fetch_further(Machine* m, DecodedInsn* e, Further f) {
  switch (f) {
    case Further::kNone: break;
    case Further::kImm8: e->immediate = SimFetchCodeByte(m, e); break;
    case Further::kImm16: e->immediate = SimFetchCodeWord(m, e); break;
    case Further::kRel: {
      const uint8_t d = SimFetchCodeByte(m, e);
      e->target_cell = relative_target(m, d);
      break;
    }
    case Further::kRet16: e->immediate = m->cpu.pc; break;
    case Further::kRet24: e->immediate = uint32_t{m->cpu.pcb} << 16 | m->cpu.pc; break;
  }
}

template <MemoryShape S>
void predecode_memory(Machine* m, DecodedInsn* e, const OpcodeRecord* own, uint32_t byte) {
  const uint32_t ea = byte & 0x1F;
  if constexpr (S.rmw || S.rmw_flag) e->rmw_flag = 1;
  if constexpr (S.register_in_immediate) e->immediate = byte >> 5;
  if constexpr (S.read != kNoRoutine) install_read(m, e, static_cast<EaOp>(S.read), ea);
  if constexpr (S.write != kNoRoutine) install_write(m, e, static_cast<EaOp>(S.write), ea, S.rmw);
  fetch_operand_address(m, e, ea);
  const OpcodeRecord* first = S.register_in_immediate ? own - byte + 8 : own - ea + 8;
  const OpcodeRecord* timing = S.own_cycles ? own : first;
  // The mode's extra goes to both cycle fields.
  const int32_t extra = m->core.ea_surcharge[ea];
  e->cycles = (timing->cycles < 0 ? 0 : timing->cycles) + extra;
  if (timing->cycles_not_taken >= 0) e->cycles_not_taken = timing->cycles_not_taken + extra;
  e->executor = first->executor[m->decode.variant];
  fetch_further(m, e, S.further[0]);
  fetch_further(m, e, S.further[1]);
}

inline constexpr int kFirstMemoryForm = static_cast<int>(PreForm::kEaReadByte);
inline constexpr int kMemoryFormCount = static_cast<int>(PreForm::kEaExchangeWord) - kFirstMemoryForm + 1;

namespace detail {
template <int... F>
constexpr std::array<SimPreDecoder, sizeof...(F)> memory_instances(std::integer_sequence<int, F...>) {
  return {&predecode_memory<memory_shape(static_cast<PreForm>(kFirstMemoryForm + F))>...};
}
}  // namespace detail

inline constexpr std::array<SimPreDecoder, kMemoryFormCount> kMemoryPreDecoders =
    detail::memory_instances(std::make_integer_sequence<int, kMemoryFormCount>{});

// The instance of a memory form (kEaReadByte to kEaExchangeWord); null for
// any other form.
constexpr SimPreDecoder memory_pre_decoder(PreForm f) {
  const int i = static_cast<int>(f) - kFirstMemoryForm;
  return i >= 0 && i < kMemoryFormCount ? kMemoryPreDecoders[i] : nullptr;
}

}  // namespace wv513f3

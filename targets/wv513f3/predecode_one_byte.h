// The pre-decoders of the one-byte opcode map, as one template over the
// form of an instruction: which operand bytes follow the opcode and which
// fields of the entry they fill, which operand routine it installs from
// which column, what the opcode's own bits give, and whether it is a
// conditional form with a second cycle count. The table below is the form
// table of map 0; a form's pre-decoder is the instance of its row, which
// pre_decoders.h installs for every form the table holds.
//
// Every instance ends the same way: cycles = word 5 of the record it is
// given (0 when the executor times itself), executor = word 1 + the
// variant of the prefixes, and for the conditional forms cycles_not_taken
// = word 6. The record is the opcode's own: the records of a range are
// equal (opcode_table.cpp holds them to it), and each conditional branch
// has its own.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/fetch.h"
#include "targets/wv513f3/machine.h"
#include "targets/wv513f3/opcode_ids.h"
#include "targets/wv513f3/predecode_memory.h"

namespace wv513f3 {

// What one step of a pre-decoder fetches or sets.
enum class OneByteStep : uint8_t {
  kNone,
  kImm8,              // immediate = the byte
  kImm8Low5,          // immediate = the byte and 0x1F
  kImm8Low3,          // immediate = the byte and 7
  kSimm8,             // immediate = the byte, sign-extended
  kImm16,             // immediate = the word
  kImm32,             // immediate = the long
  kRegisterList,      // bit_mask = the byte
  kColumnAddress,     // operand_address by the column's extension bytes
  kRelative,          // target_cell = the offset after the byte plus the byte, signed, in the program bank
  kNear,              // target_cell = the word's offset in the program bank
  kFar,               // the word, then the bank byte: target_cell and the target bank
  kFarBankFF,         // the word in bank 0xFF
  kVectorNumber,      // operand_address = 0xFFFFFC - 4 x the byte
  kTrapVector9,       // operand_address = 0xFFFFD8 (the vector of INT9)
  kVectorOfOpcode,    // operand_address = 0xFFFE - 2 x (opcode and 0x0F)
  kRegisterOfOpcode,  // access = opcode and 7
  kImmediateOfOpcode, // immediate = opcode and 0x0F
  kReturnNear,        // immediate = the offset after the instruction
  kReturnFar,         // immediate = program bank << 16 | that offset
};

// The column of a memory form's operand routine.
inline constexpr int8_t kColumnOfOpcode = -2;  // 16 + (opcode and 7): @RWi+disp8
inline constexpr int8_t kColumnLongPointer = -3;  // 4 + (bits 2-1 of the byte): @RLj+disp8
inline constexpr int8_t kNoColumn = -1;

// The bit mask a bit instruction takes from the low three bits of its
// byte: the bit itself, or its 16-bit complement for the clearing forms.
enum class BitOfOpcode : uint8_t { kNone, kBit, kComplement };

// The bank group of a memory form's routine: the prefix's, or a fixed one.
inline constexpr int16_t kPrefixGroup = -1;

struct OneByteForm {
  int8_t read = kNoRoutine;   // EaOp into access
  int8_t write = kNoRoutine;  // EaOp into write_access
  int8_t column = kNoColumn;
  int16_t group = kPrefixGroup;
  // I/O forms set the bank group to 0 before anything else, so that no
  // prefix reaches them.
  bool clears_group = false;
  bool not_taken = false;  // cycles_not_taken = word 6
  BitOfOpcode bit = BitOfOpcode::kNone;
  // Set before any operand byte is fetched, so that the hook calls for the
  // address bytes already pass it.
  bool rmw_flag = false;
  OneByteStep steps[3] = {OneByteStep::kNone, OneByteStep::kNone, OneByteStep::kNone};
};

namespace one_byte_forms {

using S = OneByteStep;

constexpr OneByteForm fetching(S a, S b = S::kNone, S c = S::kNone) {
  OneByteForm f;
  f.steps[0] = a;
  f.steps[1] = b;
  f.steps[2] = c;
  return f;
}
constexpr OneByteForm conditional(OneByteForm f) {
  f.not_taken = true;
  return f;
}
// A memory form: the routine of op at the column, then the column's
// address bytes and the further steps.
constexpr OneByteForm reading(EaOp op, int8_t column, S then = S::kNone) {
  OneByteForm f = fetching(S::kColumnAddress, then);
  f.read = static_cast<int8_t>(op);
  f.column = column;
  return f;
}
constexpr OneByteForm writing(EaOp op, int8_t column, S then = S::kNone) {
  OneByteForm f = fetching(S::kColumnAddress, then);
  f.write = static_cast<int8_t>(op);
  f.column = column;
  return f;
}
constexpr OneByteForm in_io(OneByteForm f) {
  f.clears_group = true;
  return f;
}
// A vector read at a fixed address in a fixed bank group.
constexpr OneByteForm vector(EaOp op, int16_t group, int8_t column, S address, S ret) {
  OneByteForm f = fetching(address, ret);
  f.read = static_cast<int8_t>(op);
  f.group = group;
  f.column = column;
  return f;
}

inline constexpr int8_t kIo = 0, kDirect = 1, kAddress24 = 2, kAccumulator = 3, kAddress16 = 31;

}  // namespace one_byte_forms

// The form of every pre-decoder form of map 0; false in has_one_byte_form
// for the others.
constexpr bool has_one_byte_form(PreForm f) {
  using enum PreForm;
  switch (f) {
    case kPlain: case kPlainTimed: case kImm8: case kImm8Low5: case kImm8Low3: case kSimm8: case kImm16:
    case kImm32: case kRegisterList: case kRegister: case kRegisterImm8: case kRegisterImm16: case kShortImmediate:
    case kReadByteIo: case kReadByteDirect: case kReadByteAddr16: case kReadWordIo: case kReadWordDirect:
    case kReadWordAddr16: case kWriteByteIo: case kWriteByteDirect: case kWriteByteAddr16: case kWriteWordIo:
    case kWriteWordDirect: case kWriteWordAddr16: case kWriteByteIoImm8: case kWriteByteDirectImm8:
    case kWriteWordIoImm16: case kReadByteRegisterDisp: case kReadWordRegisterDisp: case kWriteWordRegisterDisp:
    case kReadWordAccumulator: case kRelativeBranch: case kConditionalBranch: case kCompareBranchImm8:
    case kCompareBranchImm16: case kJump16: case kCall16: case kJump24: case kCall24: case kCallBankFF:
    case kSoftwareInterrupt9: case kSoftwareInterrupt: case kVectorCall:
      return true;
    default:
      return false;
  }
}

constexpr OneByteForm one_byte_form(PreForm f) {
  using namespace one_byte_forms;
  using enum PreForm;
  using O = EaOp;
  switch (f) {
    case kPlain: return {};
    case kPlainTimed: return {};  // word 5 is -1: cycles 0
    case kImm8: return fetching(S::kImm8);
    case kImm8Low5: return fetching(S::kImm8Low5);
    case kImm8Low3: return fetching(S::kImm8Low3);
    case kSimm8: return fetching(S::kSimm8);
    case kImm16: return fetching(S::kImm16);
    case kImm32: return fetching(S::kImm32);
    case kRegisterList: return fetching(S::kRegisterList);
    case kRegister: return fetching(S::kRegisterOfOpcode);
    case kRegisterImm8: return fetching(S::kRegisterOfOpcode, S::kImm8);
    case kRegisterImm16: return fetching(S::kRegisterOfOpcode, S::kImm16);
    case kShortImmediate: return fetching(S::kImmediateOfOpcode);
    case kReadByteIo: return in_io(reading(O::kReadByte, kIo));
    case kReadByteDirect: return reading(O::kReadByte, kDirect);
    case kReadByteAddr16: return reading(O::kReadByte, kAddress16);
    case kReadWordIo: return in_io(reading(O::kReadWord, kIo));
    case kReadWordDirect: return reading(O::kReadWord, kDirect);
    case kReadWordAddr16: return reading(O::kReadWord, kAddress16);
    case kWriteByteIo: return in_io(writing(O::kWriteByte, kIo));
    case kWriteByteDirect: return writing(O::kWriteByte, kDirect);
    case kWriteByteAddr16: return writing(O::kWriteByte, kAddress16);
    case kWriteWordIo: return in_io(writing(O::kWriteWord, kIo));
    case kWriteWordDirect: return writing(O::kWriteWord, kDirect);
    case kWriteWordAddr16: return writing(O::kWriteWord, kAddress16);
    case kWriteByteIoImm8: return in_io(writing(O::kWriteByte, kIo, S::kImm8));
    case kWriteByteDirectImm8: return writing(O::kWriteByte, kDirect, S::kImm8);
    case kWriteWordIoImm16: return in_io(writing(O::kWriteWord, kIo, S::kImm16));
    case kReadByteRegisterDisp: return reading(O::kReadByte, kColumnOfOpcode);
    case kReadWordRegisterDisp: return reading(O::kReadWord, kColumnOfOpcode);
    case kWriteWordRegisterDisp: return writing(O::kWriteWord, kColumnOfOpcode);
    // JCTX: the word at AL, which the routine takes at execution time.
    case kReadWordAccumulator: return reading(O::kReadWord, kAccumulator);
    case kRelativeBranch: return fetching(S::kRelative);
    case kConditionalBranch: return conditional(fetching(S::kRelative));
    case kCompareBranchImm8: return conditional(fetching(S::kImm8, S::kRelative));
    case kCompareBranchImm16: return conditional(fetching(S::kImm16, S::kRelative));
    case kJump16: return fetching(S::kNear);
    case kCall16: return fetching(S::kNear, S::kReturnNear);
    case kJump24: return fetching(S::kFar);
    case kCall24: return fetching(S::kFar, S::kReturnFar);
    case kCallBankFF: return fetching(S::kFarBankFF, S::kReturnFar);
    // The fixed vectors: INT9 and INT #vct8 read the long at their vector
    // in the default row, whatever prefix came before and whatever TBR
    // holds; CALLV reads its word in the program bank's row.
    case kSoftwareInterrupt9: return vector(O::kReadLong, 0, kAddress24, S::kTrapVector9, S::kReturnFar);
    case kSoftwareInterrupt: return vector(O::kReadLong, 0, kAddress24, S::kVectorNumber, S::kReturnFar);
    case kVectorCall: return vector(O::kReadWord, 36, kAddress16, S::kVectorOfOpcode, S::kReturnNear);
    default: return {};
  }
}

namespace detail {

inline constexpr uint32_t kInt9Vector = 0xFFFFD8;
inline constexpr uint32_t kVectorTableTop = 0xFFFFFC;
inline constexpr uint32_t kCallVectorTop = 0xFFFE;

// A far target: the bank must have memory, else the entry stays empty
// and the run stops with 12 at the target's offset.
inline void set_far_target(Machine* m, DecodedInsn* e, uint32_t bank, uint32_t offset) {
  uint8_t* data = m->banks.data[bank];
  if (!data) {
    drop_executor(*e);
    record_abandoning_stop(m->run, kStopNoCode, offset);
    throw RunExit{};
  }
  SimMemoryCell* cells = m->banks.cells[bank];
  e->target_cell = &cells[offset];
  e->target_bank_data = data;
  e->target_bank_cells = cells;
}

template <OneByteStep S>
inline void one_byte_step(Machine* m, DecodedInsn* e, uint32_t opcode, uint32_t column) {
  using enum OneByteStep;
  if constexpr (S == kImm8) e->immediate = SimFetchCodeByte(m, e);
  else if constexpr (S == kImm8Low5) e->immediate = SimFetchCodeByte(m, e) & 0x1Fu;
  else if constexpr (S == kImm8Low3) e->immediate = SimFetchCodeByte(m, e) & 0x07u;
  else if constexpr (S == kSimm8) e->immediate = static_cast<uint32_t>(static_cast<int8_t>(SimFetchCodeByte(m, e)));
  else if constexpr (S == kImm16) e->immediate = SimFetchCodeWord(m, e);
  else if constexpr (S == kImm32) e->immediate = SimFetchCodeLong(m, e);
  else if constexpr (S == kRegisterList) e->bit_mask = SimFetchCodeByte(m, e);
  else if constexpr (S == kColumnAddress) fetch_operand_address(m, e, column);
  else if constexpr (S == kRelative) e->target_cell = relative_target(m, SimFetchCodeByte(m, e));
  else if constexpr (S == kNear) e->target_cell = &m->run.program.cells[SimFetchCodeWord(m, e)];
  else if constexpr (S == kFar) {
    const uint32_t offset = SimFetchCodeWord(m, e);
    set_far_target(m, e, SimFetchCodeByte(m, e), offset);
  } else if constexpr (S == kFarBankFF) set_far_target(m, e, 0xFF, SimFetchCodeWord(m, e));
  else if constexpr (S == kVectorNumber)
    e->operand_address = static_cast<int32_t>(kVectorTableTop - 4 * uint32_t{SimFetchCodeByte(m, e)});
  else if constexpr (S == kTrapVector9) e->operand_address = static_cast<int32_t>(kInt9Vector);
  else if constexpr (S == kVectorOfOpcode) e->operand_address = static_cast<int32_t>(kCallVectorTop - 2 * (opcode & 0x0F));
  else if constexpr (S == kRegisterOfOpcode) e->access.reg = opcode & 7;
  else if constexpr (S == kImmediateOfOpcode) e->immediate = opcode & 0x0F;
  else if constexpr (S == kReturnNear) e->immediate = m->cpu.pc;
  else if constexpr (S == kReturnFar) e->immediate = uint32_t{m->cpu.pcb} << 16 | m->cpu.pc;
  (void)opcode;
  (void)column;
}

}  // namespace detail

template <OneByteForm F>
void predecode_one_byte(Machine* m, DecodedInsn* e, const OpcodeRecord* r, uint32_t opcode) {
  if constexpr (F.clears_group) m->decode.bank_group = 0;
  if constexpr (F.bit == BitOfOpcode::kBit) e->bit_mask = static_cast<uint16_t>(1u << (opcode & 7));
  if constexpr (F.bit == BitOfOpcode::kComplement) e->bit_mask = static_cast<uint16_t>(~(1u << (opcode & 7)));
  if constexpr (F.rmw_flag) e->rmw_flag = 1;
  const uint32_t column = F.column == kColumnOfOpcode      ? 16 + (opcode & 7)
                          : F.column == kColumnLongPointer ? 4 + (opcode >> 1 & 3)
                                                           : static_cast<uint32_t>(F.column);
  if constexpr (F.read != kNoRoutine || F.write != kNoRoutine) {
    const uint32_t group = F.group == kPrefixGroup ? m->decode.bank_group : static_cast<uint32_t>(F.group);
    if constexpr (F.read != kNoRoutine)
      e->access.routine = EaAccessTable[ea_entry(static_cast<EaOp>(F.read), group, column)];
    if constexpr (F.write != kNoRoutine)
      e->write_access = EaAccessTable[ea_entry(static_cast<EaOp>(F.write), group, column)];
  }
  detail::one_byte_step<F.steps[0]>(m, e, opcode, column);
  detail::one_byte_step<F.steps[1]>(m, e, opcode, column);
  detail::one_byte_step<F.steps[2]>(m, e, opcode, column);
  e->cycles = r->cycles < 0 ? 0 : r->cycles;
  if constexpr (F.not_taken) e->cycles_not_taken = r->cycles_not_taken;
  e->executor = r->executor[m->decode.variant];
}

namespace detail {
template <int... F>
constexpr std::array<SimPreDecoder, sizeof...(F)> one_byte_instances(std::integer_sequence<int, F...>) {
  return {(has_one_byte_form(static_cast<PreForm>(F)) ? &predecode_one_byte<one_byte_form(static_cast<PreForm>(F))>
                                                      : nullptr)...};
}
}  // namespace detail

// The instance of every form, null where a form has no row in the table
// (has_one_byte_form tells which).
inline constexpr std::array<SimPreDecoder, kPreFormCount> kOneBytePreDecoders =
    detail::one_byte_instances(std::make_integer_sequence<int, kPreFormCount>{});

}  // namespace wv513f3

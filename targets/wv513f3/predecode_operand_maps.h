// The pre-decoders of the operand maps, the second bytes after 0x70-0x7F.
//
// Maps 4-12 (0x70-0x78): bits 7-5 of the second byte are one of eight
// operations, bits 4-0 the ea field. Each of the 72 operation groups has
// two pre-decoders, one for its eight register forms (ea 0-7) and one for
// its 24 memory forms (ea 8-31): 144 in all, each the instance of its
// shape over the group's row of kOperandGroups below, which is the
// transcription of the nine map tables.
//
// Maps 13-19 (0x79-0x7F): bits 7-5 name a register i of the instruction,
// which goes to immediate; each map has one instruction, so one row of
// kRegisterOperandMaps and two pre-decoders: 14 in all.
//
// The register shape stores the register number (ea & 7, or (ea >> 1) & 3
// for RLi; in access, or in immediate in map 11), the cycle words and the
// executor of the group's first record (op x 32; record 0x00 in maps
// 13-19, map 13 its cycles from the record itself), then the further
// bytes. The memory shape is the template of predecode_memory.h over the
// group's MemoryShape: routines, rmw_flag, extension, cycles and executor
// of record op x 32 + 8 (record 0x08; MOVL ea,A, MOV ea,#imm8 and map 13
// their cycles from the record itself), further bytes.
//
// The rows are checked at compile time against the opcode rows
// (opcode_rows.h), which the records are built from: the same cycle
// words, not-taken words and per-ea exceptions, the same further bytes,
// the memory form the rows name and the variant patterns of their
// executor words.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/fetch.h"
#include "targets/wv513f3/machine.h"
#include "targets/wv513f3/opcode_rows.h"
#include "targets/wv513f3/predecode_memory.h"

namespace wv513f3 {

// The register number a register form takes from the ea field.
enum class RegisterNumber : uint8_t {
  kLow3,      // Ri or RWi: ea & 7
  kLongPair,  // RLi: (ea >> 1) & 3, so ea 2k and 2k + 1 both name RLk
};

// The field the register number goes to.
enum class RegisterInto : uint8_t { kAccess, kImmediate };

// Which of a record's four executor words differ (the variant patterns of
// the opcode rows): same, flags (0x11 only), bank (0x10 only), both.
enum class Variants : uint8_t { kSame, kFlags, kBank, kBoth };

inline constexpr int32_t kExecutorTimed = -1;  // word 5 of map 12
inline constexpr int32_t kNotConditional = -1;

struct OperandGroup {
  uint8_t map;
  uint8_t op;
  const char* mnemonic;  // the disassembler's name
  RegisterNumber number;
  RegisterInto into;
  // The memory form; its further bytes follow the register form too.
  MemoryShape memory;
  int32_t cycles_register;  // word 5
  int32_t cycles_memory;
  int32_t not_taken_register;  // word 6
  int32_t not_taken_memory;
  // Memory records whose ea bit is set here carry other_cycles; their
  // pre-decoder takes word 5 from the record itself (memory.own_cycles).
  uint32_t other_eas;
  int32_t other_cycles;
  Variants register_variants;
  Variants memory_variants;
};

namespace operand_groups {

using O = EaOp;
using F = Further;
using V = Variants;
inline constexpr RegisterNumber kR = RegisterNumber::kLow3;  // Ri, RWi
inline constexpr RegisterNumber kL = RegisterNumber::kLongPair;

constexpr OperandGroup group(uint8_t map, uint8_t op, const char* mnemonic, RegisterNumber number,
                             MemoryShape memory, int32_t cycles_register, int32_t cycles_memory, V register_variants,
                             V memory_variants) {
  return {map, op, mnemonic, number, RegisterInto::kAccess, memory, cycles_register, cycles_memory,
          kNotConditional, kNotConditional, 0, -1, register_variants, memory_variants};
}
// A conditional group: word 6 equals word 5 in both forms.
constexpr OperandGroup conditional(OperandGroup g) {
  g.not_taken_register = g.cycles_register;
  g.not_taken_memory = g.cycles_memory;
  return g;
}
// Map 11: the register number goes to immediate.
constexpr OperandGroup into_immediate(OperandGroup g) {
  g.into = RegisterInto::kImmediate;
  return g;
}
constexpr OperandGroup by_ea(OperandGroup g, uint32_t eas, int32_t cycles) {
  g.other_eas = eas;
  g.other_cycles = cycles;
  return g;
}
constexpr uint32_t eas(int first, int last) { return opcode_rows::ea_bits(first, last); }

constexpr MemoryShape rmw(O read, O write) { return read_modify_write(read, write); }

}  // namespace operand_groups

// The 72 groups of maps 4-12, by map and operation.
inline constexpr auto kOperandGroups = [] {
  using namespace operand_groups;
  const MemoryShape byte_rmw = rmw(O::kReadByte, O::kWriteByte);
  const MemoryShape word_rmw = rmw(O::kReadWord, O::kWriteWord);
  const MemoryShape long_rmw = rmw(O::kReadLong, O::kWriteLong);
  const OperandGroup g[] = {
      // Map 4 (0x70): long arithmetic, compare and branch.
      group(4, 0, "ADDL", kL, reading(O::kReadLong), 2, 3, V::kBoth, V::kBoth),
      group(4, 1, "SUBL", kL, reading(O::kReadLong), 2, 3, V::kBoth, V::kBoth),
      conditional(group(4, 2, "CWBNE", kR, then(reading(O::kReadWord), F::kImm16, F::kRel), 5, 6, V::kBoth, V::kBoth)),
      group(4, 3, "CMPL", kL, reading(O::kReadLong), 2, 3, V::kBoth, V::kBoth),
      group(4, 4, "ANDL", kL, reading(O::kReadLong), 2, 3, V::kBoth, V::kBoth),
      group(4, 5, "ORL", kL, reading(O::kReadLong), 2, 3, V::kBoth, V::kBoth),
      group(4, 6, "XORL", kL, reading(O::kReadLong), 2, 3, V::kBoth, V::kBoth),
      conditional(group(4, 7, "CBNE", kR, then(reading(O::kReadByte), F::kImm8, F::kRel), 4, 5, V::kBoth, V::kBoth)),

      // Map 5 (0x71): far jumps and calls, long operations, byte store of
      // an immediate, effective address. The jumps and calls through
      // memory only read, yet are decoded as read-modify-writes.
      group(5, 0, "JMPP", kL, flagged(reading(O::kReadLong)), 3, 5, V::kBank, V::kBank),
      group(5, 1, "CALLP", kL, then(reading(O::kReadFar), F::kRet24), 5, 7, V::kBank, V::kBank),
      group(5, 2, "INCL", kL, long_rmw, 2, 4, V::kBoth, V::kBoth),
      group(5, 3, "DECL", kL, long_rmw, 2, 4, V::kBoth, V::kBoth),
      group(5, 4, "MOVL", kL, reading(O::kReadLong), 2, 2, V::kBoth, V::kBoth),
      by_ea(group(5, 5, "MOVL", kL, own_cycles(writing(O::kWriteLong)), 2, 2, V::kBoth, V::kBoth), eas(12, 15), 3),
      by_ea(group(5, 6, "MOV", kR, own_cycles(then(writing(O::kWriteByte), F::kImm8)), 1, 1, V::kBoth, V::kBank),
            eas(16, 27) | eas(30, 31), 2),
      group(5, 7, "MOVEA", kR, reading(O::kAddress), 1, 1, V::kBank, V::kBank),

      // Map 6 (0x72): byte operations on one operand, moves with A.
      group(6, 0, "ROLC", kR, byte_rmw, 1, 3, V::kBoth, V::kBoth),
      group(6, 1, "RORC", kR, byte_rmw, 1, 3, V::kBoth, V::kBoth),
      group(6, 2, "INC", kR, byte_rmw, 1, 3, V::kBoth, V::kBoth),
      group(6, 3, "DEC", kR, byte_rmw, 1, 3, V::kBoth, V::kBoth),
      group(6, 4, "MOV", kR, reading(O::kReadByte), 1, 1, V::kBoth, V::kBoth),
      group(6, 5, "MOV", kR, writing(O::kWriteByte), 1, 1, V::kBoth, V::kBoth),
      group(6, 6, "MOVX", kR, reading(O::kReadByte), 1, 1, V::kBoth, V::kBoth),
      group(6, 7, "XCH", kR, byte_rmw, 1, 2, V::kBank, V::kBank),

      // Map 7 (0x73): near jumps and calls, word operations, moves with A.
      group(7, 0, "JMP", kR, flagged(reading(O::kReadWord)), 2, 4, V::kBank, V::kBank),
      group(7, 1, "CALL", kR, then(flagged(reading(O::kReadWord)), F::kRet16), 3, 5, V::kBank, V::kBank),
      group(7, 2, "INCW", kR, word_rmw, 1, 3, V::kBoth, V::kBoth),
      group(7, 3, "DECW", kR, word_rmw, 1, 3, V::kBoth, V::kBoth),
      group(7, 4, "MOVW", kR, reading(O::kReadWord), 1, 1, V::kBoth, V::kBoth),
      group(7, 5, "MOVW", kR, writing(O::kWriteWord), 1, 1, V::kBoth, V::kBoth),
      group(7, 6, "MOVW", kR, then(writing(O::kWriteWord), F::kImm16), 2, 2, V::kBoth, V::kBank),
      group(7, 7, "XCHW", kR, word_rmw, 1, 2, V::kBank, V::kBank),

      // Map 8 (0x74): byte arithmetic into A, decrement and branch.
      group(8, 0, "ADD", kR, reading(O::kReadByte), 1, 2, V::kBoth, V::kBoth),
      group(8, 1, "SUB", kR, reading(O::kReadByte), 1, 2, V::kBoth, V::kBoth),
      group(8, 2, "ADDC", kR, reading(O::kReadByte), 1, 2, V::kBoth, V::kBoth),
      group(8, 3, "CMP", kR, reading(O::kReadByte), 1, 2, V::kBoth, V::kBoth),
      group(8, 4, "AND", kR, reading(O::kReadByte), 1, 2, V::kBoth, V::kBoth),
      group(8, 5, "OR", kR, reading(O::kReadByte), 1, 2, V::kBoth, V::kBoth),
      group(8, 6, "XOR", kR, reading(O::kReadByte), 1, 2, V::kBoth, V::kBoth),
      conditional(group(8, 7, "DBNZ", kR, then(byte_rmw, F::kRel), 5, 6, V::kBoth, V::kBoth)),

      // Map 9 (0x75): byte arithmetic into the operand.
      group(9, 0, "ADD", kR, byte_rmw, 1, 3, V::kBoth, V::kBoth),
      group(9, 1, "SUB", kR, byte_rmw, 1, 3, V::kBoth, V::kBoth),
      group(9, 2, "SUBC", kR, reading(O::kReadByte), 1, 2, V::kBoth, V::kBoth),
      group(9, 3, "NEG", kR, byte_rmw, 1, 3, V::kBoth, V::kBoth),
      group(9, 4, "AND", kR, byte_rmw, 1, 3, V::kBoth, V::kBoth),
      group(9, 5, "OR", kR, byte_rmw, 1, 3, V::kBoth, V::kBoth),
      group(9, 6, "XOR", kR, byte_rmw, 1, 3, V::kBoth, V::kBoth),
      group(9, 7, "NOT", kR, byte_rmw, 1, 3, V::kBoth, V::kBoth),

      // Map 10 (0x76): word arithmetic into A, decrement and branch.
      group(10, 0, "ADDW", kR, reading(O::kReadWord), 1, 2, V::kBoth, V::kBoth),
      group(10, 1, "SUBW", kR, reading(O::kReadWord), 1, 2, V::kBoth, V::kBoth),
      group(10, 2, "ADDCW", kR, reading(O::kReadWord), 1, 2, V::kBoth, V::kBoth),
      group(10, 3, "CMPW", kR, reading(O::kReadWord), 1, 2, V::kBoth, V::kBoth),
      group(10, 4, "ANDW", kR, reading(O::kReadWord), 1, 2, V::kBoth, V::kBoth),
      group(10, 5, "ORW", kR, reading(O::kReadWord), 1, 2, V::kBoth, V::kBoth),
      group(10, 6, "XORW", kR, reading(O::kReadWord), 1, 2, V::kBoth, V::kBoth),
      conditional(group(10, 7, "DWBNZ", kR, then(word_rmw, F::kRel), 5, 6, V::kBoth, V::kBoth)),

      // Map 11 (0x77): word arithmetic into the operand.
      into_immediate(group(11, 0, "ADDW", kR, word_rmw, 1, 3, V::kBoth, V::kBoth)),
      into_immediate(group(11, 1, "SUBW", kR, word_rmw, 1, 3, V::kBoth, V::kBoth)),
      into_immediate(group(11, 2, "SUBCW", kR, reading(O::kReadWord), 1, 2, V::kBoth, V::kBoth)),
      into_immediate(group(11, 3, "NEGW", kR, word_rmw, 1, 3, V::kBoth, V::kBoth)),
      into_immediate(group(11, 4, "ANDW", kR, word_rmw, 1, 3, V::kBoth, V::kBoth)),
      into_immediate(group(11, 5, "ORW", kR, word_rmw, 1, 3, V::kBoth, V::kBoth)),
      into_immediate(group(11, 6, "XORW", kR, word_rmw, 1, 3, V::kBoth, V::kBoth)),
      into_immediate(group(11, 7, "NOTW", kR, word_rmw, 1, 3, V::kBoth, V::kBoth)),

      // Map 12 (0x78): multiply and divide, timed by their executors; the
      // divisions write the remainder back.
      group(12, 0, "MULU", kR, reading(O::kReadByte), kExecutorTimed, kExecutorTimed, V::kBank, V::kBank),
      group(12, 1, "MULUW", kR, reading(O::kReadWord), kExecutorTimed, kExecutorTimed, V::kBank, V::kBank),
      group(12, 2, "MUL", kR, reading(O::kReadByte), kExecutorTimed, kExecutorTimed, V::kBank, V::kBank),
      group(12, 3, "MULW", kR, reading(O::kReadWord), kExecutorTimed, kExecutorTimed, V::kBank, V::kBank),
      group(12, 4, "DIVU", kR, byte_rmw, kExecutorTimed, kExecutorTimed, V::kBoth, V::kBoth),
      group(12, 5, "DIVUW", kR, word_rmw, kExecutorTimed, kExecutorTimed, V::kBoth, V::kBoth),
      group(12, 6, "DIV", kR, byte_rmw, kExecutorTimed, kExecutorTimed, V::kBoth, V::kBoth),
      group(12, 7, "DIVW", kR, word_rmw, kExecutorTimed, kExecutorTimed, V::kBoth, V::kBoth),
  };
  std::array<OperandGroup, std::size(g)> a{};
  for (size_t i = 0; i < std::size(g); ++i) a[i] = g[i];
  return a;
}();

// One instruction of maps 13-19: register i (bits 7-5) and an operand.
struct RegisterOperandMap {
  uint8_t map;
  const char* mnemonic;
  MemoryShape memory;  // to_register: immediate := i in both forms
  int32_t cycles;      // word 5, both forms
  // Map 13 takes word 5 from the record of its own second byte in both
  // forms (memory.own_cycles), the others from record 0x00 or 0x08.
  bool own_cycles;
  Variants register_variants;
  Variants memory_variants;
};

inline constexpr auto kRegisterOperandMaps = [] {
  using namespace operand_groups;
  const RegisterOperandMap maps[] = {
      {13, "MOVEA", own_cycles(to_register(reading(O::kAddress))), 1, true, V::kBank, V::kBank},
      {14, "MOV", to_register(reading(O::kReadByte)), 1, false, V::kBoth, V::kBoth},
      // Words 2 and 4 of the memory form are MOVEA's flag-free executors.
      {15, "MOVW", to_register(reading(O::kReadWord)), 1, false, V::kBoth, V::kBoth},
      {16, "MOV", to_register(writing(O::kWriteByte)), 1, false, V::kBoth, V::kBoth},
      {17, "MOVW", to_register(writing(O::kWriteWord)), 1, false, V::kBoth, V::kBoth},
      {18, "XCH", to_register(rmw(O::kReadByte, O::kWriteByte)), 2, false, V::kBank, V::kBank},
      {19, "XCHW", to_register(rmw(O::kReadWord, O::kWriteWord)), 2, false, V::kBank, V::kBank},
  };
  std::array<RegisterOperandMap, std::size(maps)> a{};
  for (size_t i = 0; i < std::size(maps); ++i) a[i] = maps[i];
  return a;
}();

inline constexpr int kOperandGroupCount = 72;
inline constexpr int kFirstGroupMap = 4;
inline constexpr int kFirstRegisterOperandMap = 13;

// ---- The two shapes ------------------------------------------------------------------

namespace detail {

inline void store_cycles(DecodedInsn* e, const OpcodeRecord* timing, bool conditional) {
  e->cycles = timing->cycles < 0 ? 0 : timing->cycles;
  if (conditional) e->cycles_not_taken = timing->cycles_not_taken;
}

}  // namespace detail

// The register forms of group G: its register number, the words of record
// op x 32, the further bytes.
template <int G>
void predecode_group_register(Machine* m, DecodedInsn* e, const OpcodeRecord* own, uint32_t byte) {
  constexpr OperandGroup g = kOperandGroups[G];
  const uint32_t ea = byte & 7;
  const uint32_t number = g.number == RegisterNumber::kLongPair ? (ea >> 1) & 3 : ea;
  if constexpr (g.into == RegisterInto::kImmediate) e->immediate = number;
  else e->access.reg = number;
  const OpcodeRecord* first = own - ea;
  detail::store_cycles(e, first, g.not_taken_register != kNotConditional);
  e->executor = first->executor[m->decode.variant];
  fetch_further(m, e, g.memory.further[0]);
  fetch_further(m, e, g.memory.further[1]);
}

// The memory forms of group G.
template <int G>
void predecode_group_memory(Machine* m, DecodedInsn* e, const OpcodeRecord* own, uint32_t byte) {
  predecode_memory<kOperandGroups[G].memory>(m, e, own, byte);
}

// The register forms of map 13 + M: immediate := i, access := j, no further
// byte.
template <int M>
void predecode_pair_register(Machine* m, DecodedInsn* e, const OpcodeRecord* own, uint32_t byte) {
  constexpr RegisterOperandMap r = kRegisterOperandMaps[M];
  e->immediate = byte >> 5;
  e->access.reg = byte & 7;
  const OpcodeRecord* first = own - byte;
  detail::store_cycles(e, r.own_cycles ? own : first, false);
  e->executor = first->executor[m->decode.variant];
}

template <int M>
void predecode_pair_memory(Machine* m, DecodedInsn* e, const OpcodeRecord* own, uint32_t byte) {
  predecode_memory<kRegisterOperandMaps[M].memory>(m, e, own, byte);
}

namespace detail {

struct FormPair {
  SimPreDecoder register_form;
  SimPreDecoder memory_form;
};

template <int... G>
constexpr std::array<FormPair, sizeof...(G)> group_pre_decoders(std::integer_sequence<int, G...>) {
  return {FormPair{&predecode_group_register<G>, &predecode_group_memory<G>}...};
}
template <int... M>
constexpr std::array<FormPair, sizeof...(M)> pair_pre_decoders(std::integer_sequence<int, M...>) {
  return {FormPair{&predecode_pair_register<M>, &predecode_pair_memory<M>}...};
}

inline constexpr auto kGroupPreDecoders =
    group_pre_decoders(std::make_integer_sequence<int, static_cast<int>(std::size(kOperandGroups))>{});
inline constexpr auto kPairPreDecoders =
    pair_pre_decoders(std::make_integer_sequence<int, static_cast<int>(std::size(kRegisterOperandMaps))>{});

}  // namespace detail

// The pre-decoder of record (map, byte) of maps 4-19.
constexpr SimPreDecoder operand_map_pre_decoder(int map, int byte) {
  const bool memory = (byte & 0x1F) >= 8;
  const detail::FormPair& p = map < kFirstRegisterOperandMap
                                  ? detail::kGroupPreDecoders[(map - kFirstGroupMap) * 8 + (byte >> 5)]
                                  : detail::kPairPreDecoders[map - kFirstRegisterOperandMap];
  return memory ? p.memory_form : p.register_form;
}

// ---- The checks against the opcode rows -------------------------------------------------

namespace detail {

constexpr bool same_shape(const MemoryShape& a, const MemoryShape& b) {
  return a.read == b.read && a.write == b.write && a.rmw == b.rmw && a.rmw_flag == b.rmw_flag &&
         a.register_in_immediate == b.register_in_immediate && a.own_cycles == b.own_cycles &&
         a.further[0] == b.further[0] && a.further[1] == b.further[1];
}

constexpr int further_bytes(Further f) {
  switch (f) {
    case Further::kImm8:
    case Further::kRel: return 1;
    case Further::kImm16: return 2;
    default: return 0;
  }
}

constexpr Variants variants_of(const opcode_rows::ExecWords& w) {
  auto eq = [&](int a, int b) { return w.word[a].family == w.word[b].family && w.word[a].slot == w.word[b].slot; };
  if (eq(0, 1) && eq(0, 2) && eq(0, 3)) return Variants::kSame;
  if (eq(0, 2) && eq(1, 3)) return Variants::kFlags;
  if (eq(0, 1) && eq(2, 3)) return Variants::kBank;
  return Variants::kBoth;
}

// The register form the opcode rows name for a group's register half.
constexpr PreForm register_form_of(const OperandGroup& g) {
  using enum PreForm;
  const Further a = g.memory.further[0], b = g.memory.further[1];
  if (g.into == RegisterInto::kImmediate) return kEaRegisterInImmediate;
  if (g.number == RegisterNumber::kLongPair) return a == Further::kRet24 ? kEaRegisterLongRet24 : kEaRegisterLong;
  if (a == Further::kImm8) return b == Further::kRel ? kEaRegisterImm8Branch : kEaRegisterImm8;
  if (a == Further::kImm16) return b == Further::kRel ? kEaRegisterImm16Branch : kEaRegisterImm16;
  if (a == Further::kRel) return kEaRegisterBranch;
  if (a == Further::kRet16) return kEaRegisterRet16;
  return kEaRegister;
}

// The index of the opcode rows' row of (map, op), or -1. (An index, not a
// pointer: the sanitizer build does not compare addresses at compile
// time.)
constexpr int row_of(int map, int op) {
  for (size_t i = 0; i < std::size(opcode_rows::kEaMaps); ++i)
    if (opcode_rows::kEaMaps[i].map == map && opcode_rows::kEaMaps[i].op == op) return static_cast<int>(i);
  return -1;
}

constexpr bool group_agrees(const OperandGroup& g, int index) {
  const int row = row_of(g.map, g.op);
  if (row < 0 || g.map != kFirstGroupMap + index / 8 || g.op != index % 8) return false;
  const opcode_rows::EaRow* r = &opcode_rows::kEaMaps[row];
  const int further = further_bytes(g.memory.further[0]) + further_bytes(g.memory.further[1]);
  return std::string_view(g.mnemonic) == r->mnemonic && further == r->further &&
         g.cycles_register == r->reg.cycles && g.cycles_memory == r->mem.cycles &&
         g.not_taken_register == r->reg.not_taken && g.not_taken_memory == r->mem.not_taken &&
         g.other_eas == r->other_eas && (g.other_eas == 0 || g.other_cycles == r->other_cycles) &&
         // A record that differs from its group's first takes its own word 5.
         g.memory.own_cycles == (g.other_eas != 0) && same_shape(g.memory, memory_shape(r->mem.form)) &&
         register_form_of(g) == r->reg.form && g.register_variants == variants_of(r->reg.exec) &&
         g.memory_variants == variants_of(r->mem.exec);
}

constexpr bool pair_map_agrees(const RegisterOperandMap& p, int index) {
  const int row = row_of(p.map, opcode_rows::kEveryRegister);
  if (row < 0) return false;
  const opcode_rows::EaRow* r = &opcode_rows::kEaMaps[row];
  return p.map == kFirstRegisterOperandMap + index && std::string_view(p.mnemonic) == r->mnemonic &&
         r->further == 0 && r->reg.form == PreForm::kEaRegisterPair && p.cycles == r->reg.cycles &&
         p.cycles == r->mem.cycles && r->reg.not_taken == kNotConditional && r->mem.not_taken == kNotConditional &&
         r->other_eas == 0 && p.memory.register_in_immediate && p.memory.own_cycles == p.own_cycles &&
         same_shape(p.memory, memory_shape(r->mem.form)) && p.register_variants == variants_of(r->reg.exec) &&
         p.memory_variants == variants_of(r->mem.exec);
}

}  // namespace detail

static_assert(std::size(kOperandGroups) == kOperandGroupCount, "72 operation groups in maps 4-12");
static_assert(std::size(kRegisterOperandMaps) == 7, "one instruction in each of maps 13-19");

static_assert([] {
  for (size_t i = 0; i < std::size(kOperandGroups); ++i)
    if (!detail::group_agrees(kOperandGroups[i], static_cast<int>(i))) return false;
  return true;
}(), "each group is its opcode rows' operation: cycle and not-taken words, per-ea exceptions, forms, bytes, variants");

static_assert([] {
  for (size_t i = 0; i < std::size(kRegisterOperandMaps); ++i)
    if (!detail::pair_map_agrees(kRegisterOperandMaps[i], static_cast<int>(i))) return false;
  return true;
}(), "each of maps 13-19 is its opcode row's instruction");

// Only MOVL ea,A and MOV ea,#imm8 have memory records whose cycles differ
// within their group.
static_assert([] {
  int groups = 0;
  for (const OperandGroup& g : kOperandGroups)
    if (g.other_eas != 0) groups += (g.map == 5 && (g.op == 5 || g.op == 6)) ? 1 : 100;
  return groups == 2;
}());

}  // namespace wv513f3

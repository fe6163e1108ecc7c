// The executors on the bytes the assembler made of each case of
// executor_cases.h, run on the single-instruction step; the branch trace
// of the branches; and the conditions of the conditional branches.
#include <ostream>
#include <string>

#include "targets/wv513f3/core_profile.h"
#include "targets/wv513f3/exec_branches.h"
#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/opcode_table.h"
#include "targets/wv513f3/tests/case_machine.h"
#include "targets/wv513f3/tests/executor_cases.h"
#include "targets/wv513f3/tests/one_byte_cases.h"
#include "targets/wv513f3/tests/operand_map_cases.h"
#include "targets/wv513f3/tests/second_byte_cases.h"
#include "targets/wv513f3/tests/second_core_cases.h"

namespace executor_cases {
// Cases print as their names.
void PrintTo(const Case* c, std::ostream* os) { *os << c->name; }
}  // namespace executor_cases

namespace {

using namespace wv513f3;
using executor_cases::Case;

// ---- The flag rules at their edges.

static_assert(add_rule<8>(0x7F, 0x7F, 0xFF) == ArithmeticFlags{0, 1, 0, 1});  // ADDC with C = 1
static_assert(add_rule<8>(0xFF, 0x01, 0x00) == ArithmeticFlags{1, 0, 1, 0});
static_assert(add_rule<16>(0x8000, 0x8000, 0x0000) == ArithmeticFlags{1, 1, 1, 0});
static_assert(add_rule<32>(0x7FFFFFFF, 1, 0x80000000) == ArithmeticFlags{0, 1, 0, 1});
static_assert(subtract_rule<8>(0x00, 0x00, 0xFF) == ArithmeticFlags{1, 0, 0, 1});  // SUBC with C = 1
static_assert(subtract_rule<8>(0x00, 0x80, 0x80) == ArithmeticFlags{1, 1, 0, 1});  // NEG of 0x80
static_assert(subtract_rule<8>(0x00, 0x00, 0x00) == ArithmeticFlags{0, 0, 1, 0});  // NEG of 0
static_assert(subtract_rule<16>(0x0001, 0x0002, 0xFFFF) == ArithmeticFlags{1, 0, 0, 1});
static_assert(subtract_rule<32>(0x80000000, 1, 0x7FFFFFFF) == ArithmeticFlags{0, 1, 0, 0});
static_assert(sign_rule<8>(0x1280) == SignFlags{0, 1} && sign_rule<16>(0x10000) == SignFlags{1, 0});

// The rules' logic forms against the flags as the carry, the borrow and
// the overflow define them, on every pair of bytes with and without an
// incoming carry.
TEST(FlagRules, AgreeWithTheDefinitionsOnEveryByte) {
  int wrong = 0;
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t b = 0; b < 256; ++b)
      for (uint32_t carry = 0; carry < 2; ++carry) {
        const auto sa = static_cast<int32_t>(static_cast<int8_t>(a)), sb = static_cast<int32_t>(static_cast<int8_t>(b));
        const uint32_t sum = (a + b + carry) & 0xFF, difference = (a - b - carry) & 0xFF;
        const int32_t signed_sum = sa + sb + static_cast<int32_t>(carry);
        const int32_t signed_difference = sa - sb - static_cast<int32_t>(carry);
        const ArithmeticFlags add{a + b + carry > 0xFF, signed_sum < -128 || signed_sum > 127, sum == 0, sum >> 7};
        const ArithmeticFlags sub{a < b + carry, signed_difference < -128 || signed_difference > 127,
                                  difference == 0, difference >> 7};
        if (!(add_rule<8>(a, b, sum) == add)) ++wrong;
        if (!(subtract_rule<8>(a, b, difference) == sub)) ++wrong;
        if (!(add_rule_of_whole<8>(a, b, a + b + carry) == add)) ++wrong;
        if (!(subtract_rule_of_whole<8>(a, b, a - b - carry) == sub)) ++wrong;
        if (carry == 0) {
          const Arithmetic<8> s = add_of<8>(a, b), d = subtract_of<8>(a, b);
          if (s.r != sum || !(s.f == add)) ++wrong;
          if (d.r != difference || !(d.f == sub)) ++wrong;
        }
      }
  EXPECT_EQ(wrong, 0);
}

// The forms from the processor's add and subtract at the word and long
// widths against the logic forms, on every pair of values at the edges of
// the carry, the borrow and the overflow.
TEST(FlagRules, ProcessorFormsAgreeAtTheWiderWidths) {
  constexpr uint32_t kWords[] = {0, 1, 2, 0x00FF, 0x0100, 0x1234, 0x7FFE, 0x7FFF, 0x8000, 0x8001, 0xEDCC, 0xFFFE, 0xFFFF};
  constexpr uint32_t kLongs[] = {0, 1, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF};
  for (uint32_t a : kWords)
    for (uint32_t b : kWords) {
      const Arithmetic<16> s = add_of<16>(a, b), d = subtract_of<16>(a, b);
      EXPECT_EQ(s.r, (a + b) & 0xFFFF);
      EXPECT_EQ(s.f, add_rule<16>(a, b, (a + b) & 0xFFFF)) << a << " + " << b;
      EXPECT_EQ(d.r, (a - b) & 0xFFFF);
      EXPECT_EQ(d.f, subtract_rule<16>(a, b, (a - b) & 0xFFFF)) << a << " - " << b;
    }
  for (uint32_t a : kLongs)
    for (uint32_t b : kLongs) {
      const Arithmetic<32> s = add_of<32>(a, b), d = subtract_of<32>(a, b);
      EXPECT_EQ(s.r, a + b);
      EXPECT_EQ(s.f, add_rule<32>(a, b, a + b)) << a << " + " << b;
      EXPECT_EQ(d.r, a - b);
      EXPECT_EQ(d.f, subtract_rule<32>(a, b, a - b)) << a << " - " << b;
    }
}

// The forms from the whole sum or difference against the logic forms at
// the word and long widths, where the carry or borrow leaves by the top.
TEST(FlagRules, WholeFormsAgreeAtTheWiderWidths) {
  struct Pair {
    uint32_t a, b;
  };
  constexpr Pair kWords[] = {{0, 0}, {0xFFFF, 1}, {0x7FFF, 1}, {0x8000, 0x8000}, {0x0001, 0x0002}, {0x8000, 1},
                             {0xFFFF, 0xFFFF}, {0x1234, 0xEDCC}};
  constexpr Pair kLongs[] = {{0, 0}, {0xFFFFFFFF, 1}, {0x7FFFFFFF, 1}, {0x80000000, 0x80000000},
                             {1, 2}, {0x80000000, 1}, {0xFFFFFFFF, 0xFFFFFFFF}};
  for (uint32_t carry = 0; carry < 2; ++carry) {
    for (const Pair& p : kWords) {
      EXPECT_EQ(add_rule_of_whole<16>(p.a, p.b, p.a + p.b + carry), add_rule<16>(p.a, p.b, (p.a + p.b + carry) & 0xFFFF));
      EXPECT_EQ(subtract_rule_of_whole<16>(p.a, p.b, p.a - p.b - carry),
                subtract_rule<16>(p.a, p.b, (p.a - p.b - carry) & 0xFFFF));
    }
    for (const Pair& p : kLongs) {
      EXPECT_EQ(add_rule_of_whole<32>(p.a, p.b, uint64_t{p.a} + p.b + carry), add_rule<32>(p.a, p.b, p.a + p.b + carry));
      EXPECT_EQ(subtract_rule_of_whole<32>(p.a, p.b, uint64_t{p.a} - p.b - carry),
                subtract_rule<32>(p.a, p.b, p.a - p.b - carry));
    }
  }
}

// The word forms worked in the low half of A against the logic forms, on
// the edges of the carry, the borrow and the overflow under high halves
// whose bits a carry or a borrow out of the word would change: the high
// half stays, the low half and the flags are the word's.
TEST(FlagRules, LowWordFormsKeepTheHighHalf) {
  constexpr uint32_t kWords[] = {0, 1, 2, 0x7FFF, 0x8000, 0x8001, 0xFFFE, 0xFFFF};
  constexpr uint32_t kHighs[] = {0x0000, 0xFFFF, 0x7FFF, 0x8000, 0x1234};
  for (uint32_t high : kHighs)
    for (uint32_t a : kWords)
      for (uint32_t b : kWords) {
        uint32_t sum_word = high << 16 | a, difference_word = high << 16 | a;
        const Arithmetic<16> s = add_in_low_word(sum_word, b);
        const Arithmetic<16> d = subtract_in_low_word(difference_word, b);
        const uint32_t sum = (a + b) & 0xFFFF, difference = (a - b) & 0xFFFF;
        EXPECT_EQ(sum_word, high << 16 | sum) << std::hex << high << ": " << a << " + " << b;
        EXPECT_EQ(s.r, sum);
        EXPECT_EQ(s.f, add_rule<16>(a, b, sum)) << std::hex << a << " + " << b;
        EXPECT_EQ(difference_word, high << 16 | difference) << std::hex << high << ": " << a << " - " << b;
        EXPECT_EQ(d.r, difference);
        EXPECT_EQ(d.f, subtract_rule<16>(a, b, difference)) << std::hex << a << " - " << b;
      }
}

// The decrement of DBNZ and DWBNZ on every byte and every word: the
// result at the width, Z of it, and V only from the smallest negative
// value.
TEST(FlagRules, DecrementOnEveryByteAndWord) {
  int wrong = 0;
  bool zero = false, overflow = false;
  for (uint32_t old = 0; old < 0x100; ++old) {
    const uint32_t r = (old - 1) & 0xFF;
    if (decrement_of<8>(old, zero, overflow) != r || zero != (r == 0) || overflow != (old == 0x80)) ++wrong;
  }
  for (uint32_t old = 0; old < 0x10000; ++old) {
    const uint32_t r = (old - 1) & 0xFFFF;
    if (decrement_of<16>(old, zero, overflow) != r || zero != (r == 0) || overflow != (old == 0x8000)) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

// C and V are stored as their words' low bytes: a flag cleared over one
// that was set reads as 0 in the whole word, as the status and the carry
// of ADDC read it.
TEST(FlagRules, AFlagByteClearsTheWholeWord) {
  Cpu c{};
  store_flags<false>(c, ArithmeticFlags{1, 1, 0, 0});
  EXPECT_EQ(c.c, 1u);
  EXPECT_EQ(c.v, 1u);
  store_flags<false>(c, ArithmeticFlags{0, 0, 1, 0});
  EXPECT_EQ(c.c, 0u);
  EXPECT_EQ(c.v, 0u);
  store_flags<false>(c, add_of<16>(0xFFFF, 1).f);
  EXPECT_EQ(c.c, 1u);
  EXPECT_EQ(c.v, 0u);
  store_logic_flags<false>(c, sign_rule<16>(0));
  EXPECT_EQ(c.c, 1u);
  EXPECT_EQ(c.v, 0u);
}

class ExecutorCase : public CaseMachine, public ::testing::WithParamInterface<const Case*> {};

const CoreProfile& profile_of_case(CoreKind k) {
  switch (k) {
    case CoreKind::kFirst: break;
    case CoreKind::kSecond: return kSecondCoreProfile;
    case CoreKind::kThird: return kThirdCoreProfile;
  }
  return kFirstCoreProfile;
}

void poke_value(wv513f3::Machine& m, const executor_cases::Memory& v) {
  uint8_t bytes[4];
  for (int i = 0; i < v.size; ++i) bytes[i] = static_cast<uint8_t>(v.value >> (8 * i));
  ASSERT_TRUE(store_bytes(m, v.address, bytes, v.size)) << std::hex << v.address;
}

uint32_t value_at(const wv513f3::Machine& m, const executor_cases::Memory& v) {
  uint8_t bytes[4] = {};
  EXPECT_TRUE(read_bytes(m, v.address, bytes, v.size)) << std::hex << v.address;
  uint32_t value = 0;
  for (int i = 0; i < v.size; ++i) value |= uint32_t{bytes[i]} << (8 * i);
  return value;
}

TEST_P(ExecutorCase, Runs) {
  const Case& c = *GetParam();
  uint32_t assembled_at = 0;
  const std::vector<uint8_t> bytes = assembled(c.name, &assembled_at);
  ASSERT_FALSE(bytes.empty());
  const uint32_t at = c.at ? c.at : assembled_at;
  use_profile(m(), profile_of_case(c.core));
  load(at, bytes);
  write_ps(m(), c.ps);
  m().cpu.a = c.a;
  m().cpu.usp = c.usp;
  m().cpu.ssp = c.ssp;
  m().cpu.dtb = c.dtb;
  for (const executor_cases::Memory& v : c.memory)
    if (v.size) poke_value(m(), v);
  start_at(at);

  for (int i = 0; i < c.steps; ++i) {
    const bool completed = step();
    if (i + 1 == c.steps && c.stop) {
      ASSERT_FALSE(completed);
      EXPECT_EQ(m().run.stop_flags, c.stop);
      EXPECT_EQ(m().run.stop_address, c.stop_address);
    } else {
      ASSERT_TRUE(completed) << "stop flags " << std::hex << m().run.stop_flags << " at " << m().run.stop_address;
    }
  }
  const Cpu& cpu = m().cpu;
  EXPECT_EQ(cpu.a, c.expect_a) << std::hex << cpu.a;
  EXPECT_EQ(compose_ps(cpu), c.expect_ps) << std::hex << compose_ps(cpu);
  EXPECT_EQ(cpu.usp, c.expect_usp);
  EXPECT_EQ(cpu.ssp, c.expect_ssp);
  for (const executor_cases::Memory& v : c.expect_memory) {
    if (v.size) {
      EXPECT_EQ(value_at(m(), v), v.value) << std::hex << v.address;
    }
  }
  EXPECT_EQ(cell(at).marks & (kMarkBranchExecuted | kMarkBranchTaken | kMarkBranchNotTaken), c.marks);
  EXPECT_EQ(m().run.cycles, c.cycles);
  EXPECT_EQ(m().run.instructions, static_cast<uint64_t>(c.stop ? c.steps - 1 : c.steps));
  const int32_t next = c.next == executor_cases::kFallThrough ? static_cast<int32_t>(bytes.size()) : c.next;
  if (c.expect_pcb) {
    EXPECT_EQ(cpu.pcb, c.expect_pcb);
  }
  const uint32_t bank = c.expect_pcb && !c.stop ? uint32_t{c.expect_pcb} << 16 : at & 0xFF0000;
  const uint32_t expected_cell = bank | ((at + static_cast<uint32_t>(next)) & 0xFFFF);
  EXPECT_EQ(m().run.current_cell->address, expected_cell) << std::hex << m().run.current_cell->address;
  // Every instruction boundary, also after a stop, sees RP's bank.
  EXPECT_EQ(cpu.register_bank, data(0) + 0x180 + 16 * cpu.rp);
}

std::string case_name(const ::testing::TestParamInfo<const Case*>& info) { return info.param->name; }

std::vector<const Case*> all_cases() {
  std::vector<const Case*> v;
  for (const Case& c : executor_cases::kCases) v.push_back(&c);
  for (const Case& c : executor_cases::kOperandMapCases) v.push_back(&c);
  for (const Case& c : executor_cases::kOneByteCases) v.push_back(&c);
  for (const Case& c : executor_cases::kSecondByteCases) v.push_back(&c);
  for (const Case& c : executor_cases::kSecondCoreCases) v.push_back(&c);
  return v;
}

INSTANTIATE_TEST_SUITE_P(Assembled, ExecutorCase, ::testing::ValuesIn(all_cases()), case_name);

// ---- Branch trace.

using BranchTrace = CaseMachine;

int g_wraps = 0;
void count_wrap(uint32_t, uint32_t) { ++g_wraps; }

TEST_F(BranchTrace, ABranchToItselfAppendsARecordEveryTime) {
  const std::vector<uint8_t> bytes = assembled("bra_self");
  ASSERT_EQ(bytes, (std::vector<uint8_t>{0x60, 0xFE}));
  load(0x123000, bytes);
  m().run.trace_control = kTraceBranches;
  start_at(0x123000);
  for (int pass = 1; pass <= 3; ++pass) {
    ASSERT_TRUE(step());
    EXPECT_EQ(m().trace_index, static_cast<uint32_t>(pass));
    const SimTraceRecord& r = m().trace[pass - 1];
    EXPECT_EQ(r.insn_address, 0x123000u);
    EXPECT_EQ(r.operand_address, 0x123000u);
    EXPECT_EQ(r.kind, 1);
    // The cycles before the branch's own.
    EXPECT_EQ(r.cycles_low, 2u * (pass - 1));
  }
  EXPECT_EQ(cell(0x123000).marks & 0x38, 0x18);
  EXPECT_EQ(m().run.current_cell, &cell(0x123000));
}

TEST_F(BranchTrace, OffTheRingIsUntouched) {
  load(0x123000, assembled("bra_self"));
  m().trace_index = 5;
  start_at(0x123000);
  ASSERT_TRUE(step());
  EXPECT_EQ(m().trace_index, 5u);
  EXPECT_FALSE(m().trace_wrapped);
  EXPECT_EQ(m().trace[5].kind, 0);
}

TEST_F(BranchTrace, TheRecordAt7FFWrapsTheRingOnce) {
  load(0x123000, assembled("bra_self"));
  m().run.trace_control = kTraceBranches;
  m().trace_index = kTraceRingSize - 1;
  m().trace_wrap = count_wrap;
  g_wraps = 0;
  start_at(0x123000);
  ASSERT_TRUE(step());
  EXPECT_EQ(m().trace_index, 0u);
  EXPECT_TRUE(m().trace_wrapped);
  EXPECT_EQ(g_wraps, 1);
  EXPECT_EQ(m().trace[kTraceRingSize - 1].kind, 1);
}

// A conditional branch that falls through writes no record.
TEST_F(BranchTrace, AFallThroughWritesNoRecord) {
  load(0x123000, assembled("cmr_bnz"));
  m().run.trace_control = kTraceBranches;
  write_ps(m(), executor_cases::kZ);
  start_at(0x123000);
  ASSERT_TRUE(step());
  EXPECT_EQ(m().trace_index, 0u);
  EXPECT_EQ(m().run.current_cell, &cell(0x123003));
}

// ---- The sixteen conditions.

using Conditions = CaseMachine;

// Every condition byte on every combination of C, V, Z, N and T, against
// the conditions as the instruction set states them.
TEST_F(Conditions, EveryConditionOnEveryFlagCombination) {
  auto expected = [](int k, bool c, bool v, bool z, bool n, bool t) {
    switch (k) {
      case 0x0: return z;
      case 0x1: return !z;
      case 0x2: return c;
      case 0x3: return !c;
      case 0x4: return n;
      case 0x5: return !n;
      case 0x6: return v;
      case 0x7: return !v;
      case 0x8: return t;
      case 0x9: return !t;
      case 0xA: return n != v;
      case 0xB: return n == v;
      case 0xC: return (n != v) || z;
      case 0xD: return !((n != v) || z);
      case 0xE: return c || z;
      default: return !(c || z);
    }
  };
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(branches::kConditions[k].mnemonic, kFirstCoreFacts.facts[0xF0 + k].mnemonic) << k;
    for (uint16_t flags = 0; flags < 32; ++flags) {
      load(0x124000, {static_cast<uint8_t>(0xF0 + k), 0x10});
      write_ps(m(), flags);
      start_at(0x124000);
      ASSERT_TRUE(step());
      const bool taken = m().run.current_cell == &cell(0x124012);
      EXPECT_EQ(taken, expected(k, flags & 1, flags & 2, flags & 4, flags & 8, flags & 16))
          << branches::kConditions[k].mnemonic << " flags " << flags;
      EXPECT_EQ(compose_ps(m().cpu) & 0x1F, flags);
    }
  }
}

}  // namespace

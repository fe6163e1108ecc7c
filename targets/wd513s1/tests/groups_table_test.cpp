// Every code of the second-byte groups on every core kind: the handler
// either runs the instruction, advancing PC by the disassembler's length
// at the kind's chip code, or takes the undefined-instruction exception
// where the availability table says the kind lacks it, and the
// disassembler then has no instruction there either.
#include <cstdio>
#include <string>
#include <vector>

#include "targets/iface/dasm.h"
#include "targets/iface/dasm_decode.h"
#include "targets/wd513s1/availability.h"
#include "targets/wd513s1/handlers.h"
#include "targets/wd513s1/tests/core_fixture.h"

namespace wd513s1 {
namespace {

inline constexpr int kAllKindCodes[] = {66, 68, 64, 70, 80};
inline constexpr uint32_t kException = 0xFF5000;

// The instructions that load PC from an operand or the stack rather than
// advancing it; the calls among them leave the return address on the
// stack, two words down for CALLP.
enum class Flow { kAdvances, kJumps, kCallsNear, kCallsFar };
Flow flow_of(uint8_t b0, uint8_t b1) {
  if (b0 == 0x6F && b1 == 0x29) return Flow::kJumps;  // RETIQ
  if (b0 == 0x71 && b1 < 0x20) return Flow::kJumps;   // JMPP @ea
  if (b0 == 0x71 && b1 < 0x40) return Flow::kCallsFar;
  if (b0 == 0x73 && b1 < 0x20) return Flow::kJumps;   // JMP @ea
  if (b0 == 0x73 && b1 < 0x40) return Flow::kCallsNear;
  return Flow::kAdvances;
}

class Groups : public CoreTest {
 protected:
  // Bytes 2-6 are 0: every branch displacement lands on the next
  // instruction, every count of a string instruction is empty and every
  // operand lies in banks 0 and 0xFF.
  uint32_t run(int kind, uint8_t b0, uint8_t b1, int32_t* stop) {
    SetUp();
    chip(kind);
    poke(0xFFFFFC - 4 * 10, {0x00, 0x50, 0xFF});  // vector 10
    // The I/O bit of WBTS is set, that of WBTC clear.
    if (b0 == 0x6C && (b1 & 0xF8) == 0xC0) poke(0x000000, {0xFF});
    code({b0, b1, 0, 0, 0, 0, 0});
    *stop = step();
    return full_pc(t);
  }
};

TEST_F(Groups, EveryEntryIsAHandler) {
  for (int i = 0; i < kHandlerCount; ++i) EXPECT_NE(kHandlerTable[i], nullptr) << i;
}

// One core kind and one first byte: a part of its own, so that CTest runs
// the 65 parts side by side (all of them take minutes under the
// sanitizers).
struct GroupPart {
  int kind;
  uint8_t first;
};
std::vector<GroupPart> group_parts() {
  std::vector<GroupPart> parts;
  for (int kind : kAllKindCodes)
    for (int first = 0x6C; first <= 0x78; ++first) parts.push_back({kind, static_cast<uint8_t>(first)});
  return parts;
}
std::string part_name(const testing::TestParamInfo<GroupPart>& info) {
  char name[32];
  std::snprintf(name, sizeof name, "Kind%d_First%02X", info.param.kind, info.param.first);
  return name;
}

class GroupCodes : public Groups, public testing::WithParamInterface<GroupPart> {};

TEST_P(GroupCodes, EveryCodeRunsOrTrapsAsTheTablesSay) {
  const int kind = GetParam().kind;
  const uint8_t b0 = GetParam().first;
  int run_count = 0;
  for (int second = 0; second < 256; ++second) {
    const uint8_t b1 = static_cast<uint8_t>(second);
    const std::string where =
        "kind " + std::to_string(kind) + " code " + std::to_string(b0) + " " + std::to_string(second);
    int32_t stop = 0;
    const uint32_t pc = run(kind, b0, b1, &stop);
    EXPECT_EQ(stop, 0) << where;
    const uint8_t bytes[7] = {b0, b1, 0, 0, 0, 0, 0};
    const dasm::Insn insn = dasm::decode(kind, kCode & 0xFFFF, bytes);
    if (!instruction_exists(kind, b0, b1)) {
      EXPECT_EQ(pc, kException) << where;
      EXPECT_EQ(peek16(t.r[kSSP] + 2), kCode & 0xFFFF) << where << ": the frame holds the code's own PC";
      // The disassembler's operand maps are the same on every chip, so
      // it names the signed multiplies and divides by an operand that
      // the smaller kinds trap.
      const bool signed_by_operand = b0 == 0x78 && (b1 & 0x40);
      if (!signed_by_operand) {
        EXPECT_FALSE(insn.assigned) << where << ": the disassembler has an instruction here";
      }
      continue;
    }
    ++run_count;
    EXPECT_NE(pc, kException) << where;
    EXPECT_TRUE(insn.assigned) << where << ": the disassembler has no instruction here";
    uint32_t next = pc & 0xFFFF;
    switch (flow_of(b0, b1)) {
      case Flow::kJumps: continue;
      case Flow::kCallsNear: next = peek16(t.r[kSSP]); break;
      case Flow::kCallsFar: next = peek16(t.r[kSSP]); break;
      case Flow::kAdvances: break;
    }
    EXPECT_EQ((next - (kCode & 0xFFFF)) & 0xFFFF, static_cast<uint32_t>(wvdi::DasmInstructionLength(kind, bytes)))
        << where;
  }
  // Every group has instructions on every kind, but the block moves of
  // 0x6D, the full core's alone.
  if (b0 == 0x6D && kind != 66)
    EXPECT_EQ(run_count, 0);
  else
    EXPECT_GT(run_count, 0);
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupCodes, testing::ValuesIn(group_parts()), part_name);

// What the parts run and trap, over all of them: the table gives most
// codes an instruction and leaves the kinds' gaps.
TEST_F(Groups, ThePartsRunMostCodesAndTrapSome) {
  int exists = 0, missing = 0;
  for (const GroupPart& p : group_parts())
    for (int second = 0; second < 256; ++second)
      ++(instruction_exists(p.kind, p.first, static_cast<uint8_t>(second)) ? exists : missing);
  EXPECT_GT(exists, 5 * 13 * 200);
  EXPECT_GT(missing, 5 * 100);
}

// The first byte 0x6D and the one-byte undefined code.
TEST_F(Groups, TheBlockMoveByAModeAnd0x0D) {
  for (int kind : kAllKindCodes) {
    int32_t stop = 0;
    EXPECT_EQ(run(kind, 0x0D, 0x00, &stop), kException) << kind;
    for (int second = 0; second < 256; ++second) {
      const uint8_t b1 = static_cast<uint8_t>(second);
      const uint32_t pc = run(kind, 0x6D, b1, &stop);
      const uint8_t bytes[7] = {0x6D, b1, 0, 0, 0, 0, 0};
      if (kind != 66) {
        EXPECT_EQ(pc, kException) << kind << " " << second;
        continue;
      }
      EXPECT_EQ(stop, 0) << second;
      EXPECT_EQ(pc - kCode, static_cast<uint32_t>(wvdi::DasmInstructionLength(kind, bytes))) << second;
    }
  }
}

}  // namespace
}  // namespace wd513s1

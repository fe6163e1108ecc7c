// The second-byte groups on fresh targets: their cycles on each core kind,
// and one table of edge cases for each family of instructions.
#include <vector>

#include "targets/wd513s1/ea_groups.h"
#include "targets/wd513s1/tests/core_fixture.h"

namespace wd513s1 {
namespace {

// Feeds raw instruction bytes to a simulated core and compares registers, memory, PC, stop code
// and cycle count with typed expectations. Table rows hold plain function pointers that receive
// the fixture, so what a case needs to remember lives in Groups or its target. The order is
// prepare, setup, run, check: prepare rebuilds the target, setup may override its defaults, and
// run writes the code and takes one step. A check whose case needs more steps, such as one behind
// a prefix byte, calls step itself. The last part runs no instructions: it calls ea_group::compute
// directly and holds it against alu_add and alu_sub.
inline constexpr int kKinds[4] = {66, 68, 64, 70};
inline constexpr uint32_t kTrap = 22;  // the undefined-instruction entry off kind 66

// Registers and memory the cases share: RW0 points at 0x000200, RW1 is
// 0, the data banks are 0 and code runs at 0xFF1000.
class Groups : public CoreTest {
 public:
  // Both results describe the step taken by run alone. A check that steps on has to store the new
  // stop code itself, and cycles then still holds the first step's count.
  int32_t stop = 0;
  uint32_t cycles = 0;
  // Register banks start at 0x180 and rp picks one in steps of 16 bytes. The byte registers fill
  // the upper eight, so with rp 0 R0 is at 0x188 and R1 at 0x189.
  uint32_t r0() { return peek(0x180 + rp(t) * 16 + 8); }
  void set_r(int i, uint8_t v) { poke(0x180 + rp(t) * 16 + 8 + static_cast<uint32_t>(i), {v}); }
  // AH takes the upper half and AL the lower: 0xFFFFFFF6, which is -10 as a signed long, gives AH
  // 0xFFFF and AL 0xFFF6.
  void set_a(uint32_t a) {
    t.r[kAH] = a >> 16;
    t.r[kAL] = a & 0xFFFF;
  }
  uint32_t a() { return t.r[kAH] << 16 | t.r[kAL]; }
  // Vectors run downwards from 0xFFFFFC, four bytes apart and low byte first: vector 10 starts at
  // 0xFFFFFC - 40 = 0xFFFFD4. Only the three address bytes are written.
  void vector(uint32_t n, uint32_t handler) {
    poke(0xFFFFFC - 4 * n, {static_cast<uint8_t>(handler), static_cast<uint8_t>(handler >> 8),
                           static_cast<uint8_t>(handler >> 16)});
  }
  // Request n of the port simulation at the level, entering handler.
  void source(int32_t n, uint8_t level, uint32_t handler) {
    // Each request gets the level register of its own number, so setting one level can't change
    // another request's. Request n enters through vector n + 11, which puts request 0 just after
    // the undefined-instruction vector 10.
    t.chip.irq_icr[n] = n;
    poke(t.chip.icr_start + static_cast<uint32_t>(n), {level});
    vector(static_cast<uint32_t>(n + 11), handler);
  }
  // The code is written after the case's setup, so the bytes at kCode are the row's even if setup
  // poked there. One step need not be one whole instruction: a prefix byte takes a step of its
  // own, and a long fill may stop part way.
  void run(const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) poke(kCode + static_cast<uint32_t>(i), {bytes[i]});
    // The counter is read as a difference, so cycles already counted on the target don't matter.
    const uint32_t before = t.counter[kTotalCycles];
    stop = step();
    cycles = t.counter[kTotalCycles] - before;
  }
  // The edge cases and every column of a cycle row start here, so nothing carries over from an
  // earlier run. RW0 and the vector are written after the kind is chosen, and a setup that needs
  // another RW0 simply overwrites it. Vector 10 gives undefined codes a known handler at 0xFF5000.
  void prepare(int kind) {
    SetUp();
    chip(kind);
    set_reg_word(0, 0x0200);
    vector(10, 0xFF5000);
  }
};

// ---- Cycles ----

struct CycleCase {
  const char* name;
  std::vector<uint8_t> bytes;
  // A plain function pointer, so lambdas in the rows can't capture. They reach everything through
  // the fixture they are given.
  void (*setup)(Groups&);
  // Column k belongs to kKinds[k], so the order of that array and of all rows must change
  // together.
  uint32_t cycles[4];  // core kinds 66 / 68 / 64 / 70; 22 where the kind traps
};

// For rows that need only the defaults of prepare. Branch rows mostly use a displacement of 0, so
// taken and not taken end at the same address and only the cycle count tells them apart: CWBNE
// with RW0 0x0200 costs 4 against #0 and 3 against #0x200 on kind 66.
void none(Groups&) {}

// Typed from the instruction tables, apart from the module's rows.
const CycleCase kCycleCases[] = {
    {"ADDL A,RL0", {0x70, 0x00}, none, {5, 6, 4, 6}},
    {"ADDL A,@RW0", {0x70, 0x08}, none, {6, 7, 7, 7}},
    {"CWBNE RW0,#0,rel taken", {0x70, 0x40, 0x00, 0x00, 0x00}, none, {4, 8, 7, 8}},
    {"CWBNE RW0,#0x200,rel", {0x70, 0x40, 0x00, 0x02, 0x00}, none, {3, 7, 6, 7}},
    {"CWBNE @RW0,#1,rel taken", {0x70, 0x48, 0x01, 0x00, 0x00}, none, {5, 7, 7, 7}},
    {"CWBNE @RW0,#0,rel", {0x70, 0x48, 0x00, 0x00, 0x00}, none, {4, 6, 6, 6}},
    {"CBNE R0,#1,rel taken", {0x70, 0xE0, 0x01, 0x00}, none, {4, 13, 12, 13}},
    {"CBNE R0,#0,rel", {0x70, 0xE0, 0x00, 0x00}, none, {3, 12, 11, 12}},
    {"JMPP @RL0", {0x71, 0x00}, none, {3, 5, 3, 5}},
    {"CALLP @@RW0", {0x71, 0x28}, none, {8, 11, 11, 11}},
    {"INCL RL0", {0x71, 0x40}, none, {4, 7, 4, 7}},
    {"MOV @RW0,#5", {0x71, 0xC8, 0x05}, none, {2, 4, 4, 4}},
    {"MOVEA A,RW0", {0x71, 0xE0}, none, {2, 1, 1, 1}},
    {"MOVEA A,@RW0", {0x71, 0xE8}, none, {1, 1, 1, 1}},
    {"XCH A,R0", {0x72, 0xE0}, none, {3, 4, 3, 4}},
    {"JMP @RW0", {0x73, 0x00}, none, {3, 3, 2, 3}},
    {"CALL @@RW0", {0x73, 0x28}, none, {5, 7, 7, 7}},
    {"CMP A,R0", {0x74, 0x60}, none, {2, 2, 1, 2}},
    {"DBNZ R0,rel taken", {0x74, 0xE0, 0x00}, none, {5, 7, 6, 7}},
    {"DBNZ R0,rel", {0x74, 0xE0, 0x00}, [](Groups& g) { g.set_r(0, 1); }, {4, 6, 5, 6}},
    {"DBNZ @RW0,rel taken", {0x74, 0xE8, 0x00}, none, {6, 8, 8, 8}},
    {"AND R0,A", {0x75, 0x80}, none, {3, 3, 2, 3}},
    {"DWBNZ RW0,rel taken", {0x76, 0xE0, 0x00}, none, {5, 7, 6, 7}},
    {"NOTW @RW0", {0x77, 0xE8}, none, {3, 5, 5, 5}},
    {"MULU A,R0", {0x78, 0x00}, [](Groups& g) { g.t.r[kAL] = 3, g.set_r(0, 3); }, {7, 8, 7, 8}},
    {"MULU A,@RW0 of 0", {0x78, 0x08}, none, {4, 5, 5, 5}},
    {"MULUW A,RW0", {0x78, 0x20}, [](Groups& g) { g.t.r[kAL] = 3; }, {11, 12, 11, 12}},
    {"DIVU A,R0", {0x78, 0x80}, [](Groups& g) { g.t.r[kAL] = 100, g.set_r(0, 10); }, {13, 16, 15, 16}},
    {"DIVU A,@RW0 by 0", {0x78, 0x88}, none, {5, 6, 6, 6}},
    {"DIVUW A,RW1 overflow", {0x78, 0xA1}, [](Groups& g) { g.set_a(0x00100000), g.set_reg_word(1, 1); }, {5, 7, 6, 7}},
    {"MUL A,R0", {0x78, 0x40}, [](Groups& g) { g.t.r[kAL] = 2, g.set_r(0, 3); }, {12, kTrap, kTrap, 13}},
    {"DIVW A,RW1 of a negative dividend",
     {0x78, 0xE1},
     [](Groups& g) { g.set_a(0xFFFFFFF6), g.set_reg_word(1, 3); },
     {31, kTrap, kTrap, 32}},
    {"MOV A,DTB", {0x6F, 0x00}, none, {2, 2, 2, 2}},
    {"MOV A,DPR", {0x6F, 0x04}, none, {3, 2, 2, 2}},
    {"LSLW A,R0 by 0", {0x6F, 0x0C}, none, {3, 6, 5, 6}},
    {"LSLW A,R0 by 2", {0x6F, 0x0C}, [](Groups& g) { g.set_r(0, 2); }, {5, 7, 6, 7}},
    {"NRML A,R0 of 0", {0x6F, 0x2D}, none, {5, 4, 4, 4}},
    {"MOVX A,@RL0+0", {0x6F, 0x20, 0x00}, none, {6, 10, 8, 10}},
    {"LSL A,#3", {0x6F, 0x28, 0x03}, none, {6, kTrap, kTrap, kTrap}},
    {"MUL A short", {0x6F, 0x78}, none, {3, kTrap, kTrap, 3}},
    {"DIV A", {0x6F, 0x7A}, [](Groups& g) { g.t.r[kAH] = 100, g.t.r[kAL] = 7; }, {18, kTrap, kTrap, 18}},
    {"MOVB A,I:40:0", {0x6C, 0x00, 0x40}, none, {3, 4, 4, 4}},
    {"BBC S:10:0,rel taken", {0x6C, 0x88, 0x10, 0x00}, none, {5, 8, 8, 8}},
    {"WBTC I:40:0 met", {0x6C, 0xE0, 0x40}, none, {8, 7, 7, 7}},
    {"SBBS 0300:0,rel", {0x6C, 0xF8, 0x00, 0x03, 0x00}, none, {6, 9, 9, 9}},
    {"MOVSI with RW0 0", {0x6E, 0x00}, [](Groups& g) { g.set_reg_word(0, 0); }, {4, 5, 4, 5}},
    // In the data bank away from the I/O area, where kind 66 waits.
    {"MOVSI of two bytes", {0x6E, 0x05}, [](Groups& g) { g.set_reg_word(0, 2), g.set_a(0x04000300); },
     {14, 20, 15, 20}},
    {"SCEQI matching at once", {0x6E, 0x81}, [](Groups& g) { g.set_reg_word(0, 1), g.set_a(0x03000000); },
     {10, 12, 10, 12}},
    {"FILSI of one byte", {0x6E, 0xC1}, [](Groups& g) { g.set_reg_word(0, 1), g.set_a(0x03000000); }, {8, 12, 9, 12}},
    {"MOVM of two bytes", {0x6E, 0x45, 0x00, 0x30, 0x00, 0x40, 0x02}, none, {15, kTrap, kTrap, kTrap}},
};

class GroupCycles : public Groups, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(GroupCycles, EachKindTakesItsColumn) {
  const CycleCase& c = GetParam();
  // All four kinds run inside one test, with a fresh target for each, so a wrong column doesn't
  // keep the later ones from being checked.
  for (int k = 0; k < 4; ++k) {
    prepare(kKinds[k]);
    c.setup(*this);
    run(c.bytes);
    // A kind that lacks the code must also give 0 here, because the trap enters the handler and is
    // not a stop. The cycle count is what shows that the trap was taken.
    EXPECT_EQ(stop, 0) << c.name << " on core kind " << kKinds[k];
    EXPECT_EQ(cycles, c.cycles[k]) << c.name << " on core kind " << kKinds[k];
  }
}

INSTANTIATE_TEST_SUITE_P(SecondByte, GroupCycles, ::testing::ValuesIn(kCycleCases));

// ---- Edge cases ----

struct EdgeCase {
  const char* name;
  int kind;
  std::vector<uint8_t> bytes;
  // Runs after prepare and before the code bytes are written.
  void (*setup)(Groups&);
  // Runs after the first step and may take further steps on the same target.
  void (*check)(Groups&);
};

// Each table below instantiates this suite under its own prefix, which googletest needs to keep
// the instances apart.
class Edge : public Groups, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(Edge, Holds) {
  const EdgeCase& c = GetParam();
  prepare(c.kind);
  c.setup(*this);
  run(c.bytes);
  // Set only for the check, which is where the expectations are, so that a failure inside a lambda
  // names its row.
  SCOPED_TRACE(c.name);
  c.check(*this);
}

// The addressing-mode groups.
const EdgeCase kModeGroupCases[] = {
    {"ADD A,R0 of 0x12F0 and 0x20 carries out of the byte", 70, {0x74, 0x00},
     [](Groups& g) { g.t.r[kAL] = 0x12F0, g.set_r(0, 0x20); },
     [](Groups& g) {
       // 0xF0 + 0x20 = 0x110: the low byte 0x10 stays, bits 8-15 of AL become 0 and the ninth bit
       // goes to C. The 0x12 must neither survive nor take the carry.
       EXPECT_EQ(g.t.r[kAL], 0x0010u);
       EXPECT_TRUE(flag(g.t, kFlagC));
     }},
    {"AND A,R0 keeps bits 8-15 of AL", 70, {0x74, 0x80},
     [](Groups& g) { g.t.r[kAL] = 0x12F0, g.set_r(0, 0x20); },
     [](Groups& g) { EXPECT_EQ(g.t.r[kAL], 0x1220u); }},
    {"MOV @RW0,#0 leaves Z", 70, {0x71, 0xC8, 0x00},
     [](Groups& g) { g.poke(0x000200, {0x55}); },
     [](Groups& g) {
       // The store to memory must not touch the flags, while the same store to a register in the
       // next case does. Starting from 0x55 proves that the zero was really written.
       EXPECT_EQ(g.peek(0x000200), 0x00);
       EXPECT_FALSE(flag(g.t, kFlagZ));
     }},
    {"MOV R0,#0 sets Z", 70, {0x71, 0xC0, 0x00}, [](Groups& g) { g.set_r(0, 0x55); },
     [](Groups& g) {
       EXPECT_EQ(g.r0(), 0u);
       EXPECT_TRUE(flag(g.t, kFlagZ));
     }},
    {"XCH A,R1 swaps the byte and keeps the flags", 70, {0x72, 0xE1},
     [](Groups& g) { g.t.r[kAL] = 0xAB34, g.set_r(1, 0x56), g.t.r[kPS] |= kFlagN | kFlagC; },
     [](Groups& g) {
       // R1 takes the low byte 0x34, and the 0xAB above it is dropped: AL comes back as 0x0056. N
       // and C are set beforehand so that a flag write would show.
       EXPECT_EQ(g.peek(0x189), 0x34);
       EXPECT_EQ(g.t.r[kAL], 0x0056u);
       EXPECT_EQ(g.t.r[kPS] & 0xFF, 0xA0u | kFlagN | kFlagC);
     }},
    {"DIVU A,@RW0+ writes the remainder at the divisor and steps RW0 once", 70, {0x78, 0x8C},
     [](Groups& g) { g.t.r[kAL] = 1000, g.poke(0x000200, {10}); },
     [](Groups& g) {
       // 1000 / 10 = 100 with remainder 0. The divisor's address is used twice, to read it and to
       // write the remainder, but the post-increment may happen only once: two steps would leave
       // RW0 at 0x0202.
       EXPECT_EQ(g.t.r[kAL], 100u);
       EXPECT_EQ(g.peek(0x000200), 0);
       EXPECT_EQ(g.reg_word(0), 0x0201u);
       EXPECT_FALSE(flag(g.t, kFlagV));
     }},
    {"DIVU A,R0 of 0x1000 by 2 overflows", 70, {0x78, 0x80},
     [](Groups& g) { g.t.r[kAL] = 0x1000, g.set_r(0, 2), g.t.r[kPS] |= kFlagC; },
     [](Groups& g) {
       // 0x1000 / 2 = 0x800 doesn't fit in a byte, so dividend and divisor both stay and V is set.
       // C is set beforehand to show that this path clears it.
       EXPECT_EQ(g.t.r[kAL], 0x1000u);
       EXPECT_EQ(g.r0(), 2u);
       EXPECT_TRUE(flag(g.t, kFlagV));
       EXPECT_FALSE(flag(g.t, kFlagC));
     }},
    {"DIV A,R0 of -10 by 3", 70, {0x78, 0xC0},
     [](Groups& g) { g.t.r[kAL] = 0xFFF6, g.set_r(0, 3); },
     [](Groups& g) {
       // The quotient is cut towards zero: -10 / 3 = -3 with remainder -1. So the low byte of AL
       // is 0xFD with zeros above it, not a sign extension, and R0 gets 0xFF.
       EXPECT_EQ(g.t.r[kAL], 0x00FDu);
       EXPECT_EQ(g.r0(), 0xFFu);
     }},
    {"DIV A,R0 of -128 by -1 overflows at +128", 70, {0x78, 0xC0},
     [](Groups& g) { g.t.r[kAL] = 0xFF80, g.set_r(0, 0xFF); },
     [](Groups& g) {
       // The dividend is all of AL, 0xFF80 = -128. The quotient +128 is one past the signed byte's
       // 127, so AL must stay.
       EXPECT_EQ(g.t.r[kAL], 0xFF80u);
       EXPECT_TRUE(flag(g.t, kFlagV));
     }},
    {"DIVW A,RW1 of 0x80000000 by 0xFFFF changes nothing", 70, {0x78, 0xE1},
     [](Groups& g) { g.set_a(0x80000000), g.set_reg_word(1, 0xFFFF), g.t.r[kPS] |= kFlagV; },
     [](Groups& g) {
       // This is the smallest 32-bit value divided by -1. The quotient 2^31 has no signed 32-bit
       // form, and the same division on int32_t in C++ is undefined, so the case needs care before
       // any host division. V is set beforehand and the flags must come out unchanged.
       EXPECT_EQ(g.a(), 0x80000000u);
       EXPECT_EQ(g.reg_word(1), 0xFFFFu);
       EXPECT_EQ(g.t.r[kPS] & 0xFF, 0xA0u | kFlagV);
       EXPECT_EQ(g.cycles, 31u + 1u) << "the done entry and the negative dividend's cycle";
     }},
    {"CALLP @@RW0 pushes the bank word above the return offset", 70, {0x71, 0x28},
     [](Groups& g) { g.poke(0x000200, {0x56, 0x34, 0xFE}); },
     [](Groups& g) {
       // The pointer's three bytes at 0x000200 are read low byte first, giving 0xFE3456. The
       // return address is kCode + 2, stored as offset 0x1002 with the bank word 0x00FF two bytes
       // above it.
       EXPECT_EQ(full_pc(g.t), 0xFE3456u);
       EXPECT_EQ(g.t.r[kSSP], kStack - 4);
       EXPECT_EQ(g.peek16(kStack - 2), 0x00FFu);
       EXPECT_EQ(g.peek16(kStack - 4), 0x1002u);
       EXPECT_EQ(g.t.run.step_over_return, 0xFF1002u);
     }},
    {"JMPP @RL1 takes the pointer from RL1", 70, {0x71, 0x02},
     [](Groups& g) { g.set_reg_word(2, 0x2345), g.set_reg_word(3, 0x12FE); },
     [](Groups& g) { EXPECT_EQ(full_pc(g.t), 0xFE2345u); }},
    {"CBNE R0,#5,rel with equal values falls through with Z", 70, {0x70, 0xE0, 0x05, 0x10},
     [](Groups& g) { g.set_r(0, 5); },
     [](Groups& g) {
       // The displacement is 0x10 and not 0, so a wrongly taken branch would end at kCode + 0x14.
       EXPECT_EQ(full_pc(g.t), kCode + 4);
       EXPECT_TRUE(flag(g.t, kFlagZ));
     }},
    {"DBNZ R0,rel of 1 writes 0 and falls through", 70, {0x74, 0xE0, 0x10}, [](Groups& g) { g.set_r(0, 1); },
     [](Groups& g) {
       EXPECT_EQ(g.r0(), 0u);
       EXPECT_TRUE(flag(g.t, kFlagZ));
       EXPECT_EQ(full_pc(g.t), kCode + 3);
     }},
    {"DBNZ R0,rel of 0 writes 0xFF and branches", 70, {0x74, 0xE0, 0x10}, none,
     [](Groups& g) {
       // The count goes down before it is tested: 0 wraps to 0xFF, which isn't 0, so the branch is
       // taken. A loop entered with 0 therefore runs 256 times.
       EXPECT_EQ(g.r0(), 0xFFu);
       EXPECT_EQ(full_pc(g.t), kCode + 3 + 0x10);
     }},
    {"MULU A,R0 of 0 takes the short entry on kind 66", 66, {0x78, 0x00}, [](Groups& g) { g.t.r[kAL] = 7; },
     [](Groups& g) {
       // Only kind 66 has the shorter count for a register operand of 0. The next case gives kind
       // 68 the same operands and expects the 8 cycles that a nonzero product costs in the cycle
       // table.
       EXPECT_EQ(g.t.r[kAL], 0u);
       EXPECT_EQ(g.cycles, 3u);
     }},
    {"MULU A,R0 of 0 takes the long entry elsewhere", 68, {0x78, 0x00}, [](Groups& g) { g.t.r[kAL] = 7; },
     [](Groups& g) { EXPECT_EQ(g.cycles, 8u); }},
    {"INC @RW2+ steps RW2 once, after the write", 70, {0x72, 0x4E},
     [](Groups& g) { g.set_reg_word(2, 0x0300), g.poke(0x000300, {0x41}); },
     [](Groups& g) {
       // The operand is read and written at 0x0300, and only then does RW2 move. Stepping between
       // the two would put 0x42 at 0x0301.
       EXPECT_EQ(g.peek(0x000300), 0x42);
       EXPECT_EQ(g.reg_word(2), 0x0301u);
     }},
    {"MULW A,RW1 of 0x8000 by 0x8000", 70, {0x78, 0x61},
     [](Groups& g) { g.t.r[kAL] = 0x8000, g.set_reg_word(1, 0x8000); },
     [](Groups& g) { EXPECT_EQ(g.a(), 0x40000000u); }},
    {"An operand in unmapped memory reads 0xFF and stops with 908", 70, {0x73, 0x9F, 0x00, 0x40},
     [](Groups& g) { g.t.r[kDTB] = 0x40; },
     [](Groups& g) {
       // The operand lies at DTB:0x4000 = 0x404000. A read fault doesn't abandon the instruction:
       // AL takes the 0xFFFF, PC moves past all four bytes, and the stop is reported afterwards.
       EXPECT_EQ(g.stop, kStopRead);
       EXPECT_EQ(g.t.r[kAL], 0xFFFFu);
       EXPECT_EQ(g.t.run.fault_address, 0x404000u);
       EXPECT_EQ(full_pc(g.t), kCode + 4) << "the instruction ran to its end";
     }},
};
INSTANTIATE_TEST_SUITE_P(ModeGroups, Edge, ::testing::ValuesIn(kModeGroupCases));

// The accumulator group.
const EdgeCase kAccumulatorCases[] = {
    {"MOV A,DTB of 0x80", 70, {0x6F, 0x00}, [](Groups& g) { g.t.r[kAL] = 0x1234, g.t.r[kDTB] = 0x80; },
     [](Groups& g) {
       // The load pushes the old AL into AH first. The bank byte is zero-extended, yet N comes
       // from its bit 7.
       EXPECT_EQ(g.t.r[kAH], 0x1234u);
       EXPECT_EQ(g.t.r[kAL], 0x0080u);
       EXPECT_TRUE(flag(g.t, kFlagN));
     }},
    {"LSLW A,R0 by 0 clears C and adds the zero entry only", 70, {0x6F, 0x0C},
     [](Groups& g) { g.t.r[kAL] = 0x8001, g.t.r[kPS] |= kFlagC; },
     [](Groups& g) {
       EXPECT_EQ(g.t.r[kAL], 0x8001u);
       EXPECT_FALSE(flag(g.t, kFlagC));
       EXPECT_EQ(g.cycles, 6u);
     }},
    {"LSLW A,R0 by 17 gives 0 in 17 cycles more than its entry", 70, {0x6F, 0x0C},
     [](Groups& g) { g.t.r[kAL] = 0xFFFF, g.set_r(0, 17); },
     [](Groups& g) {
       // A count above 16 must still be carried out as written. After 17 places the last bit
       // shifted out is one of the zeros that came in from the right, so C is 0, where 16 places
       // would have left a 1.
       EXPECT_EQ(g.t.r[kAL], 0u);
       EXPECT_FALSE(flag(g.t, kFlagC));
       EXPECT_EQ(g.cycles, 17u + 5u);
     }},
    {"ASR A,R0 shifts the low byte only", 70, {0x6F, 0x2E}, [](Groups& g) { g.t.r[kAL] = 0x1280, g.set_r(0, 1); },
     [](Groups& g) { EXPECT_EQ(g.t.r[kAL], 0x12C0u); }},
    {"NRML A,R0 of 1", 70, {0x6F, 0x2D}, [](Groups& g) { g.set_a(1); },
     [](Groups& g) {
       // Bit 0 needs 31 shifts to reach bit 31. R0 receives that count, and each shift costs a
       // cycle on top of 6.
       EXPECT_EQ(g.a(), 0x80000000u);
       EXPECT_EQ(g.r0(), 31u);
       EXPECT_EQ(g.cycles, 31u + 6u);
     }},
    {"BTSCN A of 1", 66, {0x6F, 0x5C}, [](Groups& g) { g.t.r[kAL] = 1; },
     [](Groups& g) {
       // The answer is a bit position, so 0 is a proper result here. Z must stay clear and can't
       // be derived from AL after the scan.
       EXPECT_EQ(g.t.r[kAL], 0u);
       EXPECT_FALSE(flag(g.t, kFlagZ));
     }},
    {"BTSCN A of 0x8000", 66, {0x6F, 0x5C}, [](Groups& g) { g.t.r[kAL] = 0x8000; },
     [](Groups& g) { EXPECT_EQ(g.t.r[kAL], 15u); }},
    {"BTSCND A of 0x8000", 66, {0x6F, 0x5F}, [](Groups& g) { g.t.r[kAL] = 0x8000; },
     [](Groups& g) { EXPECT_EQ(g.t.r[kAL], 60u); }},
    {"ABSW A of 0x8000 stays with V and N", 66, {0x6F, 0x7C}, [](Groups& g) { g.t.r[kAL] = 0x8000; },
     [](Groups& g) {
       // +32768 doesn't fit in a signed word, so the value stays and V reports it. N follows the
       // unchanged sign bit.
       EXPECT_EQ(g.t.r[kAL], 0x8000u);
       EXPECT_TRUE(flag(g.t, kFlagV));
       EXPECT_TRUE(flag(g.t, kFlagN));
     }},
    {"ABS A of 0xFE gives 2 and clears V", 66, {0x6F, 0x7B}, [](Groups& g) { g.t.r[kAL] = 0x12FE, g.t.r[kPS] |= kFlagV; },
     [](Groups& g) {
       // Only the low byte is the operand, -2, and the result clears bits 8-15. V is set
       // beforehand to show that a value that does fit clears it.
       EXPECT_EQ(g.t.r[kAL], 0x0002u);
       EXPECT_FALSE(flag(g.t, kFlagV));
     }},
    {"MOVX A,@RL1+1 of 0x0012FFFF crosses into bank 0x13", 70, {0x6F, 0x22, 0x01},
     [](Groups& g) {
       // The sum is 0x0012FFFF + 1 = 0x00130000, so the carry has to reach the bank byte. An
       // addition on the low word alone would read 0x120000. The byte 0x80 is then sign-extended
       // to 0xFF80.
       g.map(0x120000, 0x13FFFF, 3);
       g.set_reg_word(2, 0xFFFF), g.set_reg_word(3, 0x0012), g.poke(0x130000, {0x80});
     },
     [](Groups& g) { EXPECT_EQ(g.t.r[kAL], 0xFF80u); }},
    {"0x6F 0x21 runs on kind 66", 66, {0x6F, 0x21, 0x00}, [](Groups& g) { g.poke(0x000200, {0x7F}); },
     [](Groups& g) {
       EXPECT_EQ(g.t.r[kAL], 0x007Fu);
       EXPECT_EQ(full_pc(g.t), kCode + 3);
     }},
    {"0x6F 0x21 traps elsewhere", 70, {0x6F, 0x21, 0x00}, none,
     [](Groups& g) { EXPECT_EQ(full_pc(g.t), 0xFF5000u); }},
    {"DIV A with AH 0x0100 and AL 1 overflows with the upper-byte entry", 70, {0x6F, 0x7A},
     [](Groups& g) { g.t.r[kAH] = 0x0100, g.t.r[kAL] = 1; },
     [](Groups& g) {
       // 0x0100 / 1 = 256 needs nine bits. Both AH and AL must keep their values, and the cost has
       // to be that of this overflow entry.
       EXPECT_TRUE(flag(g.t, kFlagV));
       EXPECT_EQ(g.a(), 0x01000001u);
       EXPECT_EQ(g.cycles, 18u) << "entry 0x1DF on kind 70";
     }},
    {"MOVP @A,R2 writes through the 24-bit AH:AL", 66, {0x6F, 0x82},
     [](Groups& g) { g.set_a(0x12FF0300), g.set_r(2, 0x9A); },
     [](Groups& g) { EXPECT_EQ(g.peek(0xFF0300), 0x9A); }},
    {"MOVW A,@SP+4 reads the system stack while S is 1", 66, {0x6F, 0x62, 0x04},
     [](Groups& g) { g.poke16(kStack + 4, 0xBEEF); },
     [](Groups& g) { EXPECT_EQ(g.t.r[kAL], 0xBEEFu); }},
    {"A bank prefix before MOVPW A,addr24 is refused and changes no address", 66, {0x06, 0x6F, 0x6A, 0x00, 0x30, 0xFF},
     [](Groups& g) { g.poke16(0xFF3000, 0x4321); },
     [](Groups& g) {
       // The prefix took run's step, so the instruction itself executes here. A refused prefix is
       // reported as a stop, but the load still goes ahead at its own 24-bit address.
       g.stop = g.step();
       EXPECT_EQ(g.stop, kStopRefusedPrefix);
       EXPECT_EQ(g.t.r[kAL], 0x4321u);
     }},
};
INSTANTIATE_TEST_SUITE_P(Accumulator, Edge, ::testing::ValuesIn(kAccumulatorCases));


// Interrupts on: ILM 7 and I.
void interrupts_on(Groups& g) { g.t.r[kPS] |= kFlagI | 7u << 13; }

// Block and string moves, and the interrupt windows between elements.
const EdgeCase kAccumulatorInterruptCases[] = {
    {"RETIQ with a request below the restored ILM chains into it on the same frame", 66, {0x6F, 0x29},
     [](Groups& g) {
       g.source(0, 1, 0xFF2000);
       g.t.r[kSSP] = kStack - 12;
       g.poke16(kStack - 12, 0xE000 | 0x80 | kFlagS | kFlagI);
       g.poke16(kStack - 10, 0x1234);
       g.poke16(kStack - 8, 0x00FF);
       g.request(0, 0, false);
     },
     [](Groups& g) {
       // Popping and pushing the same twelve bytes again would change nothing in memory, so the
       // SSP stays and only PC and ILM move on to the handler.
       EXPECT_EQ(full_pc(g.t), 0xFF2000u);
       EXPECT_EQ(g.t.r[kSSP], kStack - 12) << "the frame stays for the handler";
       EXPECT_EQ(ilm(g.t), 1u);
       EXPECT_EQ(g.cycles, 11u + 2u + 2u) << "the vector's two waits above internal RAM";
     }},
    {"RETIQ without a request pops the frame", 66, {0x6F, 0x29},
     [](Groups& g) {
       g.t.r[kSSP] = kStack - 12;
       g.poke16(kStack - 12, 0x0080);
       g.poke16(kStack - 10, 0x1234);
       g.poke16(kStack - 8, 0x00FF);
     },
     [](Groups& g) {
       // All twelve bytes are released, and PC comes from the frame's bank 0xFF and offset 0x1234.
       EXPECT_EQ(full_pc(g.t), 0xFF1234u);
       EXPECT_EQ(g.t.r[kSSP], kStack);
       EXPECT_EQ(g.t.r[kPS], 0x0080u);
     }},
};
INSTANTIATE_TEST_SUITE_P(AccumulatorInterrupts, Edge, ::testing::ValuesIn(kAccumulatorInterruptCases));

// The bit group.
const EdgeCase kBitCases[] = {
    {"MOVB A,I:40:3 of a set bit", 70, {0x6C, 0x03, 0x40},
     [](Groups& g) { g.poke(0x000040, {0x08}), g.t.r[kAL] = 0x1234; },
     [](Groups& g) {
       // The bit is spread over the whole low byte, 0xFF for 1, with zeros above. The old AL moves
       // to AH as in any load.
       EXPECT_EQ(g.t.r[kAH], 0x1234u);
       EXPECT_EQ(g.t.r[kAL], 0x00FFu);
       EXPECT_TRUE(flag(g.t, kFlagN));
       EXPECT_FALSE(flag(g.t, kFlagZ));
     }},
    {"MOVB S:10:0,A with AL 0x0100 clears the bit and sets Z", 70, {0x6C, 0x28, 0x10},
     [](Groups& g) { g.t.r[kDPR] = 0, g.poke(0x000010, {0x81}), g.t.r[kAL] = 0x0100; },
     [](Groups& g) {
       // The value stored is judged by the low byte of AL alone. With 0x0100 that byte is 0, so
       // bit 0 is cleared (0x81 becomes 0x80) although AL as a word isn't 0.
       EXPECT_EQ(g.peek(0x000010), 0x80);
       EXPECT_TRUE(flag(g.t, kFlagZ));
     }},
    {"SETB on a set bit still writes its byte", 70, {0x6C, 0x78, 0x00, 0x20},
     [](Groups& g) { g.poke(0x002000, {0x01}), g.map(0x002000, 0x0020FF, 5); },
     [](Groups& g) {
       EXPECT_EQ(g.stop, kStopWrite);
       EXPECT_EQ(g.t.run.fault_address, 0x002000u);
     }},
    {"BBC I:40:0 on a clear bit branches and sets Z", 70, {0x6C, 0x80, 0x40, 0x10}, none,
     [](Groups& g) {
       // Z reports that the tested bit is 0, whichever way the branch goes. The BBS case below
       // sees the same bit and the same Z but falls through.
       EXPECT_EQ(full_pc(g.t), kCode + 4 + 0x10);
       EXPECT_TRUE(flag(g.t, kFlagZ));
     }},
    {"BBS I:40:0 on a clear bit falls through and sets Z", 70, {0x6C, 0xA0, 0x40, 0x10}, none,
     [](Groups& g) {
       EXPECT_EQ(full_pc(g.t), kCode + 4);
       EXPECT_TRUE(flag(g.t, kFlagZ));
     }},
    {"SBBS on a clear bit sets it and falls through with Z", 70, {0x6C, 0xF8, 0x00, 0x03, 0x10}, none,
     [](Groups& g) {
       // The test uses the bit's old value and the set comes after it. Testing the new value would
       // always branch.
       EXPECT_EQ(g.peek(0x000300), 0x01);
       EXPECT_EQ(full_pc(g.t), kCode + 5);
       EXPECT_TRUE(flag(g.t, kFlagZ));
     }},
    {"SBBS on a set bit branches, clears Z and rewrites the byte", 70, {0x6C, 0xF9, 0x00, 0x20, 0x10},
     [](Groups& g) { g.poke(0x002000, {0x02}), g.map(0x002000, 0x0020FF, 5), g.t.r[kPS] |= kFlagZ; },
     [](Groups& g) {
       EXPECT_EQ(g.stop, kStopWrite) << "the write of the unchanged byte";
       // The branch is completed even though the write stopped: 5 bytes of code plus the
       // displacement of 0x10.
       EXPECT_EQ(full_pc(g.t), kCode + 5 + 0x10);
       EXPECT_FALSE(flag(g.t, kFlagZ));
     }},
    {"WBTS on a bit that stays 0 keeps PC and polls once a step", 70, {0x6C, 0xC0, 0x40}, none,
     [](Groups& g) {
       // The wait is done by leaving PC on the instruction, so every poll is a step of its own
       // with its own 4 cycles. Looping inside one step would hang here, because nothing changes
       // the bit.
       EXPECT_EQ(full_pc(g.t), kCode);
       EXPECT_EQ(g.cycles, 4u);
       for (int i = 0; i < 3; ++i) {
         const uint32_t before = g.t.counter[kTotalCycles];
         g.step();
         EXPECT_EQ(full_pc(g.t), kCode);
         EXPECT_EQ(g.t.counter[kTotalCycles] - before, 4u);
       }
     }},
    {"WBTS lets a request in while it waits", 70, {0x6C, 0xC0, 0x40},
     [](Groups& g) {
       interrupts_on(g);
       g.source(0, 1, 0xFF2000);
       g.request(0, 0, false);
     },
     [](Groups& g) {
       EXPECT_EQ(full_pc(g.t), 0xFF2000u);
       // The saved PC lies two bytes above the frame's start and still names the waiting
       // instruction.
       EXPECT_EQ(g.peek16(g.t.r[kSSP] + 2), kCode & 0xFFFF) << "the wait resumes after the handler";
     }},
    {"ADB before CLRB S:10:0 clears the bit in ADB's bank", 70, {0x06, 0x6C, 0x48, 0x10},
     [](Groups& g) {
       // The direct address is built from the bank, DPR and the operand byte: 0xFF, 0x20 and 0x10
       // give 0xFF2010. The same offset in the data bank holds the same byte, so a prefix that had
       // no effect would show there.
       g.t.r[kADB] = 0xFF, g.t.r[kDPR] = 0x20;
       g.poke(0xFF2010, {0xFF}), g.poke(0x002010, {0xFF});
     },
     [](Groups& g) {
       // The second step, because the first one consumed the prefix byte.
       g.stop = g.step();
       EXPECT_EQ(g.stop, 0);
       EXPECT_EQ(g.peek(0xFF2010), 0xFE);
       EXPECT_EQ(g.peek(0x002010), 0xFF);
     }},
    {"ADB before CLRB I:40:0 is refused and the address stays absolute", 70, {0x06, 0x6C, 0x40, 0x40},
     [](Groups& g) {
       g.t.r[kADB] = 0xFF;
       g.poke(0xFF0040, {0xFF}), g.poke(0x000040, {0xFF});
     },
     [](Groups& g) {
       g.stop = g.step();
       EXPECT_EQ(g.stop, kStopRefusedPrefix);
       // The clear still takes place, at the absolute I/O address. Unlike the S form above, this
       // address has no bank to replace.
       EXPECT_EQ(g.peek(0x000040), 0xFE);
       EXPECT_EQ(g.peek(0xFF0040), 0xFF);
     }},
};
INSTANTIATE_TEST_SUITE_P(Bits, Edge, ::testing::ValuesIn(kBitCases));

// String and block moves, in the data bank above the I/O area.
const EdgeCase kStringCases[] = {
    {"MOVSI PCB,SPB with S 1 copies from SSB:AL to PCB:AH", 70, {0x6E, 0x03},
     [](Groups& g) {
       // AH is the destination offset 0x4000 and AL the source offset 0x0300. USB is pointed at a
       // bank that isn't mapped, so choosing the user stack bank by mistake would end in a stop.
       g.set_reg_word(0, 2), g.set_a(0x40000300), g.t.r[kUSB] = 0x40;
       g.poke(0x000300, {0x11, 0x22});
     },
     [](Groups& g) {
       EXPECT_EQ(g.stop, 0) << "the user stack bank is not mapped";
       EXPECT_EQ(g.peek16(0xFF4000), 0x2211u);
       EXPECT_EQ(g.reg_word(0), 0u);
       EXPECT_EQ(g.a(), 0x40020302u);
       EXPECT_EQ(full_pc(g.t), kCode + 2);
     }},
    {"MOVSWD of two words from an odd source moves whole words and steps both down by two", 70, {0x6E, 0x35},
     [](Groups& g) { g.set_reg_word(0, 2), g.set_a(0x04020303), g.poke(0x000300, {1, 2, 3, 4, 5, 6});
       g.poke(0x0003FF, {0xEE}), g.poke(0x000404, {0xEE});
     },
     [](Groups& g) {
       // The first word is read from 0x0303 (4, 5) and the second from 0x0301 (2, 3). Both
       // pointers drop by 2 for each word, so AH goes from 0x0402 to 0x03FE and AL from 0x0303 to
       // 0x02FF.
       EXPECT_EQ(g.peek16(0x000402), 0x0504u);
       EXPECT_EQ(g.peek16(0x000400), 0x0302u);
       EXPECT_EQ(g.peek(0x0003FF), 0xEE);
       EXPECT_EQ(g.peek(0x000404), 0xEE) << "no byte beside the words written";
       EXPECT_EQ(g.reg_word(0), 0u);
       EXPECT_EQ(g.a(), 0x03FE02FFu);
       EXPECT_EQ(full_pc(g.t), kCode + 2);
     }},
    {"MOVS with RW0 0 moves nothing and advances PC", 70, {0x6E, 0x05},
     [](Groups& g) { g.set_reg_word(0, 0), g.set_a(0x04000300); },
     [](Groups& g) {
       EXPECT_EQ(g.a(), 0x04000300u);
       // A count of 0 is neither one element nor 65536: it costs this fixed entry and leaves both
       // pointers alone.
       EXPECT_EQ(g.cycles, 4u + 1u);
       EXPECT_EQ(full_pc(g.t), kCode + 2);
     }},
    {"MOVS with RW0 0 still lets a pending request in", 70, {0x6E, 0x05},
     [](Groups& g) {
       g.set_reg_word(0, 0);
       interrupts_on(g);
       g.source(0, 1, 0xFF2000);
       g.request(0, 0, false);
     },
     [](Groups& g) {
       EXPECT_EQ(full_pc(g.t), 0xFF2000u);
       // Running it a second time does no harm, since with RW0 at 0 it still has nothing to move.
       EXPECT_EQ(g.peek16(g.t.r[kSSP] + 2), kCode & 0xFFFF) << "it runs again after the handler";
     }},
    {"NCC before SCEQI is refused", 70, {0x11, 0x6E, 0x81}, [](Groups& g) { g.set_reg_word(0, 0); },
     [](Groups& g) {
       g.stop = g.step();
       EXPECT_EQ(g.stop, kStopRefusedPrefix);
     }},
    {"NCC before MOVM of 0x6E is not", 66, {0x11, 0x6E, 0x45, 0x00, 0x30, 0x00, 0x40, 0x01}, none,
     [](Groups& g) {
       // The same second step and the same prefix as in the case above, but MOVM accepts it.
       g.stop = g.step();
       EXPECT_EQ(g.stop, 0);
     }},
    {"SCEQI of three bytes without a match", 70, {0x6E, 0x81},
     [](Groups& g) { g.set_reg_word(0, 3), g.set_a(0x03000055), g.poke(0x000300, {1, 2, 3}); },
     [](Groups& g) {
       EXPECT_EQ(g.reg_word(0), 0u);
       // The pointer ends one past the last element compared, 0x0303, and the count at 0. A clear
       // Z is what tells this end from a match on the last element.
       EXPECT_EQ(g.t.r[kAH], 0x0303u);
       EXPECT_FALSE(flag(g.t, kFlagZ));
       EXPECT_EQ(full_pc(g.t), kCode + 2);
     }},
    {"SCEQD of three bytes without a match steps down", 70, {0x6E, 0x91},
     [](Groups& g) { g.set_reg_word(0, 3), g.set_a(0x03020055), g.poke(0x000300, {1, 2, 3}); },
     [](Groups& g) {
       // Going down from 0x0302, three elements leave the pointer one below the first byte, at
       // 0x02FF.
       EXPECT_EQ(g.t.r[kAH], 0x02FFu);
       EXPECT_FALSE(flag(g.t, kFlagZ));
     }},
    {"SCEQI matching at its second element", 70, {0x6E, 0x81},
     [](Groups& g) { g.set_reg_word(0, 3), g.set_a(0x03000055), g.poke(0x000300, {1, 0x55, 3}); },
     [](Groups& g) {
       // The matching element is counted too: RW0 goes from 3 to 1, and AH stands one past the
       // match at 0x0301.
       EXPECT_EQ(g.reg_word(0), 1u);
       EXPECT_EQ(g.t.r[kAH], 0x0302u);
       EXPECT_TRUE(flag(g.t, kFlagZ));
       EXPECT_EQ(full_pc(g.t), kCode + 2);
     }},
    {"A request let in after the matching element returns past the scan", 70, {0x6E, 0x81},
     [](Groups& g) {
       // The third byte matches as well. If the scan were resumed after the handler, it would run
       // on to that byte and lose the first match.
       g.set_reg_word(0, 3), g.set_a(0x03000055), g.poke(0x000300, {0x55, 2, 0x55});
       interrupts_on(g);
       g.source(0, 1, 0xFF2000);
       g.request(0, 0, false);
     },
     [](Groups& g) {
       EXPECT_EQ(full_pc(g.t), 0xFF2000u);
       // The saved PC is already past the two bytes, and RW0 and AH show that just one element was
       // taken.
       EXPECT_EQ(g.peek16(g.t.r[kSSP] + 2), (kCode + 2) & 0xFFFF);
       EXPECT_EQ(g.reg_word(0), 2u);
       EXPECT_EQ(g.t.r[kAH], 0x0301u);
     }},
    {"FILSWI of 0x8000 sets N and rises", 70, {0x6E, 0xE1},
     [](Groups& g) { g.set_reg_word(0, 3), g.set_a(0x03008000); },
     [](Groups& g) {
       // Three words go to 0x0300, 0x0302 and 0x0304, and AH ends at 0x0306. Checking the last
       // word catches a step of one byte.
       EXPECT_EQ(g.peek16(0x000300), 0x8000u);
       EXPECT_EQ(g.peek16(0x000304), 0x8000u);
       EXPECT_EQ(g.t.r[kAH], 0x0306u);
       EXPECT_TRUE(flag(g.t, kFlagN));
     }},
    {"MOVSI interrupted after its first element keeps its PC and its progress", 70, {0x6E, 0x05},
     [](Groups& g) {
       g.set_reg_word(0, 10), g.set_a(0x04000300);
       for (uint8_t i = 0; i < 10; ++i) g.poke(0x000300 + i, {static_cast<uint8_t>(0xA0 + i)});
       interrupts_on(g);
       g.source(0, 1, 0xFF2000);
       g.poke(0xFF2000, {0x6B});  // RETI
       g.request(0, 8 + 3, false);  // due with the first element's cycles
     },
     [](Groups& g) {
       EXPECT_EQ(full_pc(g.t), 0xFF2000u);
       // Count and pointers live in the registers and are up to date after each element, so the
       // unchanged PC is enough to resume the move.
       EXPECT_EQ(g.reg_word(0), 9u);
       EXPECT_EQ(g.a(), 0x04010301u);
       EXPECT_EQ(g.peek16(g.t.r[kSSP] + 2), kCode & 0xFFFF);
       // This step is the handler's RETI. The one after it moves the remaining nine elements and
       // only then leaves the instruction.
       g.step();
       EXPECT_EQ(full_pc(g.t), kCode);
       g.step();
       EXPECT_EQ(full_pc(g.t), kCode + 2);
       EXPECT_EQ(g.reg_word(0), 0u);
       for (uint8_t i = 0; i < 10; ++i) EXPECT_EQ(g.peek(0x000400 + i), 0xA0 + i);
     }},
    {"MOVM with count 0 moves 256 elements in one step, no interrupt between", 66,
     {0x6E, 0x45, 0x00, 0x30, 0x00, 0x40, 0x00},
     [](Groups& g) {
       // Each byte is its index plus 1, cut to 8 bits. Element 257 is therefore 1 and not 0, so
       // copying one too many would show at 0x003100.
       for (uint32_t i = 0; i < 257; ++i) g.poke(0x004000 + i, {static_cast<uint8_t>(i + 1)});
       interrupts_on(g);
       g.source(0, 1, 0xFF2000);
       g.request(0, 0, false);
     },
     [](Groups& g) {
       // The first address in the code, 0x3000, is the destination. Element 255 holds 0xFF and
       // element 256 wraps to 0.
       EXPECT_EQ(g.peek(0x003000), 1);
       EXPECT_EQ(g.peek(0x0030FF), 0);
       EXPECT_EQ(g.peek(0x0030FE), 0xFF);
       EXPECT_EQ(g.peek(0x003100), 0) << "element 257 stays";
       EXPECT_EQ(full_pc(g.t), 0xFF2000u);
       EXPECT_EQ(g.peek16(g.t.r[kSSP] + 2), (kCode + 7) & 0xFFFF) << "the request comes after the whole move";
       // 256 elements at 5 cycles on an entry of 5, followed by the interrupt's own 16 within the
       // same step.
       EXPECT_EQ(g.cycles, 5u + 256u * 5u + 16u + 2u) << "the vector's two waits above internal RAM";
     }},
    {"0x6D 0xA2 moves from DTB:addr16 to the pointer in RL1", 66, {0x6D, 0xA2, 0x00, 0x40, 0x03},
     [](Groups& g) { g.set_reg_word(2, 0x3000), g.set_reg_word(3, 0x00FF), g.poke(0x004000, {7, 8, 9}); },
     [](Groups& g) {
       // RL1 holds 0x00FF3000, a full pointer that reaches bank 0xFF. The source is 0x4000 in the
       // data bank and the last byte of the code is the count, 3.
       EXPECT_EQ(g.peek(0xFF3000), 7);
       EXPECT_EQ(g.peek(0xFF3002), 9);
       EXPECT_EQ(g.peek(0xFF3003), 0);
       EXPECT_EQ(full_pc(g.t), kCode + 5);
     }},
    {"0x6D addr16,@RW0+disp8 takes the displacement from byte 4", 66, {0x6D, 0x30, 0x00, 0x30, 0x10, 0x04},
     [](Groups& g) { g.poke(0x000210, {1, 2, 3, 4, 5}); },
     [](Groups& g) {
       // The code holds 0x3000, then the displacement 0x10, then the count 4. The source is
       // therefore 0x0200 + 0x10 = 0x0210, and the fifth byte there must not be copied.
       EXPECT_EQ(g.peek(0x003000), 1);
       EXPECT_EQ(g.peek(0x003003), 4);
       EXPECT_EQ(g.peek(0x003004), 0);
       EXPECT_EQ(full_pc(g.t), kCode + 6);
     }},
    {"MOVM @A,@RW0+,#5 in bytes steps RW0 once by 1", 66, {0x6D, 0x0C, 0x05},
     [](Groups& g) { g.t.r[kAL] = 0x3000, g.poke(0x000200, {1, 2, 3, 4, 5, 6}); },
     [](Groups& g) {
       // The post-increment belongs to the addressing mode and not to the move: five bytes go
       // across, yet RW0 rises only from 0x0200 to 0x0201.
       EXPECT_EQ(g.reg_word(0), 0x0201u);
       EXPECT_EQ(g.peek(0x003004), 5);
       EXPECT_EQ(g.peek(0x003005), 0);
       EXPECT_EQ(full_pc(g.t), kCode + 3);
     }},
    {"A bank prefix before 0x6D is refused and the mode keeps its own bank", 66, {0x04, 0x6D, 0x08, 0x01},
     [](Groups& g) { g.t.r[kAL] = 0x3000, g.poke(0x000200, {0x5A}), g.poke(0xFF0200, {0xA5}); },
     [](Groups& g) {
       g.stop = g.step();
       EXPECT_EQ(g.stop, kStopRefusedPrefix);
       // Offset 0x0200 holds a different byte in each of the two banks. Finding 0x5A proves that
       // the source was read from bank 0 and that the move went ahead despite the refusal.
       EXPECT_EQ(g.peek(0x003000), 0x5A);
     }},
    {"A fill that rewrites its own count ends its step and goes on in the next", 70, {0x6E, 0xE1},
     // FILSWI DTB of 0xFFFF from RW0's own offset: every pass through the
     // bank sets the count back, so the fill never ends.
     [](Groups& g) { g.set_reg_word(0, 0xFFFF), g.set_a(0x0180FFFF); },
     [](Groups& g) {
       // A step therefore has to end after a bounded amount of work, or this call would never
       // return. Ending early isn't a fault: the stop code is 0, PC stays and the next step
       // continues.
       EXPECT_EQ(g.stop, 0);
       EXPECT_EQ(full_pc(g.t), kCode) << "the step ended before the fill did";
       EXPECT_NE(g.reg_word(0), 0u);
       EXPECT_EQ(g.step(), 0);
       EXPECT_EQ(full_pc(g.t), kCode);
     }},
};
INSTANTIATE_TEST_SUITE_P(Strings, Edge, ::testing::ValuesIn(kStringCases));

// Codes a kind lacks.
const EdgeCase kUndefinedCases[] = {
    // Kind 66 reads the vector with two waits: it lies above internal RAM.
    {"0x0D on kind 66 costs 15", 66, {0x0D}, none, [](Groups& g) { EXPECT_EQ(g.cycles, 15u + 2u); }},
    {"0x6F 0xFF on kind 66 costs 16", 66, {0x6F, 0xFF}, none, [](Groups& g) { EXPECT_EQ(g.cycles, 16u + 2u); }},
    {"0x0D elsewhere costs 22", 70, {0x0D}, none, [](Groups& g) { EXPECT_EQ(g.cycles, 22u); }},
    {"0x6F 0xFF elsewhere costs 22", 64, {0x6F, 0xFF}, none, [](Groups& g) { EXPECT_EQ(g.cycles, 22u); }},
    {"RETIQ on kind 70 pops nothing and pushes the exception frame", 70, {0x6F, 0x29},
     [](Groups& g) { g.poke16(kStack, 0xE0E0), g.t.r[kPS] = 0x00C0 | kFlagS; },
     [](Groups& g) {
       EXPECT_EQ(full_pc(g.t), 0xFF5000u);
       EXPECT_EQ(g.t.r[kSSP], kStack - 12);
       EXPECT_EQ(g.peek16(kStack - 12), 0x00E0u) << "the PS of the frame is the one before";
       EXPECT_EQ(g.peek16(kStack - 10), kCode & 0xFFFF);
       EXPECT_EQ(g.t.r[kPS], 0x00A0u) << "I cleared, S set, nothing reloaded";
     }},
    {"MUL A multiplies on kind 70", 70, {0x6F, 0x78}, [](Groups& g) { g.t.r[kAH] = 0x12FF, g.t.r[kAL] = 0x3402; },
     [](Groups& g) { EXPECT_EQ(g.t.r[kAL], 0xFFFEu); }},
    {"MUL A traps on kind 68", 68, {0x6F, 0x78}, [](Groups& g) { g.t.r[kAH] = 0x12FF, g.t.r[kAL] = 0x3402; },
     [](Groups& g) {
       EXPECT_EQ(g.t.r[kAL], 0x3402u);
       EXPECT_EQ(full_pc(g.t), 0xFF5000u);
     }},
    {"A bank prefix before an undefined code is switched off by the entry", 70, {0x04, 0x0D},
     [](Groups& g) {
       // The handler loads from offset 0x4000, which holds 0x11 in the data bank and 0x22 in bank
       // 0xFF. The loaded value shows whether the prefix outlived the trap.
       g.poke(0xFF5000, {0x52, 0x00, 0x40});  // MOV A,4000
       g.poke(0x004000, {0x11}), g.poke(0xFF4000, {0x22});
     },
     [](Groups& g) {
       // The first step took the prefix, this one traps, and the next one runs the handler's load.
       g.stop = g.step();
       EXPECT_EQ(g.stop, 0);
       EXPECT_EQ(full_pc(g.t), 0xFF5000u);
       g.stop = g.step();
       EXPECT_EQ(g.stop, 0);
       EXPECT_EQ(g.t.r[kAL], 0x11u) << "the handler reads the data bank";
     }},
    {"The saved PC of an undefined two-byte code is its first byte's", 70, {0x6E, 0x60}, none,
     [](Groups& g) {
       EXPECT_EQ(full_pc(g.t), 0xFF5000u);
       // The saved offset must not point at the second byte, 0x60, even though that byte decides
       // that the code is undefined.
       EXPECT_EQ(g.peek16(g.t.r[kSSP] + 2), kCode & 0xFFFF);
     }},
    {"A stack fault on kind 66 after SETSPC stores the frame at 0x000174", 66,
     {0x6F, 0x57, 0xFF, 0x07, 0x6F, 0x56, 0x00, 0x09, 0x6F, 0x5D, 0x4C},
     [](Groups& g) {
       g.t.r[kAL] = 0xBEEF;
       g.poke(0xFFFC00, {0x00, 0x60, 0xFF});  // vector 255
     },
     [](Groups& g) {
       // The eleven bytes are four instructions of 4, 4, 2 and 1 bytes. run took the first, and
       // the last, the push, causes the fault.
       for (int i = 0; i < 3; ++i) g.step();
       EXPECT_EQ(full_pc(g.t), 0xFF6000u);
       EXPECT_EQ(g.t.r[kSSP], kStack - 2) << "nothing but the push on the stack";
       // The frame is laid out as on the stack but at a fixed place: PS at 0x0174, PC at 0x0176
       // and AL at 0x017C. The push itself completed, so the saved PC is the one after it.
       EXPECT_EQ(g.peek16(0x00017C), 0xBEEFu);
       EXPECT_EQ(g.peek16(0x000176), (kCode + 11) & 0xFFFF);
       EXPECT_EQ(g.peek16(0x000174), 0x00A0u);
       EXPECT_FALSE(g.t.stack.enabled) << "the fault turns the check off";
     }},
};
INSTANTIATE_TEST_SUITE_P(Undefined, Edge, ::testing::ValuesIn(kUndefinedCases));

}  // namespace
}  // namespace wd513s1

namespace wd513s1 {
namespace {

// The groups' add and subtract write their flags from the result's bits;
// the ALU routines the other instructions use reach them by compares.
// Both must agree on every width, with and without the carry in, at the
// values where a carry, an overflow, a sign or a zero begins.
template <ea_group::AluOp Op, int W>
void expect_groups_flags_as_the_alus(CoreTest& c, uint32_t a, uint32_t b, bool carry_in) {
  Target& t = c.t;
  constexpr bool add = Op == ea_group::kAdd || Op == ea_group::kAddCarry;
  constexpr bool with_carry = Op == ea_group::kAddCarry || Op == ea_group::kSubBorrow;
  // The suppression of flag changes has to be off, or compute would leave the flags as they were
  // and the comparison would mean nothing.
  t.prefix.ncc = kOff;
  // The same target serves every call, so PS is set up anew each time. The upper bits hold a
  // pattern that must survive, and the low four start clear except for C.
  t.r[kPS] = 0xA0F0 | (carry_in ? kFlagC : 0);
  const uint32_t r = ea_group::compute<Op, W>(t, a, b);
  // Taken before the ALU routine runs, so nothing that routine does to the target can affect the
  // flags being compared.
  const uint32_t flags = t.r[kPS] & 0xF;
  // The plain operations have to ignore a C that is set, so the carry is passed on only for the
  // two that use it.
  const uint32_t carry = with_carry && carry_in ? 1 : 0;
  const uint32_t expected = add ? alu_add(t, a, b, carry, 8 * W) : alu_sub(t, a, b, carry, 8 * W);
  SCOPED_TRACE(testing::Message() << std::hex << "op " << static_cast<int>(Op) << " width " << W << ": " << a << ", "
                                  << b << ", carry " << carry_in);
  EXPECT_EQ(r, expected);
  // The ALU keeps its flags in four separate fields, each already at its bit position in PS, so
  // joining them gives the low four bits.
  EXPECT_EQ(flags, t.alu.c | t.alu.n | t.alu.z | t.alu.v);
  EXPECT_EQ(t.r[kPS] & ~0xFu, 0xA0F0u) << "the other bits of PS kept";
}

template <int W>
void expect_widths_flags(CoreTest& c) {
  // For W 4 the mask is spelled out because 1u << 32 is undefined. The sign bit s is 0x80 for a
  // byte, and the mask m is 0xFF.
  constexpr uint32_t m = W == 4 ? 0xFFFFFFFFu : (1u << 8 * W) - 1, s = 1u << (8 * W - 1);
  // The values sit on both sides of 0, of the sign bit and of the largest value. For bytes, 0x7F +
  // 1 = 0x80 turns on N and V, and 0xFF + 1 = 0 turns on Z and C. The two 5A and A5 patterns add
  // ordinary mixed bits.
  const uint32_t values[] = {0, 1, 2, s - 2, s - 1, s, s + 1, m - 1, m, 0x5A5A5A5A & m, 0xA5A5A5A5 & m};
  for (uint32_t a : values)
    for (uint32_t b : values)
      for (bool carry_in : {false, true}) {
        expect_groups_flags_as_the_alus<ea_group::kAdd, W>(c, a, b, carry_in);
        expect_groups_flags_as_the_alus<ea_group::kAddCarry, W>(c, a, b, carry_in);
        expect_groups_flags_as_the_alus<ea_group::kSub, W>(c, a, b, carry_in);
        expect_groups_flags_as_the_alus<ea_group::kSubBorrow, W>(c, a, b, carry_in);
      }
}

TEST_F(CoreTest, TheGroupsAddAndSubtractFlagsAgreeWithTheAlus) {
  expect_widths_flags<1>(*this);
  expect_widths_flags<2>(*this);
  expect_widths_flags<4>(*this);
}

}  // namespace
}  // namespace wd513s1

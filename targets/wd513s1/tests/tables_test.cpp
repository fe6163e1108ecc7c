// The cycle counts of the first-byte instructions on each core kind, and
// the PC advance of every first byte against the disassembler's length.
#include <vector>

#include "targets/iface/dasm.h"
#include "targets/wd513s1/addressing_routines.h"
#include "targets/wd513s1/handlers.h"
#include "targets/wd513s1/tests/core_fixture.h"

namespace wd513s1 {
namespace {

// Checks three properties of the core: which routine sits in which table slot, how many cycles a
// step costs, and how far PC moves. The stepping tests share one pattern: SetUp is called again
// for each combination, chip selects the core kind, registers and code bytes are placed, and one
// step runs. The order of kinds here is also the column order of the expected cycles, so the two
// must change together.
inline constexpr int kKinds[4] = {66, 68, 64, 70};

// The table holds the first-byte handlers and, from the kEa bases on, the addressing routines,
// whose template argument equals the distance from their base.
TEST(HandlerTable, Layout) {
  EXPECT_EQ(kHandlerTable[0x6C], &op::group_6c);
  EXPECT_EQ(kHandlerTable[0x6E], &op::group_6e);
  EXPECT_EQ(kHandlerTable[0x6F], &op::group_6f);
  for (int b = 0x70; b <= 0x78; ++b) EXPECT_EQ(kHandlerTable[b], &op::group_modes);
  EXPECT_EQ(kHandlerTable[0x0D], &op::undefined);
  EXPECT_EQ(kHandlerTable[kEaReadBase], &ea::read_routine<0>);
  EXPECT_EQ(kHandlerTable[kEaReadPointerBase + 0x0C], &ea::read_pointer_routine<0x0C>);
  EXPECT_EQ(kHandlerTable[kEaWriteBase + 0x1E], &ea::write_routine<0x1E>);
  EXPECT_EQ(kHandlerTable[kEaAddressBase + 31], &ea::address_routine<31>);
}

// One step to time: bytes go to kCode, setup prepares the registers the timing depends on, and
// name appears only in the failure message.
struct CycleCase {
  const char* name;
  std::vector<uint8_t> bytes;
  void (*setup)(Target&);
  uint32_t cycles[4];  // core kinds 66 / 68 / 64 / 70
};

void none(Target&) {}
// A nonzero AH selects the long multiplication: MULU A takes 7 cycles here against 3 in its short
// case.
void ah_3(Target& t) { t.r[kAH] = 3; }
void divide_by_zero(Target& t) { t.r[kAH] = 100, t.r[kAL] = 0; }
// 0x1000 / 0x10 is 0x100, one more than a byte quotient can hold.
void divide_overflow(Target& t) { t.r[kAH] = 0x1000, t.r[kAL] = 0x10; }
void divide_done(Target& t) { t.r[kAH] = 100, t.r[kAL] = 10; }
// The compare cases have an immediate of 0, so AL = 1 differs from it and the branch is taken.
void al_1(Target& t) { t.r[kAL] = 1; }
void z_set(Target& t) { t.r[kPS] |= kFlagZ; }
void a_at_300(Target& t) { t.r[kAL] = 0x300; }

// Typed from the instruction tables, independently of the module's rows.
const CycleCase kCycleCases[] = {
    {"NOP", {0x00}, none, {1, 1, 1, 1}},
    {"ADD A,dir", {0x20, 0x10}, none, {3, 5, 5, 5}},
    {"CMP A", {0x23}, none, {2, 1, 1, 1}},
    {"MULU A short", {0x27}, none, {3, 3, 3, 3}},
    {"MULU A", {0x27}, ah_3, {7, 7, 7, 7}},
    {"MULUW A short", {0x2F}, none, {3, 3, 3, 3}},
    {"MULUW A", {0x2F}, ah_3, {11, 11, 11, 11}},
    {"DIVU A by 0", {0x26}, divide_by_zero, {3, 3, 3, 3}},
    {"DIVU A overflow", {0x26}, divide_overflow, {6, 7, 7, 7}},
    {"DIVU A", {0x26}, divide_done, {14, 15, 15, 15}},
    {"CBNE taken", {0x2A, 0x00, 0x00}, al_1, {4, 5, 5, 5}},
    {"CBNE not taken", {0x2A, 0x00, 0x00}, none, {3, 4, 4, 4}},
    {"CWBNE taken", {0x3A, 0x00, 0x00, 0x00}, al_1, {4, 5, 5, 5}},
    {"CWBNE not taken", {0x3A, 0x00, 0x00, 0x00}, none, {3, 4, 4, 4}},
    {"MOV A,dir", {0x40, 0x10}, none, {2, 3, 3, 3}},
    {"MOV dir,#imm8", {0x44, 0x10, 0x55}, none, {3, 5, 5, 5}},
    {"MOVW A,SP", {0x46}, none, {2, 1, 1, 1}},
    {"MOV A,addr16", {0x52, 0x00, 0x10}, none, {2, 4, 4, 4}},
    {"PUSHW A", {0x4C}, none, {3, 4, 4, 4}},
    {"PUSHW rlst 0x81", {0x4F, 0x81}, none, {11, 31, 31, 31}},
    {"POPW rlst 0x81", {0x5F, 0x81}, none, {11, 27, 27, 27}},
    {"POPW PS", {0x5E}, none, {3, 4, 4, 4}},
    {"MOV A,R0", {0x80}, none, {1, 2, 1, 2}},
    {"MOV R0,A", {0x90}, none, {1, 2, 2, 2}},
    {"MOVW A,@RW0+disp8", {0xB8, 0x00}, none, {3, 5, 4, 5}},
    {"MOVN A,#0", {0xD0}, none, {1, 1, 1, 1}},
    {"BZ taken", {0xF0, 0x00}, z_set, {3, 4, 4, 4}},
    {"BZ not taken", {0xF0, 0x00}, none, {2, 3, 3, 3}},
    {"BHI taken", {0xFF, 0x00}, none, {3, 4, 4, 4}},
    {"BRA", {0x60, 0x00}, none, {3, 4, 4, 4}},
    {"CALL addr16", {0x64, 0x00, 0x10}, none, {5, 6, 6, 6}},
    {"CALLP addr24", {0x65, 0x00, 0x10, 0xFF}, none, {7, 10, 10, 10}},
    {"RET", {0x67}, none, {4, 4, 4, 4}},
    {"RETP", {0x66}, none, {5, 6, 6, 6}},
    {"RETI", {0x6B}, none, {9, 15, 15, 15}},
    {"LINK #2", {0x08, 0x02}, none, {6, 6, 5, 6}},
    {"ZEXTW", {0x1D}, none, {2, 1, 1, 1}},
    {"SWAP", {0x16}, none, {3, 3, 3, 3}},
    {"ADDL A,#imm32", {0x18, 1, 0, 0, 0}, none, {4, 4, 4, 4}},
    {"CMPL A,#imm32", {0x1B, 1, 0, 0, 0}, none, {3, 3, 3, 3}},
    {"JCTX @A", {0x13}, a_at_300, {9, 14, 14, 14}},
    {"MOVEA RW0,RW0", {0x79, 0x00}, none, {3, 3, 3, 3}},
    {"MOVEA RW0,@RW0", {0x79, 0x08}, none, {2, 2, 2, 2}},
    {"MOV R0,R1", {0x7A, 0x01}, none, {2, 3, 2, 3}},
    {"MOV R0,@RW0", {0x7A, 0x08}, none, {3, 4, 4, 4}},
    {"XCH R0,R1", {0x7E, 0x01}, none, {4, 7, 4, 7}},
    {"XCHW RW0,@RW0", {0x7F, 0x08}, none, {5, 9, 8, 9}},
};

class CycleTable : public CoreTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CycleTable, EachKindTakesItsColumn) {
  const CycleCase& c = GetParam();
  for (int k = 0; k < 4; ++k) {
    // The step for the previous kind has changed registers and possibly memory, so each column
    // starts from SetUp again.
    SetUp();
    chip(kKinds[k]);
    set_reg_word(0, 0x0200);
    // Runs after the common register values are set, so a case can override them.
    c.setup(t);
    for (size_t i = 0; i < c.bytes.size(); ++i) poke(kCode + static_cast<uint32_t>(i), {c.bytes[i]});
    EXPECT_EQ(cycles_of_step(), c.cycles[k]) << c.name << " on core kind " << kKinds[k];
  }
}

INSTANTIATE_TEST_SUITE_P(FirstByte, CycleTable, ::testing::ValuesIn(kCycleCases));

// The handlers made for one first byte name its cycle entry themselves:
// each must charge its own byte's, on every core kind (no access of the
// fixture's bank 0 costs a wait).
TEST_F(CoreTest, AHandlerMadeForOneFirstByteChargesThatBytesEntry) {
  const std::vector<uint8_t> kCodes[] = {
      {0x38, 0x34, 0x12}, {0x39, 0x34, 0x12}, {0x3B, 0x34, 0x12}, {0x3C, 0x34, 0x12}, {0x3D, 0x34, 0x12},
      {0x3E, 0x34, 0x12}, {0x4A, 0x34, 0x12}, {0x5A, 0x00, 0x20}, {0x5B, 0x00, 0x20}, {0xB8, 0x02},
      {0xBB, 0x02},       {0xC8, 0x02},       {0xCB, 0x02},       {0xC0, 0x02}};
  for (int kind : kKinds)
    for (const std::vector<uint8_t>& c : kCodes) {
      SetUp();
      chip(kind);
      // Gives the register-indirect forms a known operand address: 0xB8 with displacement 2 reads
      // at 0x2002.
      for (int i = 0; i < 4; ++i) set_reg_word(i, 0x2000);
      for (size_t i = 0; i < c.size(); ++i) poke(kCode + static_cast<uint32_t>(i), {c[i]});
      // The expected value goes from first byte to entry number to cycle count, with no wait
      // added.
      EXPECT_EQ(cycles_of_step(), t.cycles[kSingleEntry[c[0]]])
          << "byte " << std::hex << int{c[0]} << " on core kind " << std::dec << kind;
    }
}

// Bytes whose instruction loads PC instead of advancing it, and those
// whose handler is not a first-byte instruction of its own.
bool loads_pc(int op) {
  return op == 0x13 || op == 0x61 || op == 0x62 || op == 0x63 || op == 0x66 || op == 0x67 || op == 0x6B;
}
bool not_first_byte(int op) { return op == 0x0D || (op >= 0x6C && op <= 0x78); }
bool is_call(int op) { return op == 0x64 || (op >= 0xE0 && op <= 0xEF); }
bool is_software_interrupt(int op) { return op == 0x01 || (op >= 0x68 && op <= 0x6A); }

TEST_F(CoreTest, EveryFirstByteAdvancesPcByTheDisassemblersLength) {
  static constexpr uint8_t kEaBytes[] = {0x00, 0x08, 0x0C, 0x10, 0x18, 0x1C, 0x1E, 0x1F};
  int checked = 0;
  for (int kind : kKinds) {
    for (int op = 0; op < 256; ++op) {
      if (loads_pc(op) || not_first_byte(op)) continue;
      const bool ea_form = op >= 0x79 && op <= 0x7F;
      for (uint8_t b1 : ea_form ? std::vector<uint8_t>(std::begin(kEaBytes), std::end(kEaBytes))
                                : std::vector<uint8_t>{0x00}) {
        SetUp();
        chip(kind);
        set_reg_word(0, 0x0200);
        // Zero operand bytes make a branch displacement 0, so its target is the next instruction:
        // BRA advances PC by 2, and a conditional branch gives its length whether taken or not.
        const uint8_t bytes[7] = {static_cast<uint8_t>(op), b1, 0, 0, 0, 0, 0};
        for (int i = 0; i < 7; ++i) poke(kCode + static_cast<uint32_t>(i), {bytes[i]});
        step();
        uint32_t next = t.r[kPC];
        // PC already holds the call's target, so the length is taken from the return address on
        // top of the system stack.
        if (is_call(op)) next = peek16(t.r[kSSP]);
        if (op == 0x65) next = peek16(t.r[kSSP]);
        // An interrupt leaves one more word on top of the return address, hence the offset of 2.
        if (is_software_interrupt(op)) next = peek16(t.r[kSSP] + 2);
        // The subtraction is cut to 16 bits like PC itself, so a start at 0xFFFE and a next
        // address of 0x0001 would give 3.
        const uint32_t advance = (next - (kCode & 0xFFFF)) & 0xFFFF;
        EXPECT_EQ(advance, static_cast<uint32_t>(wvdi::DasmInstructionLength(kind, bytes)))
            << "byte " << std::hex << op << " " << int{b1} << " on core kind " << std::dec << kind;
        ++checked;
      }
    }
  }
  // Guards against exclusions that silently empty the loop. Of 256 bytes 21 are skipped; 228 run
  // once and the 7 with an addressing byte run 8 times, so each kind makes 284 checks, 1136 in all
  // against a floor of 920.
  EXPECT_GT(checked, 4 * 230);
}

}  // namespace
}  // namespace wd513s1

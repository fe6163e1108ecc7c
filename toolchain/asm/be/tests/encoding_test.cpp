// Instruction encoding: every row and addressing mode against bytes
// taken from the instruction set's encoding tables, the diagnostics of
// operands that cannot be encoded, and the relocation items of fields
// the linker completes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::be {
namespace {

using Options = std::vector<std::pair<OptId, int32_t>>;

// Without the A suffix bit. Rows for other cores write the number out, such as 5 | 0x10000 for
// core 5 with the suffix.
constexpr uint32_t kFullCore = 1;

// Takes source text through the front end, the encoding pass and branch sizing, then reads the
// results back from the statement list as hex text or relocation items. The state in `run` carries
// everything from one step to the next, so a test assembles first and looks at the code
// afterwards.
class Encoding : public fe::test::FeFixture {
 protected:
  // Assembles `body` at 0x1000 of an absolute code section; the core is
  // the full one unless `core` names another.
  void assemble(const std::string& body, const Options& options = {}, uint32_t core = kFullCore,
                const std::string& section = " .SECTION C, CODE, LOCATE=0x1000\n") {
    // Options go in before any pass runs. Both the set flag and the value are written, since an
    // option may be looked up by either.
    for (auto [id, value] : options) {
      run.options[id].set = true;
      run.options[id].value = value;
      // The overflow modes exclude each other, as their option handler says.
      if (id == kOpt_OVFM0) run.options[kOpt_OVFM1].set = run.options[kOpt_OVFM2].set = false;
    }
    run.cpu.core_kind = core;
    // `section` opens the source, so a caller can choose another section or bring its own
    // directives inside `body`. With the default at 0x1000, the branch target 0x1010 in the tables
    // is 9 bytes past the end of a 7-byte compare branch, hence its last byte 09.
    intermediate(section + body + "\n .END\n");
    fe::run_front_end(run);
    back_end();
  }
  // Kept apart from assemble so that a test can change symbols or sections between the front end
  // and the encoding. Branch sizing has to come second, as it works on the statements the first
  // pass has encoded, and the lengths are settled only after it.
  void back_end() {
    run.phase = Phase::BE;
    run_back_end(run);
    run.phase = Phase::OSY;
    run_branch_sizing(run);
  }

  // Directives are left out, so indexes count instructions alone. In " MOVW RW0,@RW1+K\nK .EQU
  // 4\nL: NOP\n .DATA.W L" the list has two entries, and the bytes of the data directive do not
  // show up in the hex text.
  std::vector<const fe::StatementRecord*> instructions() {
    std::vector<const fe::StatementRecord*> v;
    for (const fe::StatementRecord* r = run.fe.statements.head; r; r = r->next)
      if (r->kind == fe::kStmtInstruction && r->machine) v.push_back(r);
    return v;
  }

  // The machine code of every instruction, in hex.
  std::string bytes() {
    std::string s;
    for (const fe::StatementRecord* r : instructions()) {
      // A statement that has a length but no code buffer prints EE for each byte, so the length
      // can still be read from a failure instead of the test dereferencing null.
      for (int i = 0; i < r->machine->code_length; ++i) {
        // Two hex digits and the terminating null take three of the four bytes.
        char b[4];
        std::snprintf(b, sizeof b, "%02X", r->machine->code ? r->machine->code[i] : 0xEE);
        if (!s.empty()) s += ' ';
        s += b;
      }
    }
    return s;
  }

  // Null stands both for an index past the last instruction and for an instruction without items,
  // so a test that expects items checks the instruction count first.
  const RelocItem* relocations(size_t instruction) {
    std::vector<const fe::StatementRecord*> v = instructions();
    return instruction < v.size() ? v[instruction]->machine->relocations : nullptr;
  }
};

// --- Every row and addressing mode ---

struct BytesCase {
  const char* source;
  // Compared as text: upper-case hex pairs with one space between them and none at the ends.
  const char* bytes;
};

const BytesCase kBytesCases[] = {
#include "toolchain/asm/be/tests/encoding_cases.inc"
};

// Printed as a quoted string with escapes, which keeps a source of several statements on one line
// of the test output.
void PrintTo(const BytesCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.source)); }

class Bytes : public Encoding, public ::testing::WithParamInterface<BytesCase> {};

TEST_P(Bytes, MatchTheEncodingTables) {
  assemble(GetParam().source);
  // A row must assemble without any diagnostic, warnings included; forms that report something
  // belong in the table of checks further down.
  EXPECT_EQ(messages(), std::vector<int>{}) << printed();
  EXPECT_EQ(bytes(), GetParam().bytes) << GetParam().source;
}

// Named by position and mnemonic, so that a failure shows which line.
std::string case_name(const ::testing::TestParamInfo<BytesCase>& info) {
  std::string text = info.param.source;
  // The search is for a colon followed by a space, which ends a label. A qualifier such as
  // DTB:@RW2 has no space after its colon and is not taken for one. From "L: BRA L" the name gets
  // BRA, because the scan starts after the colon and skips blanks.
  const size_t colon = text.rfind(": ");
  size_t at = text.find_first_not_of(' ', colon == std::string::npos ? 0 : colon + 1);
  // The index makes the name unique, which GoogleTest requires, since many rows share a mnemonic:
  // the first row, if it held " MOV A,R0", would be 0_MOV.
  std::string name = std::to_string(info.index) + "_";
  // Stops at the first character a test name could not hold. If the text has nothing but blanks,
  // `at` is npos and the loop does not run. The cast matters because isalnum is undefined for
  // negative char values.
  for (; at < text.size() && std::isalnum(static_cast<unsigned char>(text[at])); ++at) name += text[at];
  return name;
}

INSTANTIATE_TEST_SUITE_P(Table, Bytes, ::testing::ValuesIn(kBytesCases), case_name);

// --- Diagnostics, options and the choices that depend on them ---

struct CheckCase {
  // Rows fill the members by position, so one that needs `insert` must also spell out the options
  // and the core before it, even when they are the defaults.
  const char* name;
  const char* source;
  const char* bytes;
  // Numbers in the order they are reported, duplicates included: two statements out of range give
  // {541, 541}, and one that is encoded twice must still give a single entry.
  std::vector<int> messages;
  Options options = {};
  uint32_t core = kFullCore;
  const char* insert = "";   // printed with the diagnostics
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Checks : public Encoding, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(Checks, ReportAndEncode) {
  const CheckCase& c = GetParam();
  assemble(c.source, c.options, c.core);
  // All three checks are non-fatal, so one run shows whether the diagnostics, their wording or the
  // code went wrong.
  EXPECT_EQ(messages(), c.messages) << printed();
  EXPECT_NE(printed().find(c.insert), std::string::npos) << printed();
  EXPECT_EQ(bytes(), c.bytes) << c.source;
}

// The loose mode: 0x1234 in a byte immediate is cut to 34 without a message, but 0x1000000 is
// still reported. Vector numbers stay exact even here.
const Options kOvfm0{{kOpt_OVFM0, 1}};
// Turns the range error into a warning: the number is still 541 and the bytes are the same, so
// only the printed prefix, such as W1541A, tells them apart.
const Options kOvfw{{kOpt_OVFW, 1}};

// Fields out of range are still encoded, cut to their width. Branches count from the end of the
// instruction: BRA $+200 is two bytes long, so its displacement is 198, written C6 although a
// signed byte ends at 127; CBNE A,#1,$-200 has three bytes, and -203 leaves 35. For MVW the opcode
// follows the value: 255 takes 42 FF, -1 and 0xFFFF take 43 FF, and 256 fits neither byte form and
// takes 4A 00 01. Operands with no valid encoding give the single byte 00.
INSTANTIATE_TEST_SUITE_P(
    Table, Checks,
    ::testing::Values(
        // The accumulator's increments are additions of 1 in its size.
        CheckCase{"IncrementA", " INC A\n DECW A\n INCL A\n DECL A", "30 01 39 01 00 18 01 00 00 00 19 01 00 00 00", {}},
        // Failed statements are reported and assemble as NOP.
        CheckCase{"ByteMoveFromAWordRegister", " MOV A,RW3", "00", {543}},
        CheckCase{"OneOperandFormOfAnotherOperand", " XORW RW7", "00", {639}},
        CheckCase{"AddAToA", " ADD A,A", "00", {639}},
        CheckCase{"MovToPcb", " MOV PCB,A", "00", {802}},
        CheckCase{"RightShiftByR1", " ASR A,R1", "00", {802}},
        CheckCase{"PostIncrementOfRw4", " MOV A,@RW4+", "00", {802}},
        CheckCase{"RegisterPairOtherThanRw7", " MOV A,@RW0+RW6", "00", {802}},
        CheckCase{"RegisterPairReversed", " MOV A,@RW7+RW0", "00", {802}},
        CheckCase{"LongRegisterAlone", " MOV A,@RL1", "00", {543}},
        CheckCase{"DisplacementBesideALongRegisterInAnEa", " ADDW A,@RL1+2", "00", {543}},
        CheckCase{"NestedIndirection", " MOV A,@@RW0", "00", {629}},
        CheckCase{"BankQualifierOnARegister", " MOV A,DTB:R1", "00", {542}},
        CheckCase{"SpaceQualifierAgainstTheKind", " INC I:0x20", "00", {756, 639}},
        CheckCase{"SpaceQualifierAgainstTheKindStillEncodes", " ADD A,D:0x20", "74 1F 20 00", {}},
        CheckCase{"TwoContradictingSpaces", " XCH R2,S:S:0x20", "00", {756, 554, 639}},
        CheckCase{"TwoBankQualifiers", " MOVW A,ADB:DTB:0x1234", "06 5A 34 12", {554}},
        CheckCase{"SixteenBitQualifierOnRw6", " MOVW RW0,@RW6+4\\16", "7B 16 04", {626}},
        CheckCase{"EightBitQualifierOnPc", " MOVW RW0,@PC+4\\8", "7B 1E 04 00", {626}},
        CheckCase{"TwoSizeQualifiers", " MOVW RW0,@RW1+4\\8\\16", "7B 11 04", {626}},
        CheckCase{"DisplacementBeforePc", " MOVW A,@0x10+PC", "73 9E 10 00", {}},
        CheckCase{"DisplacementBeforeARegister", " MOVW A,@-2+RW1", "B9 FE", {}},
        // A direct address is a full address whose low byte is kept.
        CheckCase{"DirectAddressInThePage", " MOV A,S:0x1234", "40 34", {}},
        CheckCase{"DirectAddressBeyondSixteenBits", " MOV A,S:0x12345", "40 45", {541}},
        // Displacement sizes.
        CheckCase{"Rw6DisplacementTooLong", " MOVW RW0,@RW6+200", "7B 16 C8", {541}},
        CheckCase{"Rw6DisplacementTooLongWarns", " MOVW RW0,@RW6+200", "7B 16 C8", {541}, kOvfw},
        CheckCase{"DisplacementBeyondSixteenBits", " MOVW RW0,@RW1+0x12345", "7B 19 45 23", {541}},
        CheckCase{"EightBitQualifierOnALongDisplacement", " MOVW RW0,@RW1+200\\8", "7B 11 C8", {541}},
        CheckCase{"SixteenBitQualifierOnASmallDisplacement", " MOVW RW0,@RW1+4\\16", "7B 19 04 00", {}},
        CheckCase{"ForwardDisplacementTakesSixteenBits", " MOVW RW0,@RW1+K\nK .EQU 4", "7B 19 04 00", {}},
        CheckCase{"ForwardDisplacementWithoutBranchSizing", " MOVW RW0,@RW1+K\nK .EQU 4\nL: NOP\n .DATA.W L",
                  "7B 19 04 00 00", {}, {{kOpt_XOforward, 1}}},
        CheckCase{"ForwardAddspTakesSixteenBits", " ADDSP #K\nK .EQU 4", "1F 04 00", {}},
        // Immediates by overflow mode.
        CheckCase{"ByteImmediateExact", " MOV A,#0x1234", "42 34", {541}},
        CheckCase{"ByteImmediateExactWarns", " MOV A,#0x1234", "42 34", {541}, kOvfw},
        CheckCase{"ByteImmediateLoose", " MOV A,#0x1234", "42 34", {}, kOvfm0},
        CheckCase{"ByteImmediateLooseBeyond24Bits", " MOV A,#0x1000000", "42 00", {541}, kOvfm0},
        CheckCase{"NegativeByteImmediate", " MOV A,#-129", "42 7F", {541}},
        CheckCase{"VectorNumberAlwaysExact", " CALLV #16", "E0", {541}, kOvfm0},
        CheckCase{"AddressExact", " MOVW A,0x12345", "5A 45 23", {541}},
        CheckCase{"AddressLoose", " MOVW A,0x12345", "5A 45 23", {}, kOvfm0},
        CheckCase{"IoAddressExact", " MOV A,I:0x120", "50 20", {541}},
        CheckCase{"BranchOutOfRange", " BRA $+200", "60 C6", {541}},
        CheckCase{"BranchOutOfRangeWarns", " BRA $+200", "60 C6", {541}, kOvfw},
        CheckCase{"CompareBranchOutOfRange", " CBNE A,#1,$-200", "2A 01 35", {541}},
        CheckCase{"RangeReportedOncePerExpression", " MOV A,#K\nK .EQU 0x1234", "42 34", {541}},
        // The string guard of the FX cores.
        CheckCase{"StringGuardOnFx", " MOVS ADB,DTB", "4E 24 BF 6E 09 5E", {}, {{kOpt_movs_16FX, 1}}, 5},
        CheckCase{"StringGuardOnCommonObject", " MOVSW SPB,PCB", "4E 24 BF 6E 2C 5E", {}, {{kOpt_movs_16FX, 1}}, 6},
        CheckCase{"NoStringGuardOnAnASuffixChip", " MOVS ADB,DTB", "6E 09", {}, {{kOpt_movs_16FX, 1}}, 5 | 0x10000},
        CheckCase{"NoStringGuardWithoutTheOption", " MOVS ADB,DTB", "6E 09", {}, {}, 5},
        CheckCase{"StringBankWithoutCode", " SCEQ USB", "00", {802}},
        // Bank prefixes.
        CheckCase{"PrefixOfTheSecondOperand", " MOV R0,ADB:0x1234", "06 7A 1F 34 12", {}},
        CheckCase{"NoPrefixForTheDefaultBank", " MOVW A,ADB:@RW2", "73 8A", {}},
        CheckCase{"PrefixOtherThanTheDefault", " MOVW A,DTB:@RW2", "05 73 8A", {}},
        CheckCase{"NoPrefixForIo", " MOV I:0x20,#1", "54 20 01", {}},
        CheckCase{"NoPrefixForSpRelative", " MOVW A,DTB:@SP+2", "6F 62 02", {}},
        CheckCase{"PrefixOfAJumpThroughMemory", " JMP ADB:@0x1234", "06 73 1F 34 12", {}},
        CheckCase{"NoPrefixOfAJumpThroughARegister", " JMP ADB:@RW1", "73 01", {}},
        CheckCase{"PrefixOfABitOperand", " SETB ADB:0x1234:3", "06 6C 7B 34 12", {}},
        CheckCase{"ThirdOperandOfACompareBranchDoesNotCount", " CBNE DTB:@RW2,#1,$", "05 70 EA 01 FB", {}},
        CheckCase{"NoPrefixForRlDisplacements", " MOV A,DTB:@RL0+4", "6F 40 04", {}},
        CheckCase{"NoPrefixForTheSourceOfMovx", " MOVX A,ADB:@SP+4\n MOVX A,ADB:@RL0+4", "6F 61 04 6F 20 04", {}},
        CheckCase{"PrefixOfADecrementBranch", " DBNZ ADB:@RW0,$", "06 74 E8 FC", {}},
        CheckCase{"PrefixOfABitSource", " MOVB A,ADB:0x1234:1", "06 6C 19 34 12", {}},
        CheckCase{"PrefixOfJctx", " JCTX ADB:@A", "06 13", {}},
        // The operand a diagnostic names.
        CheckCase{"StringSourceBank", " MOVS DTB,USB", "00", {802}, {}, kFullCore, "(in operand 2)"},
        CheckCase{"CompareBranchTarget", " CBNE A,#1,$+200", "2A 01 C5", {541}, {}, kFullCore, "(in operand 3)"},
        CheckCase{"DecrementBranchTarget", " DBNZ R0,$+200", "74 E0 C5", {541}, {}, kFullCore, "(in operand 2)"},
        CheckCase{"BitMoveWithoutA", " MOVB 0x20:1,0x30:2", "00", {639}, {}, kFullCore, "(in operand 1)"},
        CheckCase{"AddToARegister", " ADD R1,R2", "00", {639}, {}, kFullCore, "(in operand 2)"},
        CheckCase{"ExchangeAWithItself", " XCH A,A", "00", {639}, {}, kFullCore, "(in operand 2)"},
        CheckCase{"StackPointerFromAWordRegister", " MOVW SP,RW0", "00", {802}, {}, kFullCore, "(in operand 2)"},
        CheckCase{"LongRegisterFromALongRegister", " MOVL RL0,RL1", "00", {802}, {}, kFullCore, "(in operand 2)"},
        CheckCase{"RpFromA", " MOV RP,A", "00", {639}, {}, kFullCore, "(in operand 2)"},
        CheckCase{"LongImmediateToMemory", " MOVL 0x1234,#1", "00", {639}, {}, kFullCore, "(in operand 2)"},
        CheckCase{"ProgramMoveOfAToAtA", " MOVP @A,A", "00", {802}, {}, kFullCore, "(in operand 2)"},
        CheckCase{"ProgramMoveOfAByteRegister", " MOVP 0x123456,R1", "00", {802}, {}, kFullCore, "(in operand 2)"},
        CheckCase{"BlockMoveBetweenRegisters", " MOVM @RW0,@RW1,#5", "00", {639}, {}, kFullCore, "(in operand 2)"},
        // The symmetric exchange, and the block move from @A to an address.
        CheckCase{"ExchangeWithAWritten", " XCH R1,A\n XCHW RW1,A", "72 E1 73 E1", {}},
        CheckCase{"BlockMoveFromAtAToAnAddress", " MOVM 0x1234,@A,#5", "6D 9F 34 12 05", {}},
        // Sizes fixed by the form.
        CheckCase{"SixteenBitQualifierOnRl", " MOV A,@RL0+4\\16", "6F 40 04", {626}},
        CheckCase{"SixteenBitQualifierOnSp", " MOVW A,@SP+4\\16", "6F 62 04", {626}},
        CheckCase{"EightBitQualifierOnAnAbsoluteAddress", " MOVW A,@0x1234\\8", "73 9F 34 12", {626}},
        // Ranges of code addresses and absolute forms.
        CheckCase{"JumpOutOfTheBank", " JMP 0x12345", "62 45 23", {541}},
        CheckCase{"FarJumpBeyond24Bits", " JMPP 0x1234567", "63 67 45 23", {541}},
        CheckCase{"PcDisplacementBeyond16Bits", " MOVW A,@PC+0x12345", "73 9E 45 23", {541}},
        CheckCase{"IoBitAddressBeyond8Bits", " WBTS I:0x120:1", "6C C1 20", {541}},
        CheckCase{"ByteImmediateExactUnderOvfm2", " MOV A,#0x1234", "42 34", {541}, {{kOpt_OVFM2, 1}}},
        CheckCase{"VectorImmediateAlwaysExact", " INT #256", "68 00", {541}, kOvfm0},
        // Diagnostics of statements encoded again once branches are sized
        // appear once.
        CheckCase{"ForwardImmediateWithTwoBanks", " MOVW ADB:DTB:0x1234,#K\nK .EQU 5", "06 73 DF 34 12 05 00", {554}},
        CheckCase{"CompareBranchWithTwoBanks", " CBNE ADB:DTB:0x1234,#1,0x1010", "06 70 FF 34 12 01 09", {554}},
        CheckCase{"BitBranchInTheWrongSpace", " SBBS I:0x20:1,0x1010", "6C E1 20 0C", {756}},
        // The pseudo-moves take the shortest move of a known value.
        CheckCase{"PseudoMoveNibble", " MV A,#0\n MV A,#15", "D0 DF", {}},
        CheckCase{"PseudoMoveByte", " MV A,#16\n MV A,#255\n MV A,#-1\n MV A,#-128", "42 10 42 FF 42 FF 42 80", {}},
        CheckCase{"PseudoMoveByteOutOfRange", " MV A,#256\n MV A,#-129", "42 00 42 7F", {541, 541}, {}, kFullCore,
                  "(in operand 2)"},
        CheckCase{"PseudoMoveByteOutOfRangeWarns", " MV A,#256", "42 00", {541}, kOvfw, kFullCore, "W1541A"},
        CheckCase{"PseudoMoveWord",
                  " MVW A,#0\n MVW A,#255\n MVW A,#-1\n MVW A,#-128\n MVW A,#0xFF80\n MVW A,#0xFFFF\n"
                  " MVW A,#256\n MVW A,#300\n MVW A,#-129\n MVW A,#0xFF7F",
                  "42 00 42 FF 43 FF 43 80 43 80 43 FF 4A 00 01 4A 2C 01 4A 7F FF 4A 7F FF", {}},
        CheckCase{"PseudoMoveWordOutOfRange", " MVW A,#0x10000\n MVW A,#-32769", "4A 00 00 4A FF 7F", {541, 541},
                  {}, kFullCore, "(in operand 2)"},
        CheckCase{"PseudoMovesOfValuesNotKnownYetKeepTheLongForm", " MV A,#K\n MVW A,#K\nK .EQU 5",
                  "42 05 4A 05 00", {}},
        CheckCase{"PseudoMovesOfARelocatableValue",
                  " .SECTION R, DATA\nL: .RES.B 1\n .SECTION C\n MV A,#L\n MVW A,#L", "42 00 4A 00 00", {}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// --- Relocation items ---

struct Item {
  // Counted in bytes from the start of the instruction's code, with a bank prefix included: the
  // same address field is at 1 in 5A 00 00 and at 2 in 06 5A 00 00.
  int position;
  // Offsets count from the top bit of the byte. The nibble of MOVN, in the low half of the opcode,
  // is {4, 4}, and a bit number in the low three bits is {5, 3}.
  std::vector<std::pair<int, int>> parts;   // {bit offset, width}
  int flags = 0;
  // The outermost operator of the item's expression. An item without an expression reads as -1, so
  // it cannot match a row that leaves this at 0.
  int outer = 0;

  // Compares every member, the order of the parts included.
  bool operator==(const Item&) const = default;
};

std::vector<Item> items_of(const RelocItem* r) {
  std::vector<Item> v;
  for (; r; r = r->next) {
    // The first part is stored in the item itself and the others in its `parts` array, so a field
    // has extra_parts + 1 of them. A word address has one extra part: {8, 8} comes from the item
    // and {0, 8} from the array.
    Item item{r->position, {{r->bit_offset, r->bit_width}}, r->flags, r->expr ? r->expr->outer : -1};
    for (int i = 0; i < r->extra_parts; ++i) item.parts.emplace_back(r->parts[static_cast<size_t>(i)][0], r->parts[static_cast<size_t>(i)][1]);
    v.push_back(item);
  }
  return v;
}

// Lets GoogleTest show the fields of each item when two lists differ, instead of raw bytes.
void PrintTo(const Item& i, std::ostream* os) {
  *os << "{pos " << i.position << " flags " << i.flags << " outer " << i.outer << " parts";
  for (auto [o, w] : i.parts) *os << " (" << o << "," << w << ")";
  *os << "}";
}

struct ItemCase {
  const char* name;
  const char* source;   // after the imports; its first instruction is checked
  // A prefix of the hex text is enough, as instructions after the first are not compared.
  const char* bytes;
  // In list order; an empty list states that the linker has nothing to complete, as for a branch
  // within its own section.
  std::vector<Item> items;
};

void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }

class Items : public Encoding, public ::testing::WithParamInterface<ItemCase> {};

// Expected in `outer` when one bit symbol feeds two fields: its bit number goes into the opcode
// byte and its address into the bytes after it.
constexpr int kBitpos = fe::kOpBitposW;
constexpr int kBitadr = fe::kOpBitadrW;
const std::pair<int, int> kByte{0, 8};
// Multi-byte fields have one part per byte, with the highest offset first. The lists are compared
// in order, so {0, 8} before {8, 8} would not match.
const std::vector<std::pair<int, int>> kWord{{8, 8}, {0, 8}};
const std::vector<std::pair<int, int>> kThree{{16, 8}, {8, 8}, {0, 8}};

TEST_P(Items, MarkTheFieldsTheLinkerCompletes) {
  const ItemCase& c = GetParam();
  // Each source is placed between the imports and a data section that defines DL and BL, so rows
  // can use these labels as forward references. The code section has no LOCATE, which leaves its
  // addresses for the linker to settle.
  assemble(std::string(" .IMPORT EXT, RB\n") + c.source + "\n .SECTION D, DATA\nDL: .RES.B 4\n .DATA.I 1\nBL:",
           {}, kFullCore, " .SECTION C, CODE\n");
  EXPECT_EQ(messages(), std::vector<int>{}) << printed();
  std::vector<const fe::StatementRecord*> v = instructions();
  // Fatal, because the next check reads v[0].
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(items_of(v[0]->machine->relocations), c.items);
  // If the code is shorter than expected, substr returns what there is and the comparison fails as
  // it should.
  std::string first = bytes().substr(0, std::string(c.bytes).size());
  EXPECT_EQ(first, c.bytes);
}

// Positions can be traced through the bytes. In 70 F9 00 00 02 00 the displacement word starts at
// 2, the immediate 02 at 4 is known and has no item, and the branch byte at 5 is marked with the
// code bank flag. In MOVW EXT,#EXT+1 the address at 2 and the immediate at 4 get an item each. BBC
// BL,$ has none for its branch: the target is the instruction itself, five bytes back, so FB is
// final.
INSTANTIATE_TEST_SUITE_P(
    Table, Items,
    ::testing::Values(
        ItemCase{"WordAddress", " MOVW A,EXT", "5A 00 00", {{1, kWord}}},
        ItemCase{"AfterAPrefix", " MOVW A,ADB:EXT", "06 5A 00 00", {{2, kWord}}},
        ItemCase{"EaDisplacement", " MOVW A,@RW1+EXT", "73 99 00 00", {{2, kWord}}},
        ItemCase{"ShortDisplacementOfRw6", " MOVW A,@RW6+EXT", "BE 00", {{1, {kByte}}}},
        ItemCase{"Immediate", " MOVW RW1,#EXT", "A9 00 00", {{1, kWord}}},
        ItemCase{"ImmediateAfterAnEaAddress", " MOVW EXT,#EXT+1", "73 DF 00 00 00 00", {{2, kWord}, {4, kWord}}},
        ItemCase{"FarCall", " CALLP EXT", "65 00 00 00", {{1, kThree}}},
        ItemCase{"LongImmediate", " MOVL A,#EXT", "4B 00 00 00 00", {{1, {{24, 8}, {16, 8}, {8, 8}, {0, 8}}}}},
        ItemCase{"QualifiedDisplacementNotFinal", " MOVW A,@RW1+EXT\\8", "B9 00", {{1, {kByte}}}},
        ItemCase{"NearJumpInTheCodeBank", " JMP EXT", "62 00 00", {{1, kWord, kRelocCodeBank}}},
        ItemCase{"BranchToAnotherModule", " BRA EXT", "60 00", {{1, {kByte}, kRelocCodeBank}}},
        ItemCase{"BranchInTheSectionIsKnown", "L: BRA L", "60 FE", {}},
        ItemCase{"CompareBranchDisplacementOnly", " CBNE @RW1+EXT,#2,EXT", "70 F9 00 00 02 00",
                 {{2, kWord}, {5, {kByte}, kRelocCodeBank}}},
        ItemCase{"NibbleInTheOpcode", " MOVN A,#EXT", "D0", {{0, {{4, 4}}}}},
        ItemCase{"DirectAddressKeepsItsLowByte", " MOV A,S:DL", "40 00", {{1, {kByte}}}},
        ItemCase{"BitNumberAndAddress", " SETB I:RB", "6C 60 00", {{1, {{5, 3}}, 0, kBitpos}, {2, {kByte}, 0, kBitadr}}},
        ItemCase{"BitLabelOfThisModule", " BBC BL,$", "6C 98 00 00 FB",
                 {{1, {{5, 3}}, 0, kBitpos}, {2, kWord, 0, kBitadr}}},
        ItemCase{"PseudoMoveOfAnImportTakesTheByteMove", " MV A,#EXT", "42 00", {{1, {kByte}}}},
        ItemCase{"PseudoWordMoveOfAnImportTakesTheWordMove", " MVW A,#EXT", "4A 00 00", {{1, kWord}}}),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

// An operand naming a symbol of a section assigned to a bank is prefixed
// with that bank, unless its addressing form uses that bank anyway.
TEST_F(Encoding, TheBankOfTheSymbolsSectionGivesThePrefix) {
  run.cpu.core_kind = kFullCore;
  // assemble is not used here, since it would run the back end before the bank could be assigned.
  intermediate(" .SECTION D, DATA\nVAR: .RES.W 1\n .SECTION C, CODE\n MOVW A,VAR\n MOVW A,@RW2+VAR\n"
               " MOVW A,DTB:VAR\n MOVW A,@RW0+VAR\n .END\n");
  fe::run_front_end(run);
  fe::SymbolEntry* var = fe::look_up(run, "VAR");
  // Guards the assignment that follows, which goes through both pointers.
  ASSERT_TRUE(var && var->section);
  // Has to happen before back_end, where the prefixes are chosen.
  var->section->bank = kBankADB;
  back_end();
  EXPECT_EQ(messages(), std::vector<int>{}) << printed();
  // VAR alone would use DTB, so it gets the prefix 06. @RW2 uses ADB already and gets none. The
  // written DTB: wins over the section's bank and is the default for that form, so 5A 00 00 stands
  // alone. @RW0 goes through DTB and gets 06 again.
  EXPECT_EQ(bytes(), "06 5A 00 00 73 9A 00 00 5A 00 00 06 73 98 00 00");
}

// A jump or call to a code address in the instruction's own bank takes
// its offset there; one in another bank is out of range.
TEST_F(Encoding, CodeAddressesInTheBankOfTheInstruction) {
  // The code starts at 0x12000 and the two first instructions take three bytes each, so L is
  // 0x12006 and its offset in the bank is written 06 20. The last two jumps both encode as 62 34
  // 12, and a single 541 is expected between them.
  assemble(" JMP L\n CALL L\nL: NOP\n JMP 0x1234\n JMP 0x21234", {}, kFullCore,
           " .SECTION C, CODE, LOCATE=0x12000\n");
  EXPECT_EQ(messages(), std::vector<int>{541}) << printed();
  EXPECT_EQ(bytes(), "62 06 20 64 06 20 00 62 34 12 62 34 12");
}

// A direct address the linker completes keeps only its low byte.
TEST_F(Encoding, DirectAddressOfALabelIsMarkedForItsLowByte) {
  assemble(" .SECTION D, DIR\nDL: .RES.B 1\n .SECTION C2, CODE\n MOV A,S:DL", {}, kFullCore, "");
  // Fatal, so that index 0 is known to be the MOV before its items are read.
  ASSERT_EQ(instructions().size(), 1u);
  const RelocItem* r = relocations(0);
  ASSERT_NE(r, nullptr);
  // The mark is on the expression, not in the item's own flags, so the table of items, which
  // compares positions, parts, item flags and the outer operator, would not notice its loss.
  EXPECT_TRUE(r->expr->flags & fe::kExprLowByte);
}

}  // namespace
}  // namespace qasm::be

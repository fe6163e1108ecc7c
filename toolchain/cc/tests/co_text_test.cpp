// The final fix-up and the function text on instructions built here: the
// real register names, the RW3 swap, the default banks, the calls and
// divisions, and the lines each instruction, label, marker and inline text
// gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "toolchain/cc/co/selection/s_dmout.h"
#include "toolchain/cc/co/selection/s_fixup.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/file_text.h"
#include "tests/scratch.h"

namespace cc {
namespace {

// Instruction codes that ins() puts into a node's op; the expected texts show the mnemonic each
// one prints. kXchw is not built by a test but compared with the op of a statement that the fix-up
// inserted.
constexpr int kMovw = 391, kMovl = 385, kMov = 382, kMovp = 447, kModw = 455, kModuw = 456, kJmp = 373,
              kBra16 = 342, kCbne = 348, kSetb = 417, kNop = 398, kAddw = 300, kXchw = 430;

// Each test hangs instruction trees on two linked blocks, sets options on run and proc, then lets
// function() or body() run the fix-up and the text writer over them. The text goes to a temporary
// file and is read back for the comparison. Since the fix-up changes statements and trees in
// place, some tests look at those afterwards as well.
class Text : public ::testing::Test {
 public:
  void SetUp() override {
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    run.unit->file_name = char_const(run.ir, "t.c", 3);
    run.unit->module_name = run.unit->file_name;
    run.co.unit = run.unit;
    run.co.line_file = "t.c";
    registers_setup(run);
    out = std::tmpfile();
    // The writer's output goes to this file, which function() reads back and TearDown closes.
    run.co.asm_out = out;
    run.co.output.module_name = "t";
    s_section_init(run);
    proc.name = char_const(run.ir, "f", 1);
    proc.call_kind = 1;
    proc.first_block = &blocks[0].h;
    // Both blocks are always linked, so an empty second block is part of every function.
    blocks[0].h.link = &blocks[1].h;
    for (OudRec& b : blocks) {
      b.h.kind = kKindOud;
      b.flags_b = kBlockGenerate;
    }
    // Shows up as "L_7:" only where label_needed is set or an instruction names the block.
    blocks[1].label = 7;
    run.co.proc = &proc;
  }
  void TearDown() override { std::fclose(out); }

  Mdt* n(int op, Mdt* left = nullptr, Mdt* right = nullptr, int type = kDkU2) {
    return md_node(run, op, type, type, left, right);
  }
  // part picks a piece of a wider register: with a four-byte type, part 2 of RW4 is its upper
  // word, RW5.
  Mdt* r(int reg, int type = kDkU2, int part = 0) {
    Mdt* x = md_reg(run, reg, type);
    x->part = static_cast<int8_t>(part);
    return x;
  }
  Mdt* num(int32_t v) { return s_number(run, v); }
  Mdt* name(const char* text) { return s_name(run, text); }
  // @base+d, or @base without a displacement.
  Mdt* at(int base, int32_t d, bool with_d = true) {
    // The address stands in the right operand of the indirect node; the left one stays null.
    return n(kMdIndirect, nullptr, with_d ? n(kMdOffset, r(base), num(d)) : r(base));
  }
  // The qualifier has its bank register on the left. The same node with a number on the right
  // prints a bit position, and with only a name on the left a label line.
  Mdt* bank(int bank_reg, Mdt* operand) { return n(kMdQualifier, r(bank_reg), operand); }
  Mdt* imm(int32_t v) { return n(kMdImmediate, nullptr, num(v)); }

  Mdtc* append(Mdt* root, int b = 0) {
    Mdtc* s = md_statement(run, root);
    OudRec& block = blocks[b];
    s->prev = block.last_mdtc;
    if (block.last_mdtc) block.last_mdtc->next = s; else block.first_mdtc = s;
    block.last_mdtc = s;
    return s;
  }
  Mdtc* ins(int code, Mdt* first = nullptr, Mdt* second = nullptr, int b = 0) {
    return append(n(code, first, second), b);
  }
  // A source line marker: the line and its kind sit in a record that an inner node carries as its
  // symbol. Kind 213 is the one that the dropping of return marks looks at.
  Mdt* sid(uint32_t line, uint8_t kind = 0) {
    auto* sib = reinterpret_cast<SibRec*>(ir_new_record(run.ir, kKindSib, 0, sizeof(SibRec)));
    sib->line = line;
    sib->line_kind = kind;
    Mdt* mark = n(kMdRiraz);
    mark->sym = &sib->h;
    return n(kMdSid, mark);
  }

  // The whole function text after the fix-up.
  std::string function() {
    // The fix-up must come first: it puts in the swaps, the banks and the real register names that
    // the writer then prints.
    s_final_fixup(run);
    s_function_text(run);
    return file_text(out);
  }
  // Only the lines between the frame's LINK and UNLINK.
  std::string body() {
    // Looks for "LINK #0", so it suits functions whose LINK takes no frame size; with a frame of
    // 255 the search finds nothing. Registers saved after LINK are part of the result.
    const std::string all = function();
    const std::string open = "\tLINK\t#0\n";
    const size_t from = all.find(open);
    const size_t to = all.rfind("\tUNLINK\n");
    // Returns the whole text instead of cutting at a position that was not found, where substr
    // would throw. The failed comparison then shows what was written.
    if (from == std::string::npos || to == std::string::npos || to < from) return "no frame in:\n" + all;
    return all.substr(from + open.size(), to - from - open.size());
  }

  CcRun run;
  PudRec proc{};
  OudRec blocks[2]{};
  std::FILE* out = nullptr;
};

// The edge cases of the fix-up, one instruction each.
struct FixupCase {
  const char* name;
  // The memory model letter, which decides among other things whether a DTB prefix is needed.
  char model;
  std::function<void(Text&)> build;
  const char* lines;
};

// Found by gtest through the parameter's type; without it a failing case would be printed as raw
// bytes.
void PrintTo(const FixupCase& c, std::ostream* os) { *os << c.name; }

class FixupTable : public Text, public ::testing::WithParamInterface<FixupCase> {};

TEST_P(FixupTable, Lines) {
  // Set before the statements are built and long before the fix-up, which reads the model to
  // choose the banks.
  run.opt.model = GetParam().model;
  GetParam().build(*this);
  EXPECT_EQ(body(), GetParam().lines);
}

const FixupCase kFixupCases[] = {
    {"LongDisplacementOnRW5IsSwappedIntoRW3", 'S',
     [](Text& t) { t.ins(kMovw, t.r(kRegA), t.at(kRW5, 200)); },
     "\tXCHW\tRW5, RW3\n\tMOVW\tA, @RW3+200\n\tXCHW\tRW5, RW3\n"},
    {"SwappedBaseInTheLargeModelTakesDTB", 'L',
     [](Text& t) { t.ins(kMovw, t.r(kRegA), t.at(kRW5, 200)); },
     "\tXCHW\tRW5, RW3\n\tMOVW\tA, DTB:@RW3+200\n\tXCHW\tRW5, RW3\n"},
    {"ShortDisplacementsStay", 'S',
     [](Text& t) {
       // 127 and -128 are the ends of a signed byte and still need no swap; 128 and -129 are
       // refused or swapped in other cases. RW1 takes even 1000 as it is.
       t.ins(kMovw, t.r(kRegA), t.at(kRW5, 127));
       t.ins(kMovw, t.r(kRegA), t.at(kRW7, -128));
       t.ins(kMovw, t.r(kRegA), t.at(kRW1, 1000));
     },
     "\tMOVW\tA, @RW5+127\n\tMOVW\tA, @RW7+-128\n\tMOVW\tA, @RW1+1000\n"},
    {"ChainOfOffsetsAddsUp", 'S',
     [](Text& t) {
       // Each number fits a byte but their sum, 150, is above 127, so the range check must add up
       // the chain. The text still shows both parts.
       Mdt* chain = t.n(kMdOffset, t.n(kMdOffset, t.r(kRW4), t.num(100)), t.num(50));
       t.ins(kMovw, t.r(kRegA), t.n(kMdIndirect, nullptr, chain));
     },
     "\tXCHW\tRW4, RW3\n\tMOVW\tA, @RW3+100+50\n\tXCHW\tRW4, RW3\n"},
    {"NameInTheChainCountsAsFar", 'S',
     [](Text& t) {
       // A name has no number here that could be held against the byte range, so it is swapped
       // like a long displacement.
       t.ins(kMovw, t.r(kRegA), t.n(kMdIndirect, nullptr, t.n(kMdOffset, t.r(kRW6), t.name("_s"))));
     },
     "\tXCHW\tRW6, RW3\n\tMOVW\tA, @RW3+_s\n\tXCHW\tRW6, RW3\n"},
    {"SecondOperandOnTheSwappedRegisterReadsRW3", 'S',
     [](Text& t) { t.ins(kMovw, t.at(kRW5, 300), t.r(kRW5)); },
     "\tXCHW\tRW5, RW3\n\tMOVW\t@RW3+300, RW3\n\tXCHW\tRW5, RW3\n"},
    {"FirstOperandOnTheSwappedRegisterReadsRW3", 'S',
     [](Text& t) { t.ins(kMovw, t.r(kRW4), t.at(kRW4, -129)); },
     "\tXCHW\tRW4, RW3\n\tMOVW\tRW3, @RW3+-129\n\tXCHW\tRW4, RW3\n"},
    {"DefaultBankOfRW2AndRW6IsMadeExplicit", 'S',
     [](Text& t) {
       // RW2 and RW6 go through ADB when nothing is written, so an access to the data bank must
       // spell out DTB, with or without a displacement.
       t.ins(kMovw, t.r(kRegA), t.at(kRW2, 4));
       t.ins(kMovw, t.at(kRW6, 0, false), t.r(kRegA));
     },
     "\tMOVW\tA, DTB:@RW2+4\n\tMOVW\tDTB:@RW6, A\n"},
    {"AdbOnRW2AndRW6IsTheDefaultAndGoes", 'S',
     [](Text& t) {
       // The reverse case: ADB is what RW2 and RW6 use anyway, so the prefix is dropped. On RW1 it
       // is not the default and must stay.
       t.ins(kMovw, t.r(kRegA), t.bank(kRegADB, t.at(kRW6, 0, false)));
       t.ins(kMovw, t.r(kRegA), t.bank(kRegADB, t.at(kRW2, 2)));
       t.ins(kMovw, t.r(kRegA), t.bank(kRegADB, t.at(kRW1, 2)));
     },
     "\tMOVW\tA, @RW6\n\tMOVW\tA, @RW2+2\n\tMOVW\tA, ADB:@RW1+2\n"},
    {"RW7TakesDTBOnlyWhereDataIsFar", 'C',
     [](Text& t) {
       // In model C a plain RW3 base gets no prefix while RW7 does. In model L a base that was
       // swapped into RW3 does get DTB, as an earlier case shows.
       t.ins(kMovw, t.r(kRegA), t.at(kRW7, 2));
       t.ins(kMovw, t.r(kRegA), t.at(kRW3, 2));
       t.ins(kMovw, t.r(kRegA), t.at(kRW1, 2));
     },
     "\tMOVW\tA, DTB:@RW7+2\n\tMOVW\tA, @RW3+2\n\tMOVW\tA, @RW1+2\n"},
    {"RW7KeepsItsBankInTheSmallModel", 'M',
     [](Text& t) { t.ins(kMovw, t.r(kRegA), t.at(kRW7, 2)); },
     "\tMOVW\tA, @RW7+2\n"},
    {"MoveOfARegisterToItselfGoes", 'S',
     [](Text& t) {
       // The first and third moves vanish. In the third, part 2 of the pair at RW4 is RW5 itself,
       // so source and target are equal only once the real names are known.
       t.ins(kMovw, t.r(kRW1), t.r(kRW1));
       t.ins(kMovw, t.r(kRW1), t.r(kRW2));
       t.ins(kMovw, t.r(kRW5), t.r(kRW4, kDkU4, 2));
     },
     "\tMOVW\tRW1, RW2\n"},
    {"LongValuesNameTheirPairAndWords", 'S',
     [](Text& t) {
       // A four-byte value at RW4 is the pair RL2 and one at RW6 is RL3, the number halved. Part 2
       // names the upper word, RW5, and part 1 the lower, RW4.
       t.ins(kMovl, t.r(kRegA, kDkU4), t.r(kRW4, kDkU4));
       t.ins(kMovw, t.r(kRegA), t.r(kRW4, kDkI4, 2));
       t.ins(kMovw, t.r(kRegA), t.r(kRW4, kDkR4, 1));
       t.ins(kMovl, t.r(kRW6, kDkR8), t.r(kRegA, kDkU4));
     },
     "\tMOVL\tA, RL2\n\tMOVW\tA, RW5\n\tMOVW\tA, RW4\n\tMOVL\tRL3, A\n"},
    {"FarPointerBaseIsItsPair", 'S',
     [](Text& t) { t.ins(kMovw, t.r(kRegA), t.n(kMdIndirect, nullptr, t.n(kMdOffset, t.r(kRW2, kDkU4), t.num(3)))); },
     "\tMOVW\tA, @RL1+3\n"},
    {"FixedByteRegistersNameTheirHalves", 'S',
     [](Text& t) {
       // With the fixed flag a byte in RW4 is named by its half, R0 for part 1 and R1 for part 2.
       // Without the flag the word register's name stays, as the third move shows.
       Mdt* low = t.r(kRW4, kDkU1, 1);
       low->flags |= kMdtFixedRegister;
       Mdt* high = t.r(kRW4, kDkU1, 2);
       high->flags |= kMdtFixedRegister;
       t.ins(kMov, low, t.r(kRegA, kDkU1));
       t.ins(kMov, high, t.r(kRegA, kDkU1));
       t.ins(kMov, t.r(kRW4, kDkU1, 1), t.r(kRegA, kDkU1));
     },
     "\tMOV\tR0, A\n\tMOV\tR1, A\n\tMOV\tRW4, A\n"},
    {"ArgumentRegisterIsARegister", 'S',
     [](Text& t) {
       Mdt* arg = t.r(kRW1);
       arg->op = kMdArg;
       t.ins(kMovw, arg, t.r(kRegA));
     },
     "\tMOVW\tRW1, A\n"},
    {"ModuloBecomesADivisionOfA", 'S',
     [](Text& t) {
       // The operand given first ends up second, behind A.
       t.ins(kModw, t.r(kRW0));
       t.ins(kModuw, t.r(kRW2));
     },
     "\tDIVW\tA, RW0\n\tDIVUW\tA, RW2\n"},
    {"BytePointerStoreNamesTheByteRegister", 'S',
     [](Text& t) {
       // The byte register's name, R0 for RW4, is used when the pointer move stores through an
       // address. Between two registers both keep their word names.
       t.ins(kMovp, t.n(kMdIndirect, nullptr, t.r(kRegA, kDkU4)), t.r(kRW4, kDkU1));
       t.ins(kMovp, t.r(kRW4, kDkU1), t.r(kRW4, kDkU1));
     },
     "\tMOVP\t@A, R0\n\tMOVP\tRW4, RW4\n"},
    {"ChipbugAccumulatorTakesDTB", 'S',
     [](Text& t) {
       t.run.be.chip_flags |= kChipChipbug;
       t.ins(kMovw, t.r(kRegA), t.n(kMdIndirect, nullptr, t.r(kRegA, kDkU4)));
     },
     "\tMOVW\tA, DTB:@A\n"},
    {"EffectiveAddressTakesNoBank", 'S',
     [](Text& t) { t.ins(kInsMovea, t.r(kRegA), t.at(kRW2, 4)); },
     "\tMOVEA\tA, @RW2+4\n"},
    {"PairAndBitOperandsAreFixedInside", 'L',
     [](Text& t) {
       // The fix-up must go inside the pair and the bit operand, where the DTB for RW2 belongs.
       // The label appears because the branch names the block.
       Mdt* target = t.n(kMdBlockRef);
       target->sym = &t.blocks[1].h;
       t.ins(kCbne, t.n(kMdPair, t.r(kRW4, kDkU4, 1), t.imm(5)), target);
       t.ins(kSetb, t.n(kMdQualifier, t.at(kRW2, 1), t.num(3)));
     },
     "\tCBNE\tRW4, #5, L_7\n\tSETB\tDTB:@RW2+1:3\nL_7:\n"},
};

// gtest accepts only letters, digits and underscores in these names and refuses duplicates, so a
// new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Fixup, FixupTable, ::testing::ValuesIn(kFixupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Text, CallsTakeTheirInstructionByTheCallType) {
  // The type of the call node chooses the instruction: kDkU2 gives CALL, kDkU4 gives CALLP. The
  // third call goes through RW6, which as a data operand would get DTB.
  append(n(kMdCall, name("_g"), nullptr, kDkU2));
  append(n(kMdCall, name("_h"), nullptr, kDkU4));
  Mdt* through = n(kMdCall, at(kRW6, 300), nullptr, kDkU2);
  append(through);
  // A call's operand keeps its own bank: no prefix, but the swap.
  EXPECT_EQ(body(), "\tCALL\t_g\n\tCALLP\t_h\n\tXCHW\tRW6, RW3\n\tCALL\t@RW3+300\n\tXCHW\tRW6, RW3\n");
}

// The swap back after a branch would be passed over where it is taken.
TEST_F(Text, LongDisplacementInABranchStops) {
  // 128 is the first displacement that no longer fits a signed byte, so this base would need the
  // swap.
  Mdt* target = n(kMdBlockRef);
  target->sym = &blocks[1].h;
  ins(kCbne, n(kMdPair, at(kRW6, 128), imm(1)), target);
  testing::internal::CaptureStdout();
  // Stays -1 if nothing is thrown, so a fix-up that goes on silently fails the check for 16.
  int code = -1;
  try {
    s_final_fixup(run);
  } catch (const msg::RunEnd& end) {
    code = end.code;
  }
  EXPECT_EQ(code, 16);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("long displacement in a branch"), std::string::npos);
}

TEST_F(Text, SwapAtTheBlockEndStaysInTheBlock) {
  ins(kMovw, r(kRegA), at(kRW5, 200));
  ins(kAddw, r(kRegA), nullptr, 1);
  EXPECT_EQ(body(), "\tXCHW\tRW5, RW3\n\tMOVW\tA, @RW3+200\n\tXCHW\tRW5, RW3\n\tADDW\tA\n");
  // The swap back must be the new tail of the first block. Placed any later, RW5 and RW3 would
  // still be exchanged when the second block begins.
  EXPECT_EQ(blocks[0].last_mdtc->tree->op, kXchw);
}

TEST_F(Text, VariableKeepsTheRealRegister) {
  auto* v = reinterpret_cast<VarRec*>(ir_new_record(run.ir, kKindVar, kDkI4, sizeof(VarRec)));
  v->reg = kRW4;
  Mdt* x = r(kRW4, kDkI4);
  x->sym = &v->h;
  ins(kMovl, r(kRegA, kDkI4), x);
  body();
  // The variable's record follows its node: a long in RW4 is recorded as the pair RL2, the name
  // used in the text.
  EXPECT_EQ(v->reg, kRL2);
}

// Inline assembly: A is written at each operand's place in the first
// line; later lines stand as they are.
TEST_F(Text, InlineTextTakesAAtItsOperandPlaces) {
  // The operand pointers lie behind the record, hence the room for two of them. Operand 0 takes
  // the list of places, operand 1 the text.
  auto* g = reinterpret_cast<GenRec*>(ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec) + 2 * sizeof(IrRecord*)));
  g->h.code = kMdAsmst;
  // Counting the tab as 0, the comma is at 6 and the line end at 8. An A put in at each gives
  // "MOVW A, A".
  const char text[] = "\tMOVW , \n\tNOP";
  g->operands()[1] = &char_const(run.ir, text, sizeof text - 1)->h;
  auto* list = reinterpret_cast<AadRec*>(ir_new_record(run.ir, kKindAad, 0, sizeof(AadRec)));
  AaeRec* last = nullptr;
  // Listed from the back, so that the A inserted at 8 does not shift the place at 6.
  for (uint32_t at : {8u, 6u}) {
    auto* e = reinterpret_cast<AaeRec*>(ir_new_record(run.ir, kKindAae, 0, sizeof(AaeRec)));
    e->second = &int_const(run.ir, kDkI2, 0, at)->h;
    if (last) last->h.link = &e->h; else list->entries = e;
    last = e;
  }
  g->operands()[0] = &list->h;
  Mdt* root = n(kMdInlineText);
  root->sym = &g->h;
  append(root);
  // An empty text is an empty line.
  auto* empty = reinterpret_cast<GenRec*>(ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec) + 2 * sizeof(IrRecord*)));
  empty->h.code = kMdAsmst;
  Mdt* second = n(kMdInlineText);
  second->sym = &empty->h;
  append(second);
  EXPECT_EQ(body(), "\tMOVW A, A\n\tNOP\n\n");
}

// Under the drop-return-marks flag a marker goes when it ends the block
// or when only a return, the end or a label's marker follows it.
TEST_F(Text, ReturnMarksAreDroppedUnderTheirFlag) {
  // Markers 2, 3 and 4 go because a return, the end or the marker of kind 213 follows them, and 9
  // because it is the block's last statement. Marker 6 stays, so kind 230 does not count as a
  // label's marker.
  run.be.code_flags |= kCodeDropReturnMarks;
  run.be.source_line_mode = 1;
  append(sid(1));
  ins(kNop);
  append(sid(2));
  append(n(kMdReturn));
  append(sid(3));
  append(n(kMdEfu));
  append(sid(4));
  append(sid(5, 213));
  append(sid(6));
  append(sid(7, 230));
  append(sid(8));
  ins(kNop);
  append(sid(9));
  EXPECT_EQ(body(), ";;;;\t t.c, line 1\n\tNOP\n;;;;\t t.c, line 5\n;;;;\t t.c, line 6\n"
                    ";;;;\t t.c, line 7\n;;;;\t t.c, line 8\n\tNOP\n");
}

TEST_F(Text, MarksStayWithoutTheFlag) {
  run.be.source_line_mode = 1;
  append(sid(2));
  append(n(kMdReturn));
  append(sid(2));
  append(sid(3));
  blocks[1].label_needed = 1;
  append(sid(3), 1);
  EXPECT_EQ(body(), ";;;;\t t.c, line 2\n;;;;\t t.c, line 3\nL_7:\n;;;;\t t.c, line 3\n");
}

// Source text comments in any order of lines: each is the line's first
// piece, a full piece at the file's end included.
TEST_F(Text, SourceTextLinesInAnyOrder) {
  const m513_test::ScratchDir dir("co_text_source");
  const std::string path = dir.file("co_text_source.c");
  // 69 characters is the longest piece printed: the line of 70 is cut to 69, while this one just
  // fits and ends the file without a newline.
  const std::string last(69, 'z');
  {
    // Closed before the function text is written, which reads the file again by its path.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(("one\n" + std::string(70, 'y') + "\nthree\n" + last).c_str(), f);
    std::fclose(f);
  }
  // The source is opened under the module's name, so the name has to be the full path here.
  run.unit->module_name = char_const(run.ir, path.data(), static_cast<uint32_t>(path.size()));
  run.be.source_line_mode = 2;
  for (uint32_t line : {3u, 1u, 4u, 2u, 4u, 5u, 3u}) {
    append(sid(line));
    ins(kNop);
  }
  EXPECT_EQ(body(), ";;;;\t three\n\tNOP\n;;;;\t one\n\tNOP\n;;;;\t " + last + "\n\tNOP\n;;;;\t " +
                        std::string(69, 'y') + "\n\tNOP\n;;;;\t " + last + "\n\tNOP\n\tNOP\n;;;;\t three\n\tNOP\n");
}

// The frame and the lines around the body.
TEST_F(Text, EmptyFunctionIsItsFrame) {
  // The baseline for the cases below: call kind 1 returns with RET, and a name that is not static
  // gets its .GLOBAL line.
  EXPECT_EQ(function(),
            "\n\t.SECTION\tCODE, CODE, ALIGN=1\n;-------begin_of_function\n\t.GLOBAL\t_f\n_f:\n"
            "\tLINK\t#0\n\tUNLINK\n\tRET\n");
}

TEST_F(Text, StaticFarFunctionInTheMediumModel) {
  // Model M puts the module name into the section name, storage class 3 leaves out .GLOBAL, and
  // call kind 2 returns with RETP. 255 is the largest frame that LINK takes itself; 256 needs
  // ADDSP.
  run.opt.model = 'M';
  proc.sclass = 3;
  proc.call_kind = 2;
  proc.frame_size = 255;
  EXPECT_EQ(function(), "\n\t.SECTION\tCODE_t, CODE, ALIGN=1\n;-------begin_of_function\n_f:\n\tLINK\t#255\n"
                        "\tUNLINK\n\tRETP\n");
}

TEST_F(Text, SavedRegistersAndMemoryResult) {
  // Register n is bit n counted from the top of the word, so RW2 is 0x20000000.
  proc.reg_usage[0] = 0x80000000u >> kRW2 | 0x80000000u >> kRW4 | 0x80000000u >> kRW7;
  proc.frame_size = 256;
  // A struct result makes the function keep A, pushed after the saved registers and popped before
  // them.
  auto* type = ir_new_record(run.ir, kKindTed, kDkStruct, sizeof(IrRecord) + 16);
  proc.result_type = type;
  EXPECT_EQ(function(),
            "\n\t.SECTION\tCODE, CODE, ALIGN=1\n;-------begin_of_function\n\t.GLOBAL\t_f\n_f:\n"
            "\tLINK\t#0\n\tADDSP\t#-256\n\tPUSHW\t(RW2,RW4,RW7)\n\tPUSHW\tA\n"
            "\tPOPW\tA\n\tPOPW\t(RW2,RW4,RW7)\n\tUNLINK\n\tRET\n");
  // The frame, the word that LINK pushes, three registers of two bytes and A: 266 in all.
  EXPECT_EQ(run.co.text.stack_count, 256 + 2 + 6 + 2);
}

TEST_F(Text, NoSaveAttributeSavesNothing) {
  proc.reg_usage[0] = 0x80000000u >> kRW2;
  proc.attrs = kPudAttrNoSave;
  EXPECT_EQ(body(), "");
  // body() shows only what lies inside the frame; this also rules out a push before LINK.
  EXPECT_EQ(file_text(out).find("PUSHW"), std::string::npos);
}

// Under newabi the argument registers go first and are dropped (or, in an
// interrupt function, restored) after UNLINK.
struct AbiCase {
  const char* name;
  // The top bits are RW0, RW1 and RW2, so 0xE0000000 means all three and 0x20000000 only RW2.
  uint32_t usage;
  bool interrupt;
  const char* text;
};

void PrintTo(const AbiCase& c, std::ostream* os) { *os << c.name; }

class AbiTable : public Text, public ::testing::WithParamInterface<AbiCase> {};

TEST_P(AbiTable, ArgumentRegisters) {
  run.be.target_flags |= kTargetNewabi;
  proc.reg_usage[0] = GetParam().usage;
  // An interrupt function has to hand RW0 and RW1 back as it found them, so they are popped where
  // others just drop two bytes each with ADDSP.
  if (GetParam().interrupt) proc.co_flags2 |= kPudCoInterrupt;
  const std::string all = function();
  EXPECT_EQ(all.substr(all.find("_f:\n") + 4), GetParam().text);
}

const AbiCase kAbiCases[] = {
    {"Both", 0xC0000000u, false, "\tPUSHW\t(RW0,RW1)\n\tLINK\t#0\n\tUNLINK\n\tADDSP\t#4\n\tRET\n"},
    {"OnlyRW1", 0x40000000u, false, "\tPUSHW\t(RW1)\n\tLINK\t#0\n\tUNLINK\n\tADDSP\t#2\n\tRET\n"},
    {"WithSavedRegisters", 0xE0000000u, false,
     "\tPUSHW\t(RW0,RW1)\n\tLINK\t#0\n\tPUSHW\t(RW2)\n\tPOPW\t(RW2)\n\tUNLINK\n\tADDSP\t#4\n\tRET\n"},
    {"InterruptRestores", 0x80000000u, true, "\tPUSHW\t(RW0)\n\tLINK\t#0\n\tUNLINK\n\tPOPW\t(RW0)\n\tRETI\n"},
    {"None", 0x20000000u, false, "\tLINK\t#0\n\tPUSHW\t(RW2)\n\tPOPW\t(RW2)\n\tUNLINK\n\tRET\n"},
};

INSTANTIATE_TEST_SUITE_P(Newabi, AbiTable, ::testing::ValuesIn(kAbiCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Text, OldAbiSavesArgumentRegistersAsAnyOther) {
  // Without the newabi flag the same registers are pushed after LINK and popped before UNLINK, so
  // body() sees them.
  proc.reg_usage[0] = 0xC0000000u;
  EXPECT_EQ(body(), "\tPUSHW\t(RW0,RW1)\n\tPOPW\t(RW0,RW1)\n");
}

TEST_F(Text, InterruptLevelAndBank) {
  proc.attrs = kPudAttrLevel | kPudAttrBank;
  proc.int_level = 4;
  proc.bank = 2;
  // This flag adds the three NOPs after the write to ILM; the next test leaves it out and has
  // none.
  run.be.target_flags |= kTargetNop16fx;
  const std::string all = function();
  EXPECT_NE(all.find("_f:\n\tMOV\tILM, #4\n\tNOP\n\tNOP\n\tNOP\n\tMOV\tRP, #2\n\tLINK"), std::string::npos) << all;
}

TEST_F(Text, OptionsOverTheFunctionsOwnLevelAndBank) {
  proc.attrs = kPudAttrLevel | kPudAttrBank;
  proc.int_level = 4;
  proc.bank = 2;
  // The options win over the function's own values: 6 replaces level 4, and 1 replaces bank 2.
  run.be.ilm = 6;
  run.be.register_bank = 1;
  const std::string all = function();
  EXPECT_NE(all.find("_f:\n\tMOV\tILM, #6\n\tMOV\tRP, #1\n\tLINK"), std::string::npos) << all;
}

TEST_F(Text, InterruptFunctionCountsTheMachineFrame) {
  proc.co_flags2 |= kPudCoInterrupt;
  proc.frame_size = 10;
  const std::string all = function();
  EXPECT_NE(all.find("\tUNLINK\n\tRETI\n"), std::string::npos);
  // The frame of 10, 12 bytes for the machine frame and the word that LINK pushes, 24 together.
  EXPECT_EQ(run.co.text.stack_count, 10 + 12 + 2);
}

TEST_F(Text, InterruptReturnOfSeriesZero) {
  proc.co_flags2 |= kPudCoInterrupt;
  run.be.chip_series = 0;
  EXPECT_NE(function().find("\tUNLINK\n\tRETIQ\n"), std::string::npos);
}

TEST_F(Text, EiiosNeedsAnInterruptFunction) {
  // The function is not an interrupt function, so the flag alone must not bring any write to CCR
  // into the text.
  run.be.chip_flags |= kChipEiios;
  EXPECT_EQ(function().find("CCR"), std::string::npos);
}

TEST_F(Text, FunctionWithoutTextOnlySelectsItsSection) {
  proc.co_flags2 |= kPudCoNoText;
  ins(kMovw, r(kRW1), r(kRW2));
  EXPECT_EQ(function(), "\n\t.SECTION\tCODE, CODE, ALIGN=1\n");
  EXPECT_EQ(run.co.output.current, 0);
}

TEST_F(Text, FrameBeyondSixteenBitsIsAnError) {
  // One more than the largest frame allowed, 32767. The error is reported and counted but does not
  // end the run, so s_function_text returns normally.
  proc.frame_size = 32768;
  testing::internal::CaptureStdout();
  s_function_text(run);
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                "E4243C: sorry, internal limitation: stack size exceeds 32768 bytes"),
            std::string::npos);
  EXPECT_NE(run.co.error_flag, 0u);
  EXPECT_EQ(run.diag.state().errors, 1);
}

TEST_F(Text, FrameOfSixteenBitsIsNoError) {
  proc.frame_size = 32767;
  EXPECT_NE(function().find("\tLINK\t#0\n\tADDSP\t#-32767\n"), std::string::npos);
  EXPECT_EQ(run.co.error_flag, 0u);
}

TEST_F(Text, TailJumpTakesThePlaceOfTheReturnOnce) {
  Mdtc* j = ins(kJmp, name("_g"));
  // -1 marks the jump as a tail jump, and the return is then left out. The note in run must be
  // cleared again afterwards, or the next function would lose its return too.
  j->tree->value = -1;
  const std::string first = function();
  EXPECT_NE(first.find("\tJMP\t_g\n\tUNLINK\n"), std::string::npos);
  EXPECT_EQ(first.find("RET"), std::string::npos) << first;
  EXPECT_FALSE(run.co.text.tail_jump);
}

TEST_F(Text, JumpWithoutTheMarkKeepsTheReturn) {
  ins(kBra16, name("L_9"));
  EXPECT_NE(function().find("\tBRA16\tL_9\n\tUNLINK\n\tRET\n"), std::string::npos);
}

TEST_F(Text, OperandTexts) {
  Mdt* io = name("_port");
  io->flags |= kMdtIoPrefix;
  Mdt* dir = name("_d");
  dir->flags |= kMdtDirectPage;
  ins(kMov, r(kRegA, kDkU1), io);
  ins(kMov, dir, r(kRegA, kDkU1));
  ins(kMovw, r(kRegA), n(kMdImmediate, nullptr, n(kMdBnksym, nullptr, name("_x"))));
  // A negative number keeps the plus sign of the offset in front of its own sign, so -2 is written
  // as "+-2".
  ins(kMovw, r(kRegA), n(kMdImmediate, nullptr, n(kMdOffset, name("_x"), num(-2))));
  ins(kNop);
  EXPECT_EQ(body(), "\tMOV\tA, I:_port\n\tMOV\tS:_d, A\n\tMOVW\tA, #bnksym _x\n\tMOVW\tA, #_x+-2\n\tNOP\n");
}

TEST_F(Text, DeepLeftOperandIsWrittenWithoutRecursion) {
  Mdt* chain = r(kRW1);
  // A writer that called itself for each of the 100000 levels could use up the stack. The fix-up
  // is left out; only the writing is tried.
  for (int i = 0; i < 100000; ++i) chain = n(kMdOffset, chain, num(0));
  ins(kInsMovea, r(kRegA), n(kMdIndirect, nullptr, chain));
  s_function_text(run);
  EXPECT_NE(file_text(out).find("\tMOVEA\tA, @RW1+0+0"), std::string::npos);
}

TEST_F(Text, LabelLinesAndBlockLabels) {
  // A qualifier standing alone as a statement, with a name and no right operand, is written as a
  // label line.
  append(n(kMdQualifier, name("L_50003")));
  ins(kNop);
  // The flag alone brings out the label, with no instruction naming the block.
  blocks[1].label_needed = 1;
  ins(kNop, nullptr, nullptr, 1);
  EXPECT_EQ(body(), "L_50003:\n\tNOP\nL_7:\n\tNOP\n");
}

// A block an instruction names gets its label even where nothing marked it.
TEST_F(Text, BranchTargetGetsItsLabel) {
  Mdt* target = n(kMdBlockRef);
  target->sym = &blocks[1].h;
  ins(kBra16, target);
  ins(kNop, nullptr, nullptr, 1);
  EXPECT_EQ(body(), "\tBRA16\tL_7\nL_7:\n\tNOP\n");
}

TEST_F(Text, PseudoRegisterInTheTextStops) {
  // A register number that was never replaced by a real one. The message names s_operand_text, so
  // the run ends while the text is written and not in the fix-up.
  ins(kMovw, r(kFirstPseudo + 3), r(kRegA));
  testing::internal::CaptureStdout();
  int code = -1;
  try {
    function();
  } catch (const msg::RunEnd& end) {
    code = end.code;
  }
  EXPECT_EQ(code, 16);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("s_operand_text"), std::string::npos);
}

}  // namespace
}  // namespace cc

/*
 * Builds small IR units by hand, runs the dump routines on them into a temporary stream and
 * compares the text they print. A base fixture holds the run and the stream; a derived one adds a
 * procedure of two blocks with its operations, block links and nested iods. A test picks the
 * sections with option letters, calls a dump routine and reads the stream back as a string.
 * Serials and labels are given out at run time, so expected text that shows them is formatted from
 * the records themselves.
 */
#include "toolchain/cc/common/ir/ir_dump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/file_text.h"

namespace cc {
namespace {

// gtest makes a new fixture object for every test, so text found in out comes from that test's own
// dumps.
class IrDump : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the IR state is bound to the pools, and the unit and the constants are
    // then made from that bound state.
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    out = std::tmpfile();
    dump_set_stream(run.ir, out);
  }
  // out is closed here whatever stream the dump is set to by then, so a test may redirect the dump
  // but must not close out itself.
  void TearDown() override { std::fclose(out); }
  CcRun run;
  std::FILE* out = nullptr;
};

// The calls build on one another: procedures is on after Ab, off after gf and on again after x, so
// a later call must be able to clear what an earlier one set.
TEST_F(IrDump, OptionLetters) {
  DumpSettings& d = run.ir.dump;
  dump_options(run.ir, "Ab");
  EXPECT_FALSE(d.addresses);
  EXPECT_FALSE(d.blocks);
  EXPECT_TRUE(d.procedures);
  dump_options(run.ir, "gf");
  EXPECT_FALSE(d.procedures);
  dump_options(run.ir, "x");
  EXPECT_TRUE(d.blocks);
  EXPECT_TRUE(d.procedures);
  EXPECT_FALSE(d.addresses);
  dump_options(run.ir, "pv");
  EXPECT_TRUE(d.pages && d.vectors);
  // Setting a stream hands back the one it replaces, which lets a caller restore it.
  EXPECT_EQ(dump_set_stream(run.ir, stdout), out);
  EXPECT_EQ(dump_get_stream(run.ir), stdout);
}

TEST_F(IrDump, HeaderAndListing) {
  // The header takes the user and host from the environment, so both are pinned here and removed
  // at the end, lest later tests in the same process see them.
  setenv("USER", "someone", 1);
  // Of these 19 characters the header is expected to show the first 15, 0123456789abcde.
  setenv("HOST", "0123456789abcdefXYZ", 1);
  run.argv = {"ccores", "-zdump=cfe"};
  run.phase.code = 0x110000;
  run.unit->file_name = char_const(run.ir, "t.c", 3);
  // The last argument decides the linkage word in the listing: 6 comes out as extern and the 3
  // below as static.
  make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "main", 4), 6);
  make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "helper", 6), 3);
  dump_options(run.ir, "b");
  dump_compiler(run);
  const std::string s = file_text(out);
  // rfind from position 0 can match at the very start alone, so this is a prefix test. The prefix
  // stops before the time itself, which differs from run to run.
  EXPECT_EQ(s.rfind("\n#### filename t.c phase cfe\n#### user someone at 0123456789abcde time ", 0), 0u) << s;
  EXPECT_NE(s.find("\n#### cmdline: ccores -zdump=cfe \n"), std::string::npos) << s;
  EXPECT_NE(s.find("\n; Function:main extern, nest_level=0\n\n; Function:helper static, nest_level=0\n\n"),
            std::string::npos)
      << s;
  EXPECT_EQ(s.find("\n####\n"), std::string::npos) << "no block section under b";
  unsetenv("USER");
  unsetenv("HOST");
}

TEST_F(IrDump, RecordsAndKindMismatch) {
  PudRec* p = make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "f", 1), 6);
  dump_options(run.ir, "A");
  dump_procedure_records(run.ir, p);
  // With A the first column prints as zeros, so the text can be a plain literal. The 5 in the
  // second column is the same value that the mismatch message below reports.
  EXPECT_EQ(file_text(out), "pud 00000000 00000005\npud-scrbase is unknown\nNO pud-opt\nNO pud-ocl\n");
  // The mismatch report goes to standard output and not to the dump stream, so it has to be
  // captured there. The call must also return, as the test goes on afterwards.
  testing::internal::CaptureStdout();
  dump_record(run.ir, &p->h, "x", "cud", kKindCud);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "quill internal error: 0x" + [&] {
              char b[16];
              std::snprintf(b, sizeof b, "%x", p->h.serial);
              return std::string(b);
            }() + " requires cud but 0x5\n");
}

// A procedure of two blocks: main(x) { x = 3; goto L; L: return; }, one
// loop nest with an inner one.
class IrDumpProcedure : public IrDump {
 protected:
  void SetUp() override {
    // The base part has to run first, since everything below is allocated from the run it
    // prepares.
    IrDump::SetUp();
    run.unit->file_name = char_const(run.ir, "t.c", 3);
    p = make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "main", 4), 6);
    x = make_variable(run.ir, kDkI2, char_const(run.ir, "x", 1), 4, 7);
    x->size = 2;
    x->vflags = kVarReg;
    add_parameter(run.ir, p, x);
    // There is no name to print for this variable, so the listing shows its place instead, as
    // @2(%fp).
    VarRec* t = make_variable(run.ir, kDkU4, nullptr, kAreaFp, 5);
    b1 = make_block(run.ir, p);
    b1->marks = kBlockPrologue;
    b1->flags_a = kBlockEntry;
    b2 = make_block(run.ir, p);
    b2->marks = kBlockEpilogue;
    GenRec* move = make_operation(run.ir, b1, 8, kDkI2);
    move->operands()[0] = &x->h;
    // 0xFFFD is 65533, and read as a signed 16-bit number that is 65533 - 65536 = -3, which the
    // listing prints as cnt:-3.
    move->operands()[1] = &int_const(run.ir, kDkI2, 0, 0xFFFD)->h;
    GenRec* big = make_operation(run.ir, b1, 8, kDkU8);
    big->operands()[0] = &t->h;
    // A u8 constant is given as two words and both are printed, here as 0x1 0x2.
    big->operands()[1] = &int_const(run.ir, kDkU8, 1, 2)->h;
    make_operation(run.ir, b1, 152, 0)->operands()[0] = &b2->h;
    make_operation(run.ir, b2, 138, 0);
    block_link(run.ir, b1, b2);
    // This repeats the link just made. The counts and the graph checked in the last test must
    // still show a single edge.
    block_link(run.ir, b1, b2);
    IodRec* outer = make_iod(run.ir, p, nullptr);
    outer->top = b1;
    // Made with outer as its parent, so the graph shows it at level 1 and the record dump indents
    // it by one blank.
    inner = make_iod(run.ir, p, outer);
    inner->flags = kIodCall;
  }
  static std::string serial(const OudRec* b) {
    char text[16];
    std::snprintf(text, sizeof text, "%.8x", b->h.serial);
    return text;
  }
  PudRec* p = nullptr;
  VarRec* x = nullptr;
  OudRec* b1 = nullptr;
  OudRec* b2 = nullptr;
  IodRec* inner = nullptr;
};

TEST_F(IrDumpProcedure, ListingShowsParametersBlocksAndOperands) {
  dump_options(run.ir, "A");
  dump_procedures(run.ir, run.unit);
  const std::string s = file_text(out);
  char label1[64], label2[64];
  std::snprintf(label1, sizeof label1, "$label_%u(%.8x) ", b1->label, b1->h.serial);
  std::snprintf(label2, sizeof label2, "$label_%u(%.8x) ", b2->label, b2->h.serial);
  const std::string l1 = label1, l2 = label2;
  // The goto line shows its target together with the target's marks, /epi, exactly as the block's
  // own heading does, so a change in how marks print alters both lines.
  EXPECT_EQ(s, "\n; Function:main extern, nest_level=0\n"
               "; param:  var:i2:(\"x\"(automatic dummy)/reg/2 )\n"
               "; " + l1 + "/pro/entr\n"
               "; ! move    i2 var:i2:(\"x\"(automatic dummy)/reg/2 ) cnt:-3\n"
               "; ! move    u8 var:u4:(@2(%fp)/0 ) cnt:0x1 0x2\n"
               "; ! goto    none oud:" + l2 + "/epi\n"
               "; " + l2 + "/epi\n"
               "; ! return  none\n"
               "\n");
  // With addresses each operand shows its serial too.
  std::FILE* f = std::tmpfile();
  dump_options(run.ir, "x");
  // x leaves addresses off, so the setting is switched on directly.
  run.ir.dump.addresses = true;
  // The line goes to the stream passed in, not to the one set for the run, so out stays as it was.
  dump_operation_line(run.ir, b2->first_op, f);
  char expect[64];
  std::snprintf(expect, sizeof expect, "! %.8x return  none\n", b2->first_op->serial);
  EXPECT_EQ(file_text(f), expect);
  std::fclose(f);
}

// One loop's listing stops at the loop's last block.
TEST_F(IrDumpProcedure, LoopBlocksListOnlyTheLoop) {
  ScrRec loop{};
  loop.first = b1;
  loop.last = b1;
  // This link would lead the walk on from b1 to b2. Because last is b1 too, the walk has to end
  // there, and the return held by b2 must not appear.
  b1->region_next = b2;
  dump_options(run.ir, "A");
  dump_loop_blocks(run.ir, p, &loop);
  const std::string s = file_text(out);
  EXPECT_EQ(s.find("; $label_"), 0u) << s;
  EXPECT_NE(s.find("; ! goto"), std::string::npos) << s;
  EXPECT_EQ(s.find("return"), std::string::npos) << s;
}

TEST_F(IrDumpProcedure, LoopTreeInUnitDumpAndGraph) {
  auto scr = [&] { return reinterpret_cast<ScrRec*>(ir_new_record(run.ir, kKindScr, 0, sizeof(ScrRec))); };
  ScrRec* root = scr();
  ScrRec* loop = scr();
  // This loop record hides the fixture's member inner, which is the nested iod.
  ScrRec* inner = scr();
  root->first_child = loop;
  loop->parent = root;
  loop->id = 1;
  loop->level = 1;
  // The graph prints bt under its own name and first as org, so loop 1 shows b2 as its origin and
  // b1 as its back target.
  loop->bt = b1;
  loop->first = b2;
  loop->first_child = inner;
  inner->parent = loop;
  inner->id = 2;
  inner->level = 2;
  auto* exit = reinterpret_cast<EolRec*>(ir_new_record(run.ir, kKindEol, 0, sizeof(EolRec)));
  exit->block = b2;
  loop->exits = exit;
  p->loop_root = &root->h;
  dump_options(run.ir, "Ag");
  dump_compiler(run);
  const std::string s = file_text(out);
  const auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  };
  // Three scr records are dumped, and the middle one alone has a back target: one line that names
  // it and two that say there is none.
  EXPECT_EQ(count("\npud-scr:scr "), 3u) << s;
  EXPECT_EQ(count("\nBacktarget block:oud "), 1u) << s;
  EXPECT_EQ(count("\nNO Backtarget block\n"), 2u) << s;
  EXPECT_EQ(count("\nExit block:oud "), 1u) << s;
  char graph[160];
  // Each %%%% in the format becomes %% in the text. The root and the innermost loop have no blocks
  // set, so their id and level line stands alone.
  std::snprintf(graph, sizeof graph,
                "\n%%%% scr graph\n>>id:0;level:0\n>>id:1;level:1\n\torg -> $label_%u:%x\n\tbt: $label_%u:%x\n"
                ">>id:2;level:2\n",
                b2->label, b2->h.serial, b1->label, b1->h.serial);
  EXPECT_NE(s.find(graph), std::string::npos) << s;
  // A vcr root is dumped as it stands.
  p->loop_root = ir_new_record(run.ir, kKindVcr, 0, 124);
  // A separate stream keeps the search from matching text of the dump above, and out is put back
  // before this one is closed.
  std::FILE* f = std::tmpfile();
  dump_set_stream(run.ir, f);
  dump_procedure_records(run.ir, p);
  EXPECT_NE(file_text(f).find("\npud-vcr:vcr "), std::string::npos);
  dump_set_stream(run.ir, out);
  std::fclose(f);
}

TEST_F(IrDumpProcedure, OperandsOfTheLaterPhasesKinds) {
  dump_options(run.ir, "A");
  auto* ref = reinterpret_cast<MemRefRec*>(ir_new_record(run.ir, kKindBxd, kDkI2, sizeof(MemRefRec)));
  ref->base = &x->h;
  ref->displacement = -4;
  ref->marks = kRefBitField | kRefV;
  // Offset 3 and width 5 come out as (b3:m5) at the end of the operand.
  ref->bit_offset = 3;
  ref->bit_width = 5;
  BtlRec* table = make_jump_table(run.ir, 2);
  // For a table of two cases the slot after them, index 2, holds the default. Slot 1 is left null
  // and prints as an empty >2: entry.
  table->targets()[0] = b2;
  table->targets()[2] = b1;
  auto* sib = reinterpret_cast<SibRec*>(ir_new_record(run.ir, kKindSib, 0, sizeof(SibRec)));
  sib->line = 12;
  auto* args = reinterpret_cast<AadRec*>(ir_new_record(run.ir, kKindAad, 0, sizeof(AadRec)));
  auto* arg = reinterpret_cast<AaeRec*>(ir_new_record(run.ir, kKindAae, 0, sizeof(AaeRec)));
  // The constant is of kind u2, so its 16 set bits print as 65535 and not as -1.
  arg->value = &int_const(run.ir, kDkU2, 0, 65535)->h;
  args->entries = arg;
  args->object = &p->h;
  const struct {
    unsigned code;
    IrRecord* operand;
    std::string text;
  } cases[] = {
      {1, &ref->h, "! load    i2 bxd:( var:i2:(\"x\"(automatic dummy)/reg/2 ) [ nil ]+-4/b/v(b3:m5)) nil\n"},
      {154, &table->h, "! gotbl   none btl:>1:$label_" + std::to_string(b2->label) + "(" + serial(b2) +
                           ") /epi>2:>default:$label_" + std::to_string(b1->label) + "(" + serial(b1) +
                           ") /pro/entr nil\n"},
      {176, &sib->h, "! sid     none sib:line 12 (0)\n"},
      {96, &args->h, "! callpe  none aad:args:( cnt:65535),obj:( pud:) nil nil\n"},
  };
  for (const auto& c : cases) {
    GenRec* g = make_operation(run.ir, b2, c.code, c.code == 1 ? kDkI2 : 0);
    // The other operands stay null and print as nil, so the nils follow the operand count: load
    // has two operands and ends in one nil, callpe has three and ends in two.
    g->operands()[0] = c.operand;
    std::FILE* f = std::tmpfile();
    dump_operation_line(run.ir, &g->h, f);
    EXPECT_EQ(file_text(f), c.text);
    std::fclose(f);
  }
}

TEST_F(IrDumpProcedure, BlockSectionHasUnitRecordsAndGraph) {
  dump_options(run.ir, "Ag");
  dump_compiler(run);
  const std::string s = file_text(out);
  EXPECT_EQ(s.find("; Function:"), std::string::npos) << "no listing under g";
  EXPECT_NE(s.find("\npud-add:add "), std::string::npos) << s;
  EXPECT_NE(s.find("\npud-ade:ade "), std::string::npos) << s;
  EXPECT_NE(s.find("\npud-iod:iod "), std::string::npos) << s;
  EXPECT_NE(s.find("\n pud-iod:iod "), std::string::npos) << "the inner nest one blank in\n" << s;
  EXPECT_NE(s.find("\noud "), std::string::npos) << s;
  EXPECT_NE(s.find("\nlgh "), std::string::npos) << s;
  char edge[96];
  // The iod graph heading follows the single edge line directly, so a second edge for the repeated
  // link would break the match.
  std::snprintf(edge, sizeof edge, "\n%%%% ip-is graph\n\t$label_%u:%x -> $label_%u:%x\n\n%%%% iod graph\n>>iod:",
                b1->label, b1->h.serial, b2->label, b2->h.serial);
  EXPECT_NE(s.find(edge), std::string::npos) << "one edge for two links\n" << s;
  char nest[64];
  std::snprintf(nest, sizeof nest, ">>iod:%x:level 1 parent:%x ", inner->h.serial, inner->parent->h.serial);
  EXPECT_NE(s.find(nest), std::string::npos) << s;
  EXPECT_NE(s.find("/call\n\nend Function:main"), std::string::npos) << s;
  EXPECT_EQ(b1->successor_count, 1);
  EXPECT_EQ(b2->predecessor_count, 1);
}

}  // namespace
}  // namespace cc

// The local pass on procedures the front end made: the statements it
// leaves (as the IR listing shows them), the block lists and use counts it
// keeps right, and the rules that need settings or marks the command line
// cannot give.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "toolchain/cc/co/lowering/o_local.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_dump.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/file_text.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// Compiles C text through the front end, runs the local pass on one procedure and checks the IR it
// leaves. The tests look at the result in two ways: as listing text searched for runs of
// operations, and by walking the block lists and temporaries directly. Each object owns its run
// and the pass changes the procedure in place, so settings must be changed before pass() is
// called, and a second call works on what the first one left.
class Local : public CompiledSource {
 public:
  using CompiledSource::CompiledSource;

  PudRec* first() { return run().unit->first_procedure; }
  // The pass takes its procedure from run().co.proc, not from an argument, so that is set first.
  // Null means the unit's first procedure.
  void pass(PudRec* p = nullptr) {
    run().co.proc = p ? p : first();
    o_local_pass(run());
  }
  // The operation lines of the procedure's listing, without addresses.
  std::vector<std::string> listing(PudRec* p = nullptr) {
    std::FILE* f = std::tmpfile();
    // Addresses would differ between runs and spoil the text comparisons. The setting stays off
    // for this run afterwards.
    run().ir.dump.addresses = false;
    // The dump writes to the run's stream, so that is turned to a temporary file and put back
    // before the text is read.
    std::FILE* was = dump_set_stream(run().ir, f);
    dump_procedure_blocks(run().ir, p ? p : first());
    dump_set_stream(run().ir, was);
    const std::string text = file_text(f);
    std::fclose(f);
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
      const size_t end = text.find('\n', at);
      const std::string line = text.substr(at, end - at);
      // An operation line starts with "; ! ", and substr(4) drops those four characters. Lines
      // holding " sid " are left out of the result.
      if (line.rfind("; ! ", 0) == 0 && line.find(" sid ") == std::string::npos) lines.push_back(line.substr(4));
      if (line.rfind("; $label", 0) == 0) lines.push_back("label");
      // A last line without a newline must end the loop here: npos + 1 wraps to 0 and would start
      // the text again.
      at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
  }
};

std::string joined(const std::vector<std::string>& lines) {
  // A newline closes each entry, so a search text of several lines matches neighbouring entries of
  // the listing.
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// Every block's list is linked both ways and ends at its last record, and
// every temporary's count is the number of statements other than its
// definition that name it.
void check_lists_and_counts(const PudRec* p) {
  std::unordered_map<const StdRec*, unsigned> uses;
  // Keeps the temporaries in the order they are met, so failures come out in procedure order and
  // not in hash order.
  std::vector<const StdRec*> seen;
  for (const IrRecord* b = p->first_block; b; b = b->link) {
    const auto* block = reinterpret_cast<const OudRec*>(b);
    const IrRecord* prev = nullptr;
    const IrRecord* last = nullptr;
    for (const IrRecord* r = block->first_op; r; r = r->link) {
      const auto* g = reinterpret_cast<const GenRec*>(r);
      // The first record of a block must have a null prev, since prev starts null for each block.
      EXPECT_EQ(g->prev, prev) << "block " << block->label;
      prev = last = r;
      for (unsigned i = 0; i < kOperations[r->code].operands; ++i) {
        const IrRecord* o = g->operands()[i];
        if (!o || o->kind != kKindStd) continue;
        const auto* t = reinterpret_cast<const StdRec*>(o);
        // A temporary enters the map at its first counted use, so one met at its definition can be
        // listed again at that use. The check at the end is then merely repeated.
        if (!uses.count(t)) seen.push_back(t);
        // Counting is by operand: a statement that names the same temporary twice adds two. The
        // defining statement adds nothing, whichever operand holds the name.
        if (t->def != r) ++uses[t];
        EXPECT_NE(t->def, nullptr);
      }
    }
    // For an empty block last is still null, so last_op must be null too.
    EXPECT_EQ(block->last_op, last) << "block " << block->label;
  }
  // A temporary that is defined but not used has no entry in the map; uses[t] then makes one with
  // 0, the count expected.
  for (const StdRec* t : seen) EXPECT_EQ(t->uses, uses[t]) << "temporary " << t->h.serial;
}

const char* const kRich =
    "volatile int vi; unsigned char uc; long gl; int gi;\n"
    "struct B { unsigned a : 3; unsigned b : 5; int c : 4; unsigned long d : 12; unsigned long e : 9; } bs[4];\n"
    "int f(int i, unsigned u, long l, unsigned long ul)\n"
    "{\n"
    "  int r = 0; char c;\n"
    "  r += i * 8 + 8 * i + i * 1 + i * 0 + vi * 0 + i * -4 + i * 6;\n"
    "  r += i / 4 + i / 2 + i / 1 + i % 8 + i % 2 + u / 16 + u % 16 + i / -2;\n"
    "  gl = l / 4 + l % 4 + ul / 8 + ul % 8 + l * 16;\n"
    "  r += i < 0; r += i <= -1; r += i >= 0; r += i > -1; r += 0 < i; c = i >= 0;\n"
    "  r += u < 0; r += u >= 0; gl += l < 0; c = l >= 0;\n"
    "  bs[i].b = r; bs[i].c = i; bs[1].d = u; r += bs[i].e; bs[u].a = 1;\n"
    "  gl += (unsigned long)l + (long)ul; r += (unsigned)i;\n"
    "  while (i) { if (i > 3) break; i--; }\n"
    "  do { r++; } while (r < 10);\n"
    "  if (r) goto out;\n"
    "out:\n"
    "  return r;\n"
    "}\n";

TEST(CoLocal, ListsAndCountsStayRight) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"-zbe=speed"}, {"-zbe=speed", "-O"}}) {
    Local s(args, kRich);
    ASSERT_NE(s.first(), nullptr);
    // Checked before the pass as well, so that a fault already present in the input is not put
    // down to the pass.
    check_lists_and_counts(s.first());
    s.pass();
    check_lists_and_counts(s.first());
  }
}

TEST(CoLocal, SignedDivisionAndRemainderSequences) {
  Local s({"-zbe=speed"}, "int f(int i) { return i / 8 + i % 8; }\n");
  s.pass();
  const std::string l = joined(s.listing());
  // Division by 8 adds 7 to negative values so that the shift rounds toward zero. For i = -9:
  // shift right 2 gives -3, logical shift by 13 gives 7, the sum is -2, and shift right 3 gives
  // -1.
  EXPECT_NE(l.find("move    i2 std: var:i2:(\"i\"(dummyargument dummy)/2 )\n"
                   "shftra  i2 std: std: cnt:2\n"
                   "shftrl  i2 std: std: cnt:13\n"
                   "add     i2 std: std: std:\n"
                   "shftra  i2 std: std: cnt:3\n"),
            std::string::npos)
      << l;
  // The remainder is taken on the magnitude and the sign put back. For i = -9 the shifts by 15
  // give -1 and 1; exor and add give 9, the mask 7 leaves 1, and the second exor and add give -1.
  EXPECT_NE(l.find("shftra  i2 std: var:i2:(\"i\"(dummyargument dummy)/2 ) cnt:15\n"
                   "shftrl  i2 std: var:i2:(\"i\"(dummyargument dummy)/2 ) cnt:15\n"
                   "exor    i2 std: var:i2:(\"i\"(dummyargument dummy)/2 ) std:\n"
                   "add     i2 std: std: std:\n"
                   "and     i2 std: std: cnt:7\n"
                   "exor    i2 std: std: std:\n"
                   "add     i2 std: std: std:\n"),
            std::string::npos)
      << l;
}

TEST(CoLocal, TraceLines) {
  Local s({"-zbe=be1=0"}, "int f(int i) { return i * 2; }\n");
  // printed() also holds what came out before the pass, so the trace is cut from this point on.
  const size_t before = s.printed().size();
  s.pass();
  const std::string trace = s.printed().substr(before);
  // The multiply takes two attempts (the rewrite, then none applies).
  EXPECT_NE(trace.find(">>>>>\n-----\n<<<<<\n>>>>>\n-----\n<<<<<\n"), std::string::npos);
  EXPECT_EQ(trace.find_first_not_of(">-<\n"), std::string::npos);
}

// enh0006 needs an optimised procedure.
TEST(CoLocal, ByteResultOfOptimisedCompare) {
  const char* text = "char c; float x;\nvoid f(int i) { c = i < 5; c = x < 1.0f; }\n";
  Local plain({}, text);
  plain.pass();
  Local opt({}, text);
  // The level is raised after the front end has run, so both objects start from the same IR and
  // differ in the pass alone.
  opt.run().opt.level = 2;
  opt.pass();
  const std::string before = joined(plain.listing());
  const std::string after = joined(opt.listing());
  EXPECT_NE(before.find("lt      i2 std: var:i2:(\"i\"(dummyargument dummy)/2 ) cnt:5\nconv    i2 std: std:\n"),
            std::string::npos)
      << before;
  EXPECT_NE(after.find("lt      i2 std: var:i2:(\"i\"(dummyargument dummy)/2 ) cnt:5\nmove    u1 std: std:\n"),
            std::string::npos)
      << after;
  // Not for a floating comparison.
  EXPECT_NE(after.find("lt      r4 std: std: cnt:"), std::string::npos) << after;
  // The search starts at the floating compare, since the integer compare before it does have a
  // byte move. The preceding check matters: were "lt      r4" not found, this one would pass for
  // nothing.
  EXPECT_EQ(after.find("move    u1 std: std:\n", after.find("lt      r4")), std::string::npos) << after;
  check_lists_and_counts(opt.first());
  // Not without the target flag.
  Local off({"-zbe=513xenh0006"}, text);
  off.run().opt.level = 2;
  off.pass();
  // Level 2 without the flag must give the same listing as the unoptimised run.
  EXPECT_EQ(joined(off.listing()), before);
}

struct FieldCase {
  const char* name;
  bool big_endian;
  bool shrink;
  const char* member;
  const char* expected;  // the reference as the listing shows it
};

TEST(CoLocal, BitFieldContainers) {
  const char* text =
      "struct F { unsigned a : 3; unsigned b : 5; unsigned c : 6; unsigned d : 10; unsigned long e : 12;"
      " unsigned long g : 9; unsigned long h : 11; } s;\n"
      "int f(void) { return s.@; }\n";
  // In the little-endian rows, b counts the bits above the field in its container. Member c fills
  // bits 8 to 13 of its word: as a byte at +1 that is 8 - 0 - 6 = 2, and as a word at +0 it is 16
  // - 8 - 6 = 2. Member g covers bits 12 to 20 of the long, crossing its words, so it keeps the
  // long and gets 32 - 12 - 9 = 11.
  const FieldCase cases[] = {
      {"a byte at the low end", false, true, "b", "+0/b(b0:m5)"},
      {"the second byte", false, true, "c", "+1/b(b2:m6)"},
      {"a field across the bytes stays a word", false, true, "d", "+2/b(b6:m10)"},
      {"a long's low word", false, true, "e", "+4/b(b4:m12)"},
      {"a long's field in no byte or word", false, true, "g", "+4/b(b11:m9)"},
      {"a long's high word", false, true, "h", "+6/b(b0:m11)"},
      {"no shrinking: the offset from the top all the same", false, false, "c", "+0/b(b2:m6)"},
      {"big-endian numbering keeps its offsets", true, true, "b", "+1/b(b3:m5)"},
      {"big-endian, the long's top word", true, true, "e", "+6/b(b0:m12)"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string whole = text;
    const size_t at = whole.find('@');
    const std::string src = whole.substr(0, at) + c.member + whole.substr(at + 1);
    Local s({}, src);
    // The flags change after compilation and before the pass, so the rows test the pass and not
    // the front end's layout.
    if (c.big_endian) s.run().be.code_flags |= kCodeBigEndianBits;
    if (!c.shrink) s.run().be.code_flags &= ~kCodeShrinkFields;
    s.pass();
    const std::string l = joined(s.listing());
    EXPECT_NE(l.find(c.expected), std::string::npos) << l;
    // A second pass leaves the reference as it is.
    s.pass();
    EXPECT_EQ(joined(s.listing()), l);
  }
}

}  // namespace
}  // namespace cc

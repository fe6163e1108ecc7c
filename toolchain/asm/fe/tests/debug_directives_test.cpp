// The compiler's debug directives where the command line cannot show
// them: the limit of the line table, the parts of the line record as the
// back end frames them, and the fatal ends of a failed work-file write.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dev_full.h"
#include "tests/run_end.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/fe/debug_info.h"
#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::fe {
namespace {

constexpr const char* kHead =
    " .SECTION C, CODE\n"
    " ._LANGUAGE C_V3QN-16, N, S, N\n"
    " ._FILE \"a.c\", 0\n"
    " ._FILE \"b.h\", 1\n"
    " ._FILE \"c.h\", 2\n";

class DebugDirectives : public test::FeFixture {
 protected:
  void SetUp() override {
    test::FeFixture::SetUp();
    run.options[kOpt_g].set = true;
    run.work_dir = (dir / "w").string();
  }

  void front_end(const std::string& body) {
    intermediate(std::string(kHead) + body + " .END\n");
    run_front_end(run);
  }
  void assemble(const std::string& body) {
    front_end(body);
    run.phase = Phase::BE;
    be::run_back_end(run);
    run.phase = Phase::OSY;
    be::run_branch_sizing(run);
  }

  int records_of(uint32_t debug_kind) {
    int n = 0;
    for (const StatementRecord* r : records())
      if (r->kind == kStmtDebug && r->debug->kind == debug_kind) ++n;
    return n;
  }

  // The parts of a work file: kind byte and length of each.
  std::vector<std::pair<uint8_t, size_t>> parts(int slot) {
    std::ifstream in(*run.slots[slot].name, std::ios::binary);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::pair<uint8_t, size_t>> v;
    for (size_t i = 0; i + 3 <= d.size();) {
      const size_t length = size_t{d[i + 1]} << 8 | d[i + 2];
      uint8_t sum = 0;
      for (size_t k = i; k < i + length && k < d.size(); ++k) sum = static_cast<uint8_t>(sum + d[k]);
      EXPECT_EQ(sum, 0xFF) << "check byte of the part at " << i;
      v.emplace_back(d[i], length);
      if (length == 0) break;
      i += length;
    }
    return v;
  }
};

std::string lines(int file, int from, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += " ._LINE " + std::to_string(file) + ", " + std::to_string(from + i) + "\n";
  return s;
}

// The line table counts its entries in a word: the 65536th ._LINE and
// those after it are listed only, and count in no run either, so the
// runs still add up to the entries written.
TEST_F(DebugDirectives, TheLinesPastTheLimitMakeNoRecordAndNoRun) {
  front_end(lines(0, 1, 65534) + lines(1, 1, 1) + lines(2, 1, 1) + lines(1, 2, 1));
  const DebugInfoState& st = run.fe.debug_info;
  EXPECT_EQ(records_of(kDbgLine), 65535);
  EXPECT_EQ(st.line_total, 65535u);
  ASSERT_EQ(st.runs.size(), 2u);
  EXPECT_EQ(st.runs[0].file, 0);
  EXPECT_EQ(st.runs[0].count, 65534);
  EXPECT_EQ(st.runs[1].file, 1);
  EXPECT_EQ(st.runs[1].count, 1);
  EXPECT_EQ(count(629), 0);
}

// A part is closed after the entry that takes it past 1988 bytes (with
// its header, so a group header and an entry still fit below 2000); the
// part with the last entry is the last part.
TEST_F(DebugDirectives, LineRecordPartsEndAfterTheEntryThatFillsThem) {
  assemble(lines(0, 1, 329) + lines(1, 1, 6));
  // 9 bytes of record and group header, 329 entries, the second group's
  // header and its first entry: 1993 bytes and the check byte.
  const auto p = parts(kSlotLineInfo);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0], std::make_pair(uint8_t{0x58}, size_t{1994}));
  EXPECT_EQ(p[1], std::make_pair(uint8_t{0xD8}, size_t{3 + 5 * 6 + 1}));
  // Every other record went to the other file, each a single part.
  for (auto [kind, length] : parts(kSlotDebug)) EXPECT_NE(kind & 0x80, 0) << "length " << length;
}

TEST_F(DebugDirectives, AFailedWriteOfAWorkFileIsFatal) {
  if (!m513_test::dev_full_is_device()) GTEST_SKIP() << m513_test::kNoDevFull;
  front_end(" ._BTYPE 1, 1\n ._LINE 0, 1\n");
  StatementRecord* btype = nullptr;
  StatementRecord* line = nullptr;
  for (StatementRecord* r = run.fe.statements.head; r; r = r->next) {
    if (r->kind != kStmtDebug) continue;
    if (r->debug->kind == kDbgBtype) btype = r;
    if (r->debug->kind == kDbgLine) line = r;
  }
  ASSERT_TRUE(btype && line);
  struct Case {
    int slot;
    StatementRecord* record;
    const char* role;
  };
  for (const Case& c : {Case{kSlotDebug, btype, "dbg-file"}, Case{kSlotLineInfo, line, "dln-file"}}) {
    run.diag.set_stream(stderr);
    run.phase = Phase::OSY;
    std::FILE* full = std::fopen(m513_test::kDevFull, "wb");
    std::setvbuf(full, nullptr, _IONBF, 0);
    run.slots[c.slot].stream = full;
    testing::internal::CaptureStderr();
    EXPECT_EQ(m513_test::run_end_code([&] { be::write_debug_record(run, *c.record); }), 3);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("903"), std::string::npos) << said;
    EXPECT_NE(said.find(c.role), std::string::npos) << said;
    if (run.slots[c.slot].stream) std::fclose(run.slots[c.slot].stream);
    run.slots[c.slot].stream = nullptr;
  }
}

}  // namespace
}  // namespace qasm::fe

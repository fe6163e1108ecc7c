#include "toolchain/cc/common/ir/ir_dump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

std::string read_all(std::FILE* f) {
  std::rewind(f);
  std::string s;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  return s;
}

class IrDump : public ::testing::Test {
 protected:
  void SetUp() override {
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    out = std::tmpfile();
    dump_set_stream(run.ir, out);
  }
  void TearDown() override { std::fclose(out); }
  CcRun run;
  std::FILE* out = nullptr;
};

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
  EXPECT_EQ(dump_set_stream(run.ir, stdout), out);
  EXPECT_EQ(dump_get_stream(run.ir), stdout);
}

TEST_F(IrDump, HeaderAndListing) {
  setenv("USER", "someone", 1);
  setenv("HOST", "0123456789abcdefXYZ", 1);
  run.argv = {"ccores", "-zdump=cfe"};
  run.phase.code = 0x110000;
  run.unit->file_name = char_const(run.ir, "t.c", 3);
  make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "main", 4), 6);
  make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "helper", 6), 3);
  dump_options(run.ir, "b");
  dump_compiler(run);
  const std::string s = read_all(out);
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
  EXPECT_EQ(read_all(out), "pud 00000000 00000005\npud-scrbase is unknown\nNO pud-opt\nNO pud-ocl\n");
  testing::internal::CaptureStdout();
  dump_record(run.ir, &p->h, "x", "cud", kKindCud);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "quill internal error: 0x" + [&] {
              char b[16];
              std::snprintf(b, sizeof b, "%x", p->h.serial);
              return std::string(b);
            }() + " requires cud but 0x5\n");
}

}  // namespace
}  // namespace cc

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/msg/run_end.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/selection/s_dtmain.h"
#include "toolchain/cc/co/selection/s_output.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_initialisers.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

TEST(CoOutput, ModuleNames) {
  struct Case {
    std::string path, name;
  };
  const Case cases[] = {
      {"1ab.c", "_ab"},
      {"/src/dir/main.c", "main"},
      {"C:\\work\\dir\\main.c", "main"},
      {"dir\\sub/mixed\\x.y.c", "x_y"},
      {"a-b+c d.c", "a_b_c_d"},
      {"q\"t.c", "q\"t"},
      {"noext", "noext"},
      {"9", "_"},
      {"dir/.c", "_c"},
      {"dir/", "_"},
      {"a9b", "a9b"},
      // A Shift-JIS pair is two underscores, its trail byte 'A' included.
      {"x\x82" "A" "y.c", "x__y"},
      // A lead byte without a trail byte is one byte.
      {"x\x82", "x_"},
      {"\xA1z.c", "_z"},
  };
  for (const Case& c : cases) EXPECT_EQ(s_module_name(c.path), c.name) << c.path;
  EXPECT_EQ(s_module_name(std::string(600, 'm') + ".c"), std::string(255, 'm'));
}

// A run whose code output writes to a temporary file.
class EmitRun : public CompiledSource {
 public:
  EmitRun() : CompiledSource({}, "int unused;\n") {
    out_ = std::tmpfile();
    run().co.asm_out = out_;
    run().co.unit = run().unit;
  }
  ~EmitRun() { std::fclose(out_); }
  std::string written() { return file_text(out_); }

  VarRec* object(std::initializer_list<IcdRec*> values) {
    VarRec* v = make_variable(run().ir, kDkI2, nullptr, kAreaStatic, kVkStatic);
    IrRecord** tail = &v->inits;
    for (IcdRec* i : values) {
      *tail = &i->h;
      tail = &i->h.link;
    }
    return v;
  }

 private:
  std::FILE* out_;
};

TEST(CoOutput, RepeatedValuesAndPadding) {
  EmitRun r;
  IrState& ir = r.run().ir;
  VarRec* words = r.object({make_icd(ir, 10, &zero_const(ir, kDkI2)->h)});
  s_emit_def(r.run(), words, 22);
  const uint32_t bits = 0x3FC00000;
  VarRec* floats =
      r.object({make_icd(ir, 3, &real_const_r4(ir, bits)->h), make_icd(ir, 1, &int_const(ir, kDkI1, 0, 0xFF)->h)});
  s_emit_def(r.run(), floats, 14);
  VarRec* doubles = r.object({make_icd(ir, 2, &real_const_r8(ir, 1.5)->h)});
  s_emit_def(r.run(), doubles, 16);
  EXPECT_EQ(r.written(),
            "\t.DATAB.H\t10, 0\n"
            "\t.DATAB.B\t2, 0\n"
            "\t.FDATAB.S\t3, H'3FC00000\n"
            "\t.DATA.B\t-1\n"
            "\t.DATA.B\t0\n"
            "\t.FDATAB.D\t2, H'3FF8000000000000\n");
}

// A 64-bit long long: the low half first, each value of a repeat whole.
TEST(CoOutput, LongLongValuesLowHalfFirst) {
  EmitRun r;
  IrState& ir = r.run().ir;
  VarRec* v = r.object({make_icd(ir, 2, &int_const(ir, kDkU8, 0x01234567, 0x89ABCDEF)->h),
                        make_icd(ir, 1, &int_const(ir, kDkI8, 0xFFFFFFFF, 0xFFFFFFFE)->h)});
  s_emit_def(r.run(), v, 24);
  EXPECT_EQ(r.written(),
            "\t.DATA.L\tH'89ABCDEF\n"
            "\t.DATA.L\tH'01234567\n"
            "\t.DATA.L\tH'89ABCDEF\n"
            "\t.DATA.L\tH'01234567\n"
            "\t.DATA.L\tH'FFFFFFFE\n"
            "\t.DATA.L\tH'FFFFFFFF\n");
}

TEST(CoOutput, RamImageReservationsFollowTheValues) {
  EmitRun r;
  IrState& ir = r.run().ir;
  VarRec* v = r.object({make_icd(ir, 1, &int_const(ir, kDkU4, 0, 7)->h), make_icd(ir, 4, &one_const(ir, kDkU1)->h)});
  r.run().co.output.to_ram_list = true;
  s_emit_def(r.run(), v, 10);
  std::string ram;
  for (const RamImageLine& line : r.run().co.output.ram_images) ram += line.text + "\n";
  EXPECT_EQ(ram, "\t.RES.L\t1\n\t.RES.B\t4\n\t.RES.B\t2\n");
}

TEST(CoOutput, ValueOfNoDataKindIsAnInternalError) {
  EmitRun r;
  IrState& ir = r.run().ir;
  VarRec* v = r.object({make_icd(ir, 1, &int_const(ir, kDkL4, 0, 1)->h)});
  testing::internal::CaptureStdout();
  int code = 0;
  try {
    s_emit_def(r.run(), v, 8);
  } catch (const msg::RunEnd& end) {
    code = end.code;
  }
  std::fflush(stdout);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 16);
  EXPECT_EQ(printed.rfind("Internal Error at BE5b@s_dtmain@s_emit_def()@359\n", 0), 0u) << printed;
}

TEST(CoOutput, LibraryRoutinesAreDeclaredOncePerName) {
  EmitRun r;
  auto& used = r.run().co.lib_used;
  for (int n : {1, 9, 10, 40, 44, 38}) used[n] = 1;
  s_file_header(r.run());
  const std::string text = r.written();
  const std::string tail = "\t.GLOBAL\tDIVW\n\t.GLOBAL\tFADD\n\t.GLOBAL\tDTOF\n\t.GLOBAL\tMEMCPYFF\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
}

// The code sections take the procedure's own pragma (alignment 1 when it
// gives none); the same section again writes nothing, another name does.
TEST(CoOutput, CodeSectionsTakeTheProcedurePragma) {
  CompiledSource c({}, "#pragma segment CODE=MYCODE\nvoid f(void) {}\n#pragma segment CODE=LOCATED,locate=0x12345678\n"
                       "void g(void) {}\n");
  CcRun& run = c.run();
  std::FILE* out = std::tmpfile();
  run.co.asm_out = out;
  run.co.unit = run.unit;
  s_section_init(run);
  const PudRec* f = nullptr;
  const PudRec* g = nullptr;
  for (const PudRec* p = run.unit->first_procedure; p; p = next_sibling(p))
    (p->name && p->name->w[0] == 1 && p->name->chars()[0] == 'f' ? f : g) = p;
  ASSERT_TRUE(f && g);
  s_section(run, kSecCode, nullptr, f);
  s_section(run, kSecCode, nullptr, f);
  s_section(run, kSecCode, nullptr, g);
  s_section(run, kSecNone, nullptr, nullptr);
  s_section(run, kSecCode, nullptr, g);
  EXPECT_EQ(file_text(out),
            "\n\t.SECTION\tMYCODE, CODE, ALIGN=1\n"
            "\n\t.SECTION\tLOCATED, CODE, LOCATE=H'345678\n"
            "\n\t.SECTION\tLOCATED, CODE, LOCATE=H'345678\n");
  std::fclose(out);
}

// A library path is written whole: cut, it would name another file.
TEST(CoOutput, LibraryPathsAreNotCut) {
  EmitRun r;
  const std::string path = std::string(300, 'd') + "/lib513s.lib";
  r.run().be.library = path;
  s_file_header(r.run());
  EXPECT_NE(r.written().find("\t.LIBRARY\t\"" + path + "\"\n"), std::string::npos) << r.written();
}

// A name as the assembler's string holds it: the quotes its scan would
// end the string at are doubled, those it takes with a backslash or as a
// Shift-JIS trail byte's neighbour stay; a limit never splits a pair.
TEST(CoOutput, NamesAsAssemblerStrings) {
  EmitRun r;
  const struct {
    std::string name, text;
    size_t limit;
  } cases[] = {
      {"../a\"b/t.c", "../a\"\"b/t.c", std::string::npos},
      {"\"\"", "\"\"\"\"", std::string::npos},
      {"dir\\\"q", "dir\\\"q", std::string::npos},
      {"\x95\\\"", "\x95\\\"\"", std::string::npos},
      {"ab\"c", "ab", 3},
      {"ab\"c", "ab\"\"", 4},
  };
  for (const auto& c : cases) EXPECT_EQ(s_string_text(r.run(), c.name, c.limit), c.text) << c.name;
  // A library path full of quotes still fits its line.
  r.run().be.library = std::string(2000, '"');
  s_file_header(r.run());
  EXPECT_NE(r.written().find("\t.LIBRARY\t\"\"\"\"\""), std::string::npos);
}

// A line the writers would have to cut stops the run instead.
TEST(CoOutput, OverlongLineIsAnInternalError) {
  EmitRun r;
  const std::string operand(kLineLimit, 'x');
  testing::internal::CaptureStdout();
  int code = 0;
  try {
    s_put(r.run(), ".DATA.L", "%s", operand.c_str());
  } catch (const msg::RunEnd& end) {
    code = end.code;
  }
  std::fflush(stdout);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 16);
  EXPECT_EQ(printed.rfind("Internal Error at BE5b@s_output@s_put()@100/*line too long*/\n", 0), 0u) << printed;
  EXPECT_EQ(r.written(), "");
  // The longest line that fits is written whole.
  s_put_line(r.run(), "%s", operand.c_str());
  EXPECT_EQ(r.written(), operand + "\n");
}

}  // namespace
}  // namespace cc

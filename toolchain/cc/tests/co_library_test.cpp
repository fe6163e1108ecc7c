// The library selection over compiled statements, the stops of the
// library lowering on statements the front end does not make, the
// recognition of inline routines and the parameter marks of the
// register-argument convention.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "toolchain/cc/co/driver/co_main.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/driver/library_routines.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/co/regalloc/r_variables.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

PudRec* procedure(CcRun& run, const char* name) {
  for (PudRec* p = next_procedure(run.unit, 1, nullptr); p; p = next_procedure(run.unit, 1, p))
    if (p->name && std::string(reinterpret_cast<const char*>(p->name->chars()), p->name->w[0]) == name) return p;
  return nullptr;
}

template <typename Visit>
void each_operation(PudRec* p, Visit visit) {
  for (IrRecord* b = p->first_block; b; b = b->link)
    for (IrRecord* r = reinterpret_cast<OudRec*>(b)->first_op; r; r = r->link)
      if (r->kind == kKindLgh) visit(reinterpret_cast<GenRec*>(r));
}

GenRec* first_operation(PudRec* p, unsigned code) {
  GenRec* found = nullptr;
  each_operation(p, [&](GenRec* g) {
    if (!found && g->h.code == code) found = g;
  });
  return found;
}

// A unit through the front end, then the code output, with an optional
// change of the IR in between; the stop's report when it stopped.
struct Compiled {
  Compiled(const std::vector<std::string>& args, const std::string& text, void (*prepare)(CcRun&) = nullptr)
      : c(args, text) {
    if (prepare) prepare(c.run());
    std::FILE* sink = std::tmpfile();
    testing::internal::CaptureStdout();
    try {
      code = co_main(c.run(), sink);
    } catch (const msg::RunEnd& e) {
      code = e.code;
    }
    printed = testing::internal::GetCapturedStdout();
    std::fclose(sink);
  }
  CompiledSource c;
  int code = -1;
  std::string printed;
};

struct SelectionCase {
  std::vector<std::string> args;
  const char* body;  // of fn, over the declarations below
  std::vector<int> numbers;
};

const char* const kDeclarations =
    "long a, b; unsigned long ua, ub; int i, j; unsigned u, v; char c;\n"
    "float f, g; double d, e;\n"
    "double *p, *q; struct S { char s[10]; } __far *sp, *sq;\n";

// The library numbers the statements of fn get, in their order.
TEST(CoLibrary, SelectionByOperatorTypeAndOperands) {
  const std::vector<std::string> series1 = {"-zbe=513series=kq51100"};
  const SelectionCase cases[] = {
      {{}, "a = a * b; a = a / b; a = a % b;", {3, 4, 5}},
      {{}, "ua = ua * ub; ua = ua / ub; ua = ua % ub;", {6, 7, 8}},
      // Word division and remainder only in chip series 2, signed only.
      {{}, "i = i / j; i = i % j; u = u / v;", {1, 2}},
      {series1, "i = i / j; i = i % j;", {}},
      {{}, "f = f + g; f = f - g; f = f * g; f = f / g;", {9, 10, 11, 12}},
      {{}, "d = d + e; d = d - e; d = d * e; d = d / e;", {13, 14, 15, 16}},
      // FTEST against the zero of the compare's own type, else FCMP; a
      // compare giving a value chooses as a branch does.
      {{}, "if (f == 0.0f) i = 1; if (f < g) i = 2; if (f > 1.0f) i = 3; i = f != g;", {19, 17, 17, 17}},
      {{}, "if (d >= 0.0) i = 1; if (d != e) i = 2;", {20, 18}},
      {{}, "f = c; f = u; f = a; f = ua; f = d;", {21, 22, 29, 30, 38}},
      {{}, "d = c; d = u; d = a; d = ua; d = f;", {23, 24, 31, 32, 37}},
      {{}, "c = f; u = f; a = f; ua = f;", {25, 26, 33, 34}},
      {{}, "c = d; u = d; a = d; ua = d;", {27, 28, 35, 36}},
      // Doubles between 32-bit addresses: in the large model the frame
      // temporaries are far as well; in the small one only the structure
      // copy between far objects is.
      {{"-ml"}, "*p = *q; *p = -*q;", {42, 41, 42, 44, 41}},
      {{}, "*p = *q; *p = -*q; *sp = *sq;", {40}},
      {{}, "i = i + j; a = a + b; i = i * j; d = e;", {}},
  };
  for (const SelectionCase& k : cases) {
    std::vector<std::string> args = {"-zfe=Finputi"};
    args.insert(args.end(), k.args.begin(), k.args.end());
    CompiledSource s(args, std::string(kDeclarations) + "void fn(void) { " + k.body + " }\n");
    PudRec* f = procedure(s.run(), "fn");
    ASSERT_NE(f, nullptr) << k.body << s.printed();
    std::vector<int> got;
    each_operation(f, [&](GenRec* g) {
      if (const int n = o_library_number(s.run(), g); n >= 0) got.push_back(n);
    });
    EXPECT_EQ(got, k.numbers) << k.body;
  }
}

// The structure copy between far objects with its operands changed as
// the front end never makes them.
void set_copy_operand(CcRun& run, unsigned i, IrRecord* r) {
  if (GenRec* g = first_operation(procedure(run, "f"), 64)) g->operands()[i] = r;
}
VarRec* variable(CcRun& run, unsigned type) {
  VarRec* v = make_variable(run.ir, type, nullptr, kAreaStatic, kVkStatic);
  v->address_class = 2;
  return v;
}

struct StopCase {
  void (*prepare)(CcRun&);
  const char* report;
};

TEST(CoLibrary, CopiesOfOperandsTheFrontEndDoesNotMakeStop) {
  const StopCase cases[] = {
      {[](CcRun& run) { set_copy_operand(run, 0, &variable(run, kDkStruct)->h); },
       "Internal Error at BE1@o_lib@o_lib()@685/*illegal cmove operand-1*/"},
      {[](CcRun& run) { set_copy_operand(run, 1, &variable(run, kDkStruct)->h); },
       "Internal Error at BE1@o_lib@o_lib()@694/*illegal cmove operand-2*/"},
      {[](CcRun& run) { set_copy_operand(run, 2, &variable(run, kDkI4)->h); },
       "Internal Error at BE1@o_lib@o_lib()@769/*illegal copy-size type*/"},
      {[](CcRun& run) { set_copy_operand(run, 2, &variable(run, kDkI8)->h); },
       "Internal Error at BE1@o_lib@o_lib()@777/*illegal copy-size type*/"},
      {[](CcRun& run) { set_copy_operand(run, 2, &variable(run, kDkR4)->h); },
       "Internal Error at BE1@o_lib@o_lib()@769/*illegal copy-size type*/"},
      {[](CcRun& run) { set_copy_operand(run, 2, &zero_const(run.ir, kDkU1)->h); },
       "Internal Error at BE1@o_lib@o_lib()@746/*illegal LGS_datalength_tn operand*/"},
  };
  const std::string text = "struct S { char s[10]; } __far *sp, *sq;\nvoid f(void) { *sp = *sq; }\n";
  for (const StopCase& k : cases) {
    Compiled c({"-zfe=Finputi"}, text, k.prepare);
    EXPECT_EQ(c.code, 16) << k.report;
    EXPECT_EQ(c.printed.substr(0, c.printed.find('\n')), k.report);
  }
  // A 32-bit constant count is taken as a word; a variable word count is
  // pushed as it is.
  Compiled constant({"-zfe=Finputi"}, text, [](CcRun& run) {
    set_copy_operand(run, 2, &int_const(run.ir, kDkU4, 0, 10)->h);
  });
  EXPECT_EQ(constant.code, 0) << constant.printed;
  Compiled counted({"-zfe=Finputi"}, text, [](CcRun& run) { set_copy_operand(run, 2, &variable(run, kDkU1)->h); });
  EXPECT_EQ(counted.code, 0) << counted.printed;
}

// Library numbers the selection never gives, and compare calls of other
// operators.
TEST(CoLibrary, NumbersOutsideTheirLoweringStop) {
  CompiledSource s({"-zfe=Finputi"}, "float f, g; int i;\nvoid f1(void) { f = f + g; }\n");
  GenRec* add = first_operation(procedure(s.run(), "f1"), 9);
  ASSERT_NE(add, nullptr);
  s.run().co.proc = procedure(s.run(), "f1");
  const struct {
    void (*call)(CcRun&, GenRec*);
    const char* report;
  } cases[] = {
      {[](CcRun& run, GenRec* g) { o_lib(run, 39, g); }, "Internal Error at BE1@o_lib@p_lib()@880/*illegal libno*/"},
      {[](CcRun& run, GenRec* g) { o_lib(run, 76, g); }, "Internal Error at BE1@o_lib@p_lib()@880/*illegal libno*/"},
      {[](CcRun& run, GenRec* g) { x_MakeCmpLib(run, 16, g); },
       "Internal Error at BE1@o_lib@x_MakeCmpLib()@1044/*illegal libno*/"},
      {[](CcRun& run, GenRec* g) { x_MakeCmpLib(run, 17, g); },
       "Internal Error at BE1@o_lib@x_MakeCmpLib()@1080/*illegal kind*/"},
  };
  for (const auto& k : cases) {
    testing::internal::CaptureStdout();
    int code = -1;
    try {
      k.call(s.run(), add);
    } catch (const msg::RunEnd& e) {
      code = e.code;
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 16);
    EXPECT_EQ(printed.substr(0, printed.find('\n')), k.report);
  }
}

// Every long long operation goes to its routine; one without a routine
// stops the compilation, naming it, rather than reach the 32-bit rules.
TEST(CoLibrary, LongLongOperationsTakeTheirRoutines) {
  CompiledSource s({"-zfe=Finputi", "-zfe=Llonglong"},
                   "long long a, b; unsigned long long u; long l;\n"
                   "void f1(void) { a = a * b; u = u >> 3; l = a; }\n");
  PudRec* f1 = procedure(s.run(), "f1");
  s.run().co.proc = f1;
  GenRec* mult = first_operation(f1, 11);
  GenRec* shift = first_operation(f1, 33);
  GenRec* conv = first_operation(f1, 43);
  ASSERT_NE(mult, nullptr);
  ASSERT_NE(shift, nullptr);
  ASSERT_NE(conv, nullptr);
  EXPECT_STREQ(kLibraryNames[o_library_number(s.run(), mult)], "MULLL");
  EXPECT_STREQ(kLibraryNames[o_library_number(s.run(), shift)], "SHRULL");
  EXPECT_STREQ(kLibraryNames[o_library_number(s.run(), conv)], "LLTOL");
  // The optimiser's max of two long longs has no routine.
  mult->h.code = 21;
  testing::internal::CaptureStdout();
  int code = -1;
  try {
    o_library_number(s.run(), mult);
  } catch (const msg::RunEnd& e) {
    code = e.code;
  }
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 16);
  EXPECT_EQ(printed.substr(0, printed.find('\n')),
            "Internal Error at BE1@o_lib@long_long_number()@1200/*long long operation max is not supported*/");
}

struct InlineCase {
  std::vector<std::string> args;
  const char* call;
  int number;
};

TEST(CoLibrary, InlineRecognition) {
  const std::vector<std::string> multiples = {"-zfe=Fbuiltin-signed-multiple", "-zfe=Fbuiltin-unsigned-multiple"};
  auto with = [&](std::vector<std::string> more) {
    more.insert(more.end(), multiples.begin(), multiples.end());
    return more;
  };
  const InlineCase cases[] = {
      {{}, "__DI();", 1},
      {{}, "__EI();", 2},
      {{}, "__set_il(i);", 3},
      {{}, "__wait_nop();", 17},
      // Chip series 2 keeps the signed word multiply and divide as calls.
      {with({}), "l = __mul(i, i);", 0},
      {with({}), "i = __div(l, i);", 0},
      {with({}), "i = __mod(l, i);", 0},
      {with({}), "l = __mulu(i, i);", 6},
      {with({"-zbe=513series=kq51100"}), "l = __mul(i, i);", 5},
      {with({"-zbe=513series=kq51050"}), "i = __mod(l, i);", 9},
      {with({"-zbe=513series=kq51050"}), "i = __modu(l, i);", 10},
      {{}, "g();", 0},
      // Names the front end does not know as built-in are plain calls.
      {{"-zbe=513series=kq51100"}, "l = __mul(i, i);", 0},
      {{"-zfe=F20h-no-inline"}, "__DI();", 0},
  };
  for (const InlineCase& k : cases) {
    std::vector<std::string> args = {"-zfe=Finputi"};
    args.insert(args.end(), k.args.begin(), k.args.end());
    CompiledSource s(args, std::string("int i; long l; extern void g(void);\nvoid f(void) { ") + k.call + " }\n");
    PudRec* f = procedure(s.run(), "f");
    ASSERT_NE(f, nullptr) << k.call << s.printed();
    GenRec* call = first_operation(f, 96);
    ASSERT_NE(call, nullptr) << k.call;
    EXPECT_EQ(o_inline_number(s.run(), call), k.number) << k.call;
  }
  // A function of the unit's own is called, whatever its name.
  CompiledSource own({"-zfe=Finputi", "-zfe=F20h-no-inline"}, "void __DI(void) {}\nvoid f(void) { __DI(); }\n");
  GenRec* call = first_operation(procedure(own.run(), "f"), 96);
  ASSERT_NE(call, nullptr) << own.printed();
  EXPECT_EQ(o_inline_number(own.run(), call), 0);
}

// The incoming argument registers under the register-argument convention:
// each parameter that comes in one is stored to its frame home, and its
// registers are in the procedure's register-usage set.
struct MarkCase {
  std::vector<std::string> args;
  const char* definition;
  std::vector<uint8_t> marks;  // per parameter
  uint32_t usage;              // the first word of the register-usage set
};

// A product of two unsigned 16-bit values widened to unsigned long
// becomes the inline __mulu of an optimised procedure; a sign-extended
// operand keeps the 32-bit product, and so does the switch's "no".
TEST(CoLibrary, SixteenBitProductsBecomeMulu) {
  struct Case {
    std::vector<std::string> args;
    const char* source;
    bool mulu;
  } cases[] = {
      {{"-O", "-K2"}, "unsigned long fn(unsigned short x, unsigned short y) { return (unsigned long)x * y; }", true},
      {{"-O", "-K2"}, "unsigned long fn(unsigned char x, unsigned short y) { return (unsigned long)x * y; }", true},
      {{"-O", "-K2"}, "unsigned long fn(short x, unsigned short y) { return (unsigned long)x * y; }", false},
      {{"-O", "-K2", "-zbe=513u2mult=no"},
       "unsigned long fn(unsigned short x, unsigned short y) { return (unsigned long)x * y; }", false},
      {{"-K0"}, "unsigned long fn(unsigned short x, unsigned short y) { return (unsigned long)x * y; }", false},
  };
  for (const Case& k : cases) {
    Compiled c(k.args, k.source);
    ASSERT_EQ(c.code, 0) << k.source << c.printed;
    PudRec* f = procedure(c.c.run(), "fn");
    ASSERT_NE(f, nullptr);
    GenRec* call = first_operation(f, 96);
    const bool mulu = call && call->operands()[1] && call->operands()[1]->kind == kKindErd &&
                      reinterpret_cast<const ErdRec*>(call->operands()[1])->name &&
                      reinterpret_cast<const CntRec*>(reinterpret_cast<const ErdRec*>(call->operands()[1])->name)
                              ->text() == "__mulu";
    EXPECT_EQ(mulu, k.mulu) << k.source;
    EXPECT_EQ(first_operation(f, 11) == nullptr, k.mulu) << k.source;
  }
}

TEST(CoLibrary, ParameterMarks) {
  const std::vector<std::string> newabi = {"-zbe=513newabi"};
  constexpr uint8_t kNone = kVarArgNone;
  constexpr uint8_t kRw0 = kRW0 | kVarArgToFrame, kRw1 = kRW1 | kVarArgToFrame;
  constexpr uint32_t kUse0 = 1u << 31, kUse1 = 1u << 30;
  const MarkCase cases[] = {
      {newabi, "int f(int a, int b) { return a + b; }", {kRw0, kRw1}, kUse0 | kUse1},
      {newabi, "int f(char a, char b, int c) { return a + b + c; }", {kRw0, kRw1, kNone}, kUse0 | kUse1},
      {newabi, "long f(long a, int b) { return a + b; }", {kRw0, kNone}, kUse0 | kUse1},
      // A long that does not fit and a double end the walk.
      {newabi, "int f(int a, long b, int c) { return a + c + (int)b; }", {kRw0, kNone, kNone}, kUse0},
      {newabi, "int f(double x, int y) { return y + (int)x; }", {kNone, kNone}, 0},
      {newabi, "struct S { int x; }; int f(struct S s, int y) { return s.x + y; }", {kNone, kNone}, 0},
      {newabi, "int f(int a, ...) { return a; }", {kNone, kNone}, 0},
      {{}, "int f(int a, int b) { return a + b; }", {kNone, kNone}, 0},
  };
  for (const MarkCase& k : cases) {
    std::vector<std::string> args = {"-zfe=Finputi"};
    args.insert(args.end(), k.args.begin(), k.args.end());
    CompiledSource s(args, k.definition);
    CcRun& run = s.run();
    PudRec* f = procedure(run, "f");
    ASSERT_NE(f, nullptr) << k.definition << s.printed();
    // BE4a alone: the allocators after it add the registers they save.
    run.co.unit = run.unit;
    registers_setup(run);
    run.co.proc = f;
    r_be4a(run);
    std::vector<uint8_t> marks;
    for (IrRecord* e = f->params ? f->params->link : nullptr; e; e = e->link)
      marks.push_back(reinterpret_cast<AdeRec*>(e)->var->arg_reg);
    EXPECT_EQ(marks, k.marks) << k.definition;
    EXPECT_EQ(f->reg_usage[0], k.usage) << k.definition;
    EXPECT_EQ(f->reg_usage[1], 0u) << k.definition;
  }
}

// The wide flag: a 32-bit value anywhere in the trees keeps RW6 from the
// allocator.
TEST(CoLibrary, WideFlag) {
  const struct {
    const char* text;
    bool wide;
  } cases[] = {
      {"int i, j; void f(void) { i = i + j * 3; }", false},
      {"long l; void f(void) { l = l + 1; }", true},
      {"float x; int i; void f(void) { i = i + 1; x = 0; }", true},
      {"extern long l; void f(void) { long *p = &l; *p = 0; }", true},
  };
  for (const auto& k : cases) {
    CompiledSource s({"-zfe=Finputi"}, k.text);
    CcRun& run = s.run();
    run.co.unit = run.unit;
    registers_setup(run);
    run.co.proc = procedure(run, "f");
    ASSERT_NE(run.co.proc, nullptr) << k.text << s.printed();
    o_main(run);
    r_be4a(run);
    EXPECT_EQ(run.co.alloc.uses_32bit, k.wide) << k.text;
    for (IrRecord* b = run.co.proc->first_block; b; b = b->link) {
      const auto* block = reinterpret_cast<OudRec*>(b);
      if (block->flags_b & kBlockGenerate) {
        EXPECT_NE(block->co_alloc, nullptr);
      }
    }
  }
}

}  // namespace
}  // namespace cc
